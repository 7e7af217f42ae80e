#pragma once

#include "game/ui/widgets.h"

#include <vector>

namespace engine {
class NineSliceSprite;
namespace gui {
class Button;
class ScrollPanel;
} // namespace gui
} // namespace engine

namespace velorn {

class VnSceneView;

/// Turns layouts and game data into widgets. A builder answers none when its layout cannot be loaded; a named widget
/// that is missing is skipped, and the rest is filled. Each topic below has a source file of its own.
class VnWidgetFactory {
public:
    // Dialogs.

    static Widget* createSystemDialogWidget();
    static Widget* createSystemYesNoDialogWidget();
    /// Centred on the screen. Its left, centre and right button are appended to `buttons`.
    static Widget* createMultiButtonsDialog(std::vector<Widget*>& buttons, std::string_view leftText,
                                            std::string_view centreText, std::string_view rightText,
                                            std::string_view message, std::string_view title = {});
    /// Its buttons are appended to `buttons`, tagged 1 (enlarge the box), 2 (compose) and 3 (sell).
    static Widget* createUnitOverDialog(std::vector<Widget*>& buttons);
    /// For a `textButton` of the kit. A font size of 0 keeps the layout's.
    static void setDialogButtonText(Widget* button, std::string_view text, int fontSize = 0);

    // Controls and small layouts.

    static engine::NineSliceSprite* create9Sprite(engine::Size size);
    static gui::Button* createButton(engine::Size size, std::string_view title = {});
    static gui::ScrollPanel* createVerticalScrollView(engine::Size size, engine::Size innerSize);
    /// "ListView" with its "Slider".
    static Widget* createListScrollPanel(gui::Listener onScroll, std::function<void(int index)> onItem,
                                         gui::Listener onSlide);
    /// 100 x 100, with "ItemImage", the hidden "OpenedImage" and "CountLabel".
    static Widget* createItemInventoryCell();
    static Widget* createTreasureTab();
    static Widget* createShopTab();
    /// Blinks or hides the tutorial's frame in a widget: the kit's `focus`.
    static void setTutorialButonAnimation(Widget* widget, bool on, std::string_view name = "tutoFlame",
                                          bool withArrow = false);

    // The loading screen.

    /// Adds the panel to a GUI root, and answers it.
    static Widget* buildTipsAndCharacters(engine::Node* root);
    /// Fills that panel with a tip and a unit at random.
    static void shuffleTipsAndCharacters(VnSceneView* view, engine::Node* root);
};

} // namespace velorn
