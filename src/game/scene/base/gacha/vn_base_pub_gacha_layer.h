#pragma once

#include "engine/gui/image_view.h"
#include "engine/render/shader_program.h"
#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/platform/sound_ids.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/vn_dialog_command.h"

#include <array>
#include <map>
#include <set>

namespace velorn {

class VnArmature;

/// Plays the outcome of one draw of up to ten units, which the gacha entity already holds, with the unit list fetched
/// anew. The player swipes the souls up; they fly into place, and each unit in turn breaks out of its soul through a
/// fixed chain of timed steps, with a teaser that starts a tier or two below its rarity and climbs. A unit that the
/// player meets for the first time gets its card; several end on a list of icons. The end leads back to where the draw
/// was made: the gacha menu, the treasure tables or, during the compulsory tutorial, the world map.
///
/// The chain is a map of steps named after their init functions, built once, of which one is current. Steps end on
/// their timer, on an animation's end or on a touch, and only the step that is still current moves on.
class VnBasePubGachaLayer : public VnHubLayer {
public:
    static constexpr int kMaxUnits = VnGachaEntity::kMaxDrawCount;

    static constexpr float ZOOM_BREAK_ELAPSED = 1.3f;
    static constexpr float BREAK_SPIRAL_ELAPSED = 0.05f;
    static constexpr float SPIRAL_SQKIRA_ELAPSED = 0.75f;
    static constexpr float SQKIRA_FLASHEFX_ELAPSED = 0.75f;
    static constexpr float FLASHOPEN_FLASHBELT_ELAPSED = 0.5f;
    static constexpr float FLASHBELT_UPGRADE1 = 0.35f;
    static constexpr float kQuakeSeconds = 0.6f;
    static constexpr float kChangeSeconds = 0.3f;
    static constexpr float kRarityUpLoopSeconds = 2.5f;
    static constexpr float kLastRarityUpLoopSeconds = 1.5f;
    static constexpr float kCloseFlashSeconds = 0.5f;
    static constexpr float kEndFlashSeconds = 0.1f;
    static constexpr float kAppearSeconds = 0.5f;
    static constexpr float kWhiteInHoldSeconds = 0.3f;

    /// One step of the chain. Each callback is optional.
    struct Flow {
        using Update = void (VnBasePubGachaLayer::*)(float seconds);
        using Callback = void (VnBasePubGachaLayer::*)();

        Update update = nullptr;
        Callback initCallback = nullptr;
        Callback endCallback = nullptr;
        VnBasePubGachaLayer* owner = nullptr;
        std::string next;
        /// Of a step that ends on its timer; init may change it.
        float seconds = -1;

        void init() const
        {
            if (owner && initCallback)
                (owner->*initCallback)();
        }
        void end() const
        {
            if (owner && endCallback)
                (owner->*endCallback)();
        }
    };

    /// A soul's flight: a parabola of REACH_TIME seconds onto its target, leaving a trail of sparkles.
    struct ThrowObject {
        static constexpr float FRAME_RATE = 60.0f;
        static constexpr float DIFFERENTIAL = 0.5f;
        static constexpr float GRAVITY = 2.5f;
        static constexpr float REACH_TIME = 1.2f;
        static constexpr int kTrailCount = 20;

        void setParam(engine::Point destination, engine::Node* armature);
        /// One frame of the flight, `t` seconds in; answers the soul's new place.
        engine::Point update(float t);

        engine::Point position;
        engine::Point velocity;
        engine::Point start;
        engine::Point target;
        int tag = 0;
        int steps = static_cast<int>(REACH_TIME * FRAME_RATE);
        int frames = 0;
        int trailIndex = 0;
        std::array<VnArmature*, kTrailCount> trails{};
    };

    /// The card of a unit, with its two pages: the picture and the figures.
    struct UnitDetailWidgets {
        Widget* card = nullptr;
        Widget* entryWidget = nullptr;
        Widget* detailWidget = nullptr;
        Widget* openButton = nullptr;
        Widget* closeButton = nullptr;
        Widget* backButton = nullptr;
    };

    /// The flashes that one tier of a unit's climb shows.
    struct TierFlashes {
        int rarity = 0;
        VnArmature* effect = nullptr;
        VnArmature* belt = nullptr;
        VnArmature* change = nullptr;
        std::array<VnArmature*, 2> bands{};
        VnArmature* aura = nullptr;
    };

    struct UnitAnimations {
        VnArmature* soul = nullptr;
        VnArmature* circle = nullptr;
        VnArmature* rarityText = nullptr;
        gui::ImageView* card = nullptr;
        Widget* appearanceBackground = nullptr;
        UnitDetailWidgets detail;
        VnArmature* closeFlash = nullptr;
        std::vector<TierFlashes> tiers;
        ThrowObject throwObject;
    };

    struct GachaAnimations {
        VnArmature* background = nullptr;
        VnArmature* hand = nullptr;
        VnArmature* spiral = nullptr;
        VnArmature* sparkle = nullptr;
        std::array<UnitAnimations, kMaxUnits> units;
        int count = 0;

        /// None for an index out of range.
        UnitAnimations* getUnitAnim(int index);
    };

    /// The hint that shows the swipe, replayed until the player has swiped.
    struct HandObject {
        static constexpr int LIMIT_COUNT = 5;
        static constexpr bool IS_INFINITE = true;

        bool checkNeedPlay() const { return !done && (IS_INFINITE || count < LIMIT_COUNT); }
        void countPlay()
        {
            if (count < LIMIT_COUNT)
                ++count;
        }

        int count = 0;
        bool done = false;
    };

    struct SwipeObject {
        /// Upwards, in points, and within so many move events.
        static constexpr float kDistance = 100;
        static constexpr float kMoveLimit = 20;

        bool accepts(engine::Point point) const { return point.y - start.y > kDistance && moves <= kMoveLimit; }

        engine::Point start;
        engine::Point move;
        engine::Point end;
        float moves = 0;
        bool done = false;
    };

    /// The draw's units, as many as the presentation shows.
    static int presentedCount(const VnGachaEntity& gacha);

    void start() override;
    void update(float seconds) override;
    void keyBackClicked() override;
    /// The full-screen "gachaPanel": from the result, or the back key once all is shown.
    void backButtonEvent(Widget* sender, gui::Event event) override;

    void changeFlow();
    void setupFlowList();

    void swipeEvent(Widget* sender, gui::Event event);
    void skipButtonEvent(Widget* sender, gui::Event event);
    void unitTapEvent(Widget* sender, gui::Event event);
    void toggleViewEvent(Widget* sender, gui::Event event);
    void cbFirstUnitDetail();
    void cbResultUnitDetail() {}
    void endAnimHand();

    // For tests and the journey's pictures.
    const std::string& currentFlowName() const { return current_; }
    int currentUnit() const { return currentUnit_; }
    int unitCount() const { return unitCount_; }
    /// The tiers that the unit climbs through, its own last.
    const std::vector<TierFlashes>& tiersOf(int index) const { return animations_.units.at(index).tiers; }
    bool isDetailOpen() const { return detailOpen_; }
    const GachaAnimations& animations() const { return animations_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Slot {
        int unitMasterId = 0;
        VnID unitId;
        VnDigUnitEntity::Unit master;
        /// Of the tier's shared appearance background; 0 for a rarity that has none.
        int backgroundTag = 0;
        int rarityUpCount = 0;
    };

    // Building.
    void buildStage();
    void buildUnit(int index, engine::Point soulStart);
    VnArmature* addArmature(std::string_view name, engine::Point position, int z, int tag = 0);
    void createUnitDetail(int index, UnitDetailWidgets& widgets);
    Widget* createUnitDetailEntryWidget(const VnDigUnitEntity::Unit& master);
    Widget* createBackGroundUnitImage(int rarity, int index);
    VnArmature* createTextAnimationImage(int rarity);
    VnArmature* createFlashAnimationImage(int rarity);
    void addFlow(std::string name, Flow::Callback init, std::string next, float seconds = -1,
                 Flow::Update update = nullptr, Flow::Callback end = nullptr);

    // The chain, in its order.
    void initStart();
    void initThrowSoul();
    void updateThrowSoul(float seconds);
    void endThrowSoul() { stopKeptSounds(); }
    void initZoomSoul();
    void initSoulBreak();
    void initDnaLoop();
    void initSpiral();
    void initSquareKira();
    void initFlashEfx();
    void initFlashBelt();
    void initLoopFlashBelt();
    void initUpGrade();
    void initUpGradeQuake();
    void initUpGradeChange();
    void initUpGradeFlashEfx();
    void initUpGradeEfxLoop();
    void initCloseFlash();
    void initEndFlash();
    void initAppearUnit();
    void initWhiteInUnit();
    void updateWhiteInUnit(float seconds);
    void initDetailUnit();
    void initCheckLoop();
    void initGotUnitList();
    void initEndScene();

    void updateTimed(float seconds);
    /// The step that is current moves on to this one instead of its own next.
    void redirect(std::string next) { redirect_ = std::move(next); }
    /// Moves on when `step` is still the current one, as an animation's end may come after a skip.
    void whenComplete(VnArmature* armature, std::string step, std::function<void()> then = {});
    bool skipsEffects() const { return skipping_; }
    bool skipsAppearance() const { return skipping_ && unitCount_ > 1; }
    void hideUnitAssets(int index);
    void openUnitDetail(int index);
    void setSkipButton(bool shown);

    UnitAnimations& unit() { return animations_.units.at(std::min(currentUnit_, unitCount_ - 1)); }
    const Slot& slot() const { return slots_.at(std::min(currentUnit_, unitCount_ - 1)); }
    TierFlashes* tierFlashes(int step);
    /// Plays a looping sound that the end of the flash stops.
    void keepSound(VnSeId id);
    void stopKeptSounds();
    void replayHand();

    VnUILayer* ui_ = nullptr;
    Widget* layout_ = nullptr;
    Widget* skipButton_ = nullptr;
    Widget* panel_ = nullptr;
    Widget* board_ = nullptr;
    float fit_ = 1;
    bool paid_ = false;

    std::map<std::string, Flow> flows_;
    std::string current_;
    std::string redirect_;

    int unitCount_ = 0;
    std::array<Slot, kMaxUnits> slots_{};
    int currentUnit_ = 0;
    int detailUnit_ = 0;
    float timer_ = 0;
    int rarityUpStep_ = 0;
    float whiteInRate_ = 0;
    std::array<bool, kMaxUnits> appearTextShown_{};
    bool skipping_ = false;
    bool detailOpen_ = false;
    bool allShown_ = false;
    std::vector<int> keptSounds_;
    std::set<int> detailedIds_;
    std::array<bool, 11> backgroundCreated_{};
    std::array<bool, 11> textCreated_{};
    std::array<VnArmature*, 11> rarityTexts_{};
    std::array<Widget*, 11> backgrounds_{};
    engine::Ref<engine::ShaderProgram> whiteIn_;
    engine::Ref<VnDialogCommand> firstDetailCommand_;
    engine::Ref<VnDialogCommand> resultDetailCommand_;

    GachaAnimations animations_;
    HandObject hand_;
    SwipeObject swipe_;
};

} // namespace velorn
