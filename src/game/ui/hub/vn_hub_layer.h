#pragma once

#include "engine/gui/scroll_motion.h"
#include "game/framework/vn_scene_layer.h"
#include "game/scene/base/vn_base_status.h"
#include "game/ui/widgets.h"

#include <initializer_list>

namespace engine::gui {
class ListView;
}

namespace velorn {

class VnBaseSceneModel;
class VnBaseSceneView;
class VnFllowEntity;
class VnHubMainLayer;
class VnHubSceneView;
class VnSlider;
class VnUILayer;

/// Base of every sub-screen of the home base, the world map and the pre-dig scene.
///
///     void onEnter() override
///     {
///         root_ = addHeader(kPlainHeader, message("GAME_WORD_SHOP"), "BaseLayout/shop.qvs");
///         deployAdjustContentPanel(root_->find("mainPanel"), Place::Top);
///         showTicker("SHORTCUT_MSG_SHOP");
///     }
///     void backButtonEvent(Widget*, gui::Event event) override
///     {
///         if (event == gui::Event::Ended)
///             openScreen(kVnBaseStatus::Home);
///     }
///
/// Heights and places count from the top of the shortcut bar, where addHeader()'s root has its origin. With both bars
/// there are 957 points up to the status bar, and 880 up to the header.
class VnHubLayer : public VnSceneLayer {
public:
    static constexpr float kShortcutBarHeight = 159;
    static constexpr float kHeaderHeight = 77;
    /// A back button and a title.
    static constexpr std::string_view kPlainHeader = "BaseLayout/entryPanel.qvs";
    static constexpr int kKeepTag = -1;

    enum class Place { Top = 1, Bottom = 2, Centre = 4 };

    VnHubLayer();
    ~VnHubLayer() override;

    /// Set by the home base before it adds the screen.
    kVnBaseStatus status() const { return status_; }
    void setStatus(kVnBaseStatus status) { status_ = status; }
    /// The main layer calls this once the screen has faded in; the back key works from then on.
    virtual void start() { started_ = true; }
    bool isStarted() const { return started_; }

    // Navigation.

    /// Opens the screen that the sender's name stands for.
    virtual void multiButtonEvent(Widget* sender, gui::Event event);
    /// The header's back button, and the back key, which has no sender.
    virtual void backButtonEvent(Widget* sender, gui::Event event) = 0;
    /// Latches: a screen that stays calls setHandlingBackKey(false) to hear the key again.
    void keyBackClicked() override;
    static kVnBaseStatus convert_base_status(const Widget* sender);
    /// Does nothing outside the home base.
    void openScreen(kVnBaseStatus status);
    /// The home button and the shortcut buttons.
    void enableSystemButoon(bool enabled);
    /// Whether another screen is on its way.
    bool isDifferentLayer() const;

    // Shared dialogs. Their commands end when the screen leaves the scene.

    void registerReturnTitleCommand();
    void unregisterReturnTitleCommand();
    void openReturnTitleDialog();
    void registerUnitOverCommand();
    void unregisterUnitOverCommand();
    /// Says that the unit box is full, and offers the ways to make room.
    void createUnitOverDialog();

    // Tabs. They are named "Button_1" onwards, and tagged with their number.

    void setupGeneralTab(engine::Node* layout, int currentTab);
    /// Marks the sender as the current tab, and shows the list with its tag.
    virtual void tabButtonEvent(Widget* sender, gui::Event event);
    void setVisibleExclamationMark(int tag, bool visible);
    /// Adds the treasure screens' tabs, `offset` below the place of a header.
    void setupTreasureTab(VnUILayer* root, float offset);

    // Lists, of which the current one is kept in step with a slider.

    /// Adopts a list of a layout, and makes it the current one.
    void setupListView(gui::ListView* list, float margin, int tag = kKeepTag);
    /// A new list as wide as the screen, for the caller to add. The first becomes the current one.
    gui::ListView* setupListView(float height, engine::ScrollDirection direction = engine::ScrollDirection::Vertical,
                                 gui::Gravity gravity = gui::Gravity::Centre, int tag = kKeepTag);
    /// Shows the list with that tag from its top, and moves the others off the screen.
    void setCurrentListView(int tag);
    gui::ListView* currentListView() const;
    /// Adds the slider at the right edge of the current list.
    void setupSlider(engine::Node* root);
    VnSlider* slider() const;
    /// Hides the slider when the current list has nothing to scroll, and otherwise puts it back to the top.
    void changeInvisibleSlider();
    void onSliderBar(Widget* sender, gui::Event event);
    void onSlideScrollView(Widget* sender, gui::Event event);

    // Placement. Both heights are 0 in a scene without a status bar.

    /// The status bar's lower edge, from the bottom of the screen or, `withHeader`, from the origin of a header's root.
    float getStatusHeaderOffset(bool withHeader) const;
    /// From the shortcut bar to the header.
    float getResizeContentHeight() const;
    /// Gives the widget that height, less `amount`.
    void resizeScreenAdjust(Widget* widget, float amount) const;
    void deployAdjustEntryPanel(Widget* widget) const;
    void deployAdjustContentPanel(Widget* widget, Place place) const;

protected:
    /// Adds a GUI root with the header, whose "entryPanel" is put in place and whose "backButton" leads to
    /// backButtonEvent(), and with the content layout when one is named. None when the header cannot be loaded.
    VnUILayer* addHeader(std::string_view layout, std::string_view title, std::string_view contentLayout = {},
                         int z = 0);
    /// Sends the touches of these widgets to multiButtonEvent().
    void wireButtons(engine::Node* parent, std::initializer_list<std::string_view> names);
    /// Runs a message through the shortcut bar's ticker.
    void showTicker(std::string_view messageKey, float delay = 1);

    VnFllowEntity& selections() const;
    /// None in a scene without the two bars.
    VnHubSceneView* hubView() const;
    VnHubMainLayer* hubMainLayer() const;
    /// None outside the home base.
    VnBaseSceneView* baseView() const;
    VnBaseSceneModel* baseModel() const;

private:
    void cbReturnTitleOK();
    void cbReturnTitleNG() { setHandlingBackKey(false); }
    virtual void cbUnitOver_Select(engine::Object* button);
    bool hasDialogLayer() const;
    void dropCommand(engine::Ref<VnDialogCommand>& command);
    void adoptListView(gui::ListView& list, int tag);

    kVnBaseStatus status_ = kVnBaseStatus::None;
    bool started_ = false;
    engine::Ref<VnDialogCommand> returnTitleCommand_;
    engine::Ref<VnDialogCommand> unitOverCommand_;
    std::vector<engine::Ref<Widget>> tabs_;
    std::vector<engine::Ref<gui::ListView>> listViews_;
    engine::Ref<gui::ListView> currentListView_;
    engine::Ref<VnSlider> slider_;
};

} // namespace velorn
