#pragma once

#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/ui/overlay/vn_tutorial_layer.h"
#include "game/ui/scroll/vn_scroll_frame_item.h"

namespace velorn {

class VnScrollFrame;
struct UnitIconMarks;

/// The player's units as a grid of icons, under a panel that belongs to what they are being chosen for. The choices
/// are kept in the selection entity, so they last through a visit to a unit's detail.
class VnBaseHeadquartersUnitListLayer : public VnHubLayer,
                                        public VnScrollFrameDelegate,
                                        public VnTutorialLayerDelegate,
                                        public VnObserver {
public:
    /// The two composition modes turn into each other without a switch of screens.
    enum class Mode { Browse, MemberChoice, CompositionBase, CompositionMaterial, Sale, ClassUpBase };

    void start() override;
    void backButtonEvent(Widget* sender, gui::Event event) override;
    /// "okButton" and "clearButton".
    void multiButtonEvent(Widget* sender, gui::Event event) override;
    void touchedItemEnded(VnScrollFrameItem* item) override;
    void selectedHoldItem(VnScrollFrameItem* item) override;
    void closeTutorial() override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    using Unit = VnDigUnitEntity::Unit;

    enum class ClassUpStatus { Possible, Lacking, NoRecipe };
    /// The cells that the compulsory tutorial puts on hold.
    enum class TutorialHold { None, AllButRecruits, All };

    VnDigUnitEntity& units() const { return entity<VnDigUnitEntity>(); }
    VnDigDeckEntity& decks() const { return entity<VnDigDeckEntity>(); }
    Unit focusUnit() const { return units().getUnitWithId(focusId_); }
    bool isBusy() const { return requesting_ || isDifferentLayer(); }
    void beginRequest();
    void setupPanel(Widget* holder);
    void openDetail(const VnID& id, bool ofFocusPicture);

    // The compulsory tutorial.
    bool isInTutorial() const;
    bool isExistTutorial();
    static bool isRecruit(const Unit& unit);

    // The grid.
    void setupGrid(float panelHeight);
    void refreshUnitButton();
    void addUnitButtons(int count);
    void setUnitButton(const Unit& unit);
    Widget* addCell(const VnID& id, int tag);
    /// `newCell`: the marks of a cell that the grid has just added.
    UnitIconMarks marksOf(const Unit& unit, bool newCell = false) const;
    void refreshMarks();
    static Widget* cellOf(const VnScrollFrameItem* item);
    void sortButtonEvent();

    // What the panels share.
    void showFocus(bool withBaseMark);
    void setBaseUnitWidget(const Unit& unit, bool withBaseMark);
    void setSelectUnitWidget(const Unit& unit);
    Widget* showPicture(std::string_view holderName, int tag, const Unit& unit);
    /// Fills a picture of `unitListImagePanel` with the unit's strip and skills.
    void setUnitParam(Widget* picture, const Unit& unit);
    void bodyLongTouchEvent(bool ofChosenUnit);
    /// A small cell that takes no touches, and covers `box` of its parent-to-be.
    Widget* createIcon(const Unit& unit, engine::Rect box) const;
    bool showCoinsNeeded(int coins);
    void resetOkButton();
    static void setButtonEnabled(Widget* button, bool enabled);
    void setBaseButtonEnabled(bool enabled);
    void setLevelUpButtonEnabled(bool enabled);

    // Member choice.
    void setupMemberPanel();
    void initDeckId();
    bool isOverCost(const Unit& unit) const;
    void chooseMember(const Unit& unit);
    void setTotalParams();
    void setChangeButtonEnabled(bool enabled);
    void changeMember(const Unit& unit);
    void finishMemberChange();

    // Composition and class-up.
    void setupCompositionPanel();
    void setupClassUpPanel();
    void setCompositionMode(Mode mode, std::string_view titleKey);
    void setLevelUpWidgetMode();
    void chooseBase(const Unit& unit);
    void showBase();
    void baseButtonEvent();
    void chooseMaterial(const Unit& unit);
    void setLevelUpMaterialParam();
    void levelUpButtonEvent();
    void startSynthesis();
    ClassUpStatus getClassUpStatus(const VnID& id) const;
    void setClassUpBaseUnitParam(const Unit& unit);
    void warnOfCostOver();

    // Sale.
    void chooseForSale(const Unit& unit);
    /// The last unit chosen, and the totals.
    void showSale();
    /// The totals, and unless `totalsOnly` the marks of the grid as well.
    void initSaleSelectNo(bool totalsOnly);
    int saleTotal() const;
    void confirmSale();
    void openSaleDialog(VnDigUnitEntity::RARE leastRarity, std::string_view text, std::function<void()> onOk);
    void finishSale();

    Mode mode_ = Mode::Browse;
    /// The unit that the panel shows.
    VnID focusId_;
    bool requesting_ = false;
    bool awaitsSynthesisUser_ = false;
    TutorialHold tutorialHold_ = TutorialHold::None;

    // In member choice: the deck as it stands, the member that makes way, and the unit that is to take its place.
    VnDigDeckEntity::Deck deck_;
    Unit replaced_;
    int remainingCost_ = 0;
    VnID chosenId_;

    /// The units' sort indexes in the order of the grid, and how many of them have had their turn.
    std::vector<int> order_;
    std::size_t added_ = 0;

    VnUILayer* header_ = nullptr;
    Widget* panel_ = nullptr;
    Widget* balloon_ = nullptr;
    VnScrollFrame* grid_ = nullptr;
    /// Shown, and so swallowing all touches, while the members change places.
    engine::Node* interception_ = nullptr;
    engine::Ref<Widget> cellTemplate_;
};

} // namespace velorn
