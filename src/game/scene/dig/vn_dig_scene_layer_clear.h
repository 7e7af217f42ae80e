#pragma once

#include "game/dig/dig_item.h"
#include "game/entity/item/reward.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/framework/vn_scene_layer.h"
#include "game/platform/sound_ids.h"
#include "game/scene/dig/layout_player.h"
#include "game/ui/overlay/vn_tutorial_layer.h"

#include <deque>
#include <optional>

namespace engine::gui {
class ListView;
}

namespace velorn {

class VnArmature;
class VnBaseTransitionLayer;
class VnSlider;
class VnUILayer;

/// The result of a dig, as a chain of steps that each end with a button:
///
///     pause -> bonus, coins and experience -> [finds] -> [partner] -> [rescue] -> story check and world map
///
/// Within a step, each stage names the one that follows its animation, count or dialog.
class VnDigSceneLayer_Clear : public VnSceneLayer, public VnObserver, public VnTutorialLayerDelegate {
public:
    void updateObserver(engine::Object* subject) override;
    void closeTutorial() override;
    bool touchBegan(const engine::Touch& touch) override;
    void keyBackClicked() override;

protected:
    void onEnter() override;
    void onEntered() override;
    void onExit() override;
    void update(float seconds) override;

private:
    using Action = std::function<void()>;

    struct Flow {
        /// The layout that opens with the step and closes with it; the first and the last step have none.
        std::string_view file;
        Widget* panel = nullptr;
        /// Follows the layout's opening.
        Action start;
    };

    /// What a level gives the player.
    struct Standing {
        int level = 0;
        int exp = 0;
        int stamina = 0;
        int deckCost = 0;
        int friendSlots = 0;
    };

    /// The buttons at the foot of the screen.
    enum class Buttons { Next, GoMap, Friend };

    static constexpr std::string_view kExpLayout = "dig_layout/dig_clear_exp.qvs";
    static constexpr int kTutorialZ = 2001;
    static constexpr int kFriendScript = 32;
    static constexpr int kArtifactScript = 35;
    static constexpr int kArticleScript = 36;
    static constexpr int kLastArtifactScript = 37;

    // The chain (vn_dig_scene_layer_clear.cpp).
    void sendRequests();
    Widget* addLayout(std::string_view file, int z);
    void setupFlowList();
    void changeFlow();
    void initEndClear();
    void execEvent();
    void wait(float seconds, Action next);
    /// The command of a dialog that the flow waits for.
    VnDialogCommand* awaitDialog(Action next);
    void skipEvent();
    void startLoop(VnSeId sound);
    void stopLoop();
    void offerButtons(Buttons buttons, const Action& onReady = {});
    void withdrawButtons();
    void ButtonEvent();
    bool isRescueDig() const;
    bool isLessonDue(int script) const;

    // Bonus, coins and experience (vn_dig_scene_layer_clear_exp.cpp).
    void initExpWidget();
    void showBonusMission();
    void initGetExp();
    void stampBonusMission();
    void slideIn(std::string_view animation, const Action& next);
    void countUp(std::string_view label, int total, Action next);
    void countEventPoints();
    void countCoins();
    void countExperience();
    void updateGetExp(float seconds);
    void showExperience(float experience, std::string_view remainMessage);
    int experienceOfLevel(int level) const;
    void openLevelUp();
    void endExperience();
    void offerNextAfterExperience();
    void DetailButtonEvent();
    const Reward* eventPoints() const;
    bool hasExtraRow() const;

    // The finds, and the artifact tutorial (vn_dig_scene_layer_clear_items.cpp).
    void initGetItem();
    void everyInterval(float interval, std::function<bool()> turn, Action next);
    void scrollToCell(std::size_t index);
    void revealCells();
    void prepareOpening();
    void openCells();
    void openCell(std::size_t index);
    void stopAnime(VnArmature* opening);
    void endGetItem();
    void offerNextAfterItems();
    int obtainedArtifact() const;
    bool isNeverAcquiredArtifact(int itemId) const;
    void behindCover(Action change, Action next);
    void startSetUpArtifact();
    void endArtifactTutorial();
    void continueArtifactTutorial(int script, float delay);

    // The partner and the rescued player (vn_dig_scene_layer_clear_friend.cpp).
    void initFriendWidget();
    void initRescueWidget();
    void showStatusPanel(Widget* layout, const VnFriendEntity::Friend& player);
    void showFriendPoints(std::string_view kind, std::string_view pointsLabel);
    void initFriend();
    void initRescue();
    void SkillEvent(gui::Event event, int skillId);
    void offerApplication(int uid, const Action& onReady = {});
    void PermitButtonEvent();
    void showApplicationResult();
    Buttons buttonsAfterPartner() const;

    dig_system* system_ = nullptr;
    VnUILayer* root_ = nullptr;
    Widget* expPanel_ = nullptr;
    Widget* itemPanel_ = nullptr;
    Widget* friendPanel_ = nullptr;
    Widget* rescuePanel_ = nullptr;
    Widget* buttonPanel_ = nullptr;
    Widget* skillBalloon_ = nullptr;

    /// The current step and those still to come.
    std::deque<Flow> flows_;
    LayoutPlayer player_;
    LayoutPlayer closingPlayer_;
    LayoutPlayer buttonPlayer_;
    Buttons buttons_ = Buttons::Next;
    /// Runs every frame while a stage counts or opens something.
    std::function<void(float seconds)> tick_;
    Action afterDialog_;
    bool skippable_ = false;
    bool skipRequested_ = false;
    std::optional<int> loopSound_;

    Standing before_;
    Standing after_;
    /// The level whose gauge is shown.
    int shownLevel_ = 0;
    float gainedExp_ = 0;
    float countedExp_ = 0;

    std::vector<tagDigItem> items_;
    std::vector<Widget*> cells_;
    std::size_t nextCell_ = 0;
    gui::ListView* list_ = nullptr;
    VnSlider* slider_ = nullptr;
    bool isOpeningCell_ = false;
    /// The picture of the treasure screen that the artifact tutorial shows.
    VnUILayer* showcase_ = nullptr;
    /// The balloon whose end the server is being told of.
    int completingScript_ = 0;
    VnBaseTransitionLayer* shortcutBar_ = nullptr;

    bool isPartnerFriend_ = false;
};

} // namespace velorn
