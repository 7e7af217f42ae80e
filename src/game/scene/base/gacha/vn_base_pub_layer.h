#pragma once

#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/ui/hub/vn_hub_layer.h"

#include <array>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gui {
class ListView;
}

namespace velorn {

class VnDialogCommand;
class VnSlider;
class VnUILayer;

/// The gacha menu: one gacha at a time over its own picture, chosen on an endless ring of five buttons, with what the
/// player can pay with and how many draws that buys, the rates, the confirmation of a draw and the draw itself. The
/// presentation of what was drawn is a screen of its own, opened by its status.
class VnBasePubLayer : public VnHubLayer, public VnObserver {
public:
    using Gacha = VnGachaEntity::Gacha;
    using GroupMaster = VnGachaMasterEntity::GachaGroupMaster;

    /// The ring of gacha buttons. Only five exist, whatever the number of gachas; a button that leaves one end of the
    /// ring comes back at the other as the next gacha. The centre is at x 360.
    class GachaLayout {
    public:
        static constexpr int kSlots = 5;
        static constexpr float kSpacing = 320;
        static constexpr float kCentre = 360;
        using Vec_N = std::array<int, kSlots>;

        /// The gachas that the five slots show when there are fewer than five.
        static const std::map<int, Vec_N> patterns;

        /// Clones the model for each gacha, and puts five of them into the panel.
        void init(const VnGachaEntity& gachas, const VnGachaMasterEntity& masters, const Widget& model, Widget& panel,
                  int gachaCount);
        void clear();

        /// With `clamp`, never past the centre.
        void moveButtons(float dx, bool clamp);
        /// One frame of the glide that brings the current button to the centre.
        void glide();
        /// The slot button nearest to x; of two as near, the first.
        Widget* getNearButtonFromPos(float x) const;
        void snapToNearestButton();
        void setTitleName(std::string name) { textureNames.push_back(std::move(name)); }

        Widget* current = nullptr;
        float spacing = kSpacing;
        float glideSpeed = 20;
        bool gliding = false;
        bool moved = false;
        bool tutorial = false;
        engine::Point touchStart;
        engine::Point lastTouch;
        int count = 0;
        std::vector<engine::Ref<Widget>> allButtons;
        std::array<Widget*, kSlots> slots{};
        std::vector<std::string> textureNames;

    private:
        Widget* cloneOf(int index) const;
        void setGacha(Widget& button, int index) const;
        void place(Widget& button, float x, float from) const;
    };

    /// Whether the file starts as a JPEG does, and has both a start of scan and an end of image.
    static bool isValidJpeg(const std::string& path);
    /// How many times `cost` goes into `have`; 0 for a cost of 0 or less.
    static int timesOf(int have, int cost);
    /// What a draw of several sends as its count.
    static int multiDrawCount(VnGachaEntity::PayType payType, int points, int coins, int price);
    /// The item and its count of one draw, from an item cost text; zeros when it says less.
    static std::pair<int, int> itemCostOf(const GroupMaster& master);

    void backButtonEvent(Widget* sender, gui::Event event) override;
    void multiButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;
    void start() override;

    void gachaButtonEvent(Widget* sender, gui::Event event);
    void hideButtonEvent(Widget* sender, gui::Event event);
    void percentButtonEvent(Widget* sender, gui::Event event);
    void loadBGImage();
    void setupGachaButtons();
    void changeGachaView(Widget* button);
    void requestGachas(bool paid, VnGachaEntity::PayType payType, bool multi);

    const GachaLayout& carousel() const { return layout_; }

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    struct Balances {
        int coins = 0;
        int points = 0;
        int tickets = 0;
    };

    bool isExistTutorial() const;
    Balances balances() const;
    const Gacha* gachaAt(int index) const;
    const GroupMaster* masterOf(const Gacha& gacha) const;
    int ownedItems(int itemId) const;
    std::string itemName(int itemId) const;
    std::string localBackground(const Gacha& gacha) const;
    static std::string localBackground(std::string_view path);
    /// Kept, refused (and deleted), or not tried as the file could not be written.
    enum class Download { Kept, Refused, NotTried };
    /// Keeps what a transfer brought as the picture's file, when it is a picture; none is a failed transfer.
    static Download keepBackground(const std::string& file, const std::optional<std::string>& bytes);
    void onBackgroundsFetched(const std::vector<std::string>& paths,
                              const std::vector<std::optional<std::string>>& files);
    static void writeDownloadData(std::ofstream& file, std::string_view bytes);
    void registerCommands();
    int openingIndex() const;
    void addPageDots();

    // Showing a gacha.
    void showPanels(const Gacha& gacha, const GroupMaster& master);
    void showPointPanel(const GroupMaster& master);
    void showPremiumPanel(const Gacha& gacha, const GroupMaster& master);
    void showEventPanel(const Gacha& gacha, const GroupMaster& master);
    void showSingleCount(int times, std::string_view icon, int have);
    void showCoinCounts(std::string_view panel, int coins, int price);
    void setDrawButton(std::string_view name, std::string_view texture, bool enabled);
    void showTimeLimit(const GroupMaster& master);

    // Sliders.
    void onSlideScrollView(Widget* sender, gui::Event event);
    void onSliderBar(Widget* sender, gui::Event event);
    void onDialogSlideScrollView(Widget* sender, gui::Event event);
    void onDialogSliderBar(Widget* sender, gui::Event event);

    // The rates.
    void fillRates(Widget* title, const Gacha& gacha, const GroupMaster& master);
    Widget* makeUnitRow(int unitMasterId, bool pickup) const;
    static void setRarityPercentWidget(Widget* row, int rarity);

    // The confirmation and the draw.
    void confirmPremium(const Gacha& gacha, const GroupMaster& master, bool eventLook);
    void confirmTickets(const GroupMaster& master);
    void confirmItems(const GroupMaster& master);
    void confirmPoints(const GroupMaster& master);
    Widget* createGachaOmbryDialog(int coins, int price, bool eventLook);
    Widget* createDiscountGachaOmbryDialog(int coins, int gachaPrice, int discountPrice, bool eventLook);
    /// The two buttons and the balance that both coin dialogs show.
    void fillCoinDrawButtons(Widget* panel, int coins, int onePrice, int tenPrice, bool eventLook, bool tutorial);
    static Widget* getButtonByDialog(Widget* dialog);
    void bindDrawButton(Widget* dialog, std::string_view name, void (VnBasePubLayer::*handler)(Widget*, gui::Event));
    void onDialogDrawButton(Widget* sender, gui::Event event, bool paid, VnGachaEntity::PayType payType, bool multi);
    void onConfNormalGachaDialogOne(Widget* sender, gui::Event event);
    void onConfNormalGachaDialogMulti(Widget* sender, gui::Event event);
    void onConfOmbryCoinGachaDialogOne(Widget* sender, gui::Event event);
    void onConfOmbryCoinGachaDialogMulti(Widget* sender, gui::Event event);
    void confBuyButtonEvent(Widget* sender, gui::Event event);
    void onConfPayGachaDialogYes();
    void onConfPayGachaDialogNo() {}
    void onConfTicketGachaDialogYes();
    void onConfTicketGachaDialogNo() {}
    void onConfItemGachaDialogYes();
    void onConfItemGachaDialogNo() {}
    void onConfBuyGachaDialogYes();
    void onConfBuyGachaDialogNo() {}
    void onConfNormalGachaDialogNo();
    void onDrawErrorGachaDialog();
    void onDrawAnswer();
    void gotoGachaResult();

    VnUILayer* root_ = nullptr;
    VnUILayer* header_ = nullptr;
    gui::ListView* backgroundList_ = nullptr;
    VnSlider* backgroundSlider_ = nullptr;
    gui::ListView* dialogList_ = nullptr;
    VnSlider* dialogSlider_ = nullptr;
    bool hidden_ = false;
    bool fetchingBackgrounds_ = false;
    bool backgroundsAgain_ = false;
    /// A draw is on its way, and the menu waits for the lists that its presentation needs.
    bool drawing_ = false;
    /// The buttons of the open dialog that a press has switched off.
    std::vector<engine::Ref<Widget>> pressedDrawButtons_;

    VnDialogCommand* payCommand_ = nullptr;
    VnDialogCommand* ticketCommand_ = nullptr;
    VnDialogCommand* itemCommand_ = nullptr;
    VnDialogCommand* buyCommand_ = nullptr;
    VnDialogCommand* closeCommand_ = nullptr;
    VnDialogCommand* drawErrorCommand_ = nullptr;

    GachaLayout layout_;
};

} // namespace velorn
