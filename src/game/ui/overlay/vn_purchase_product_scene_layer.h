#pragma once

#include "game/framework/vn_scene_layer.h"
#include "game/ui/overlay/vn_web_scene_layer.h"
#include "game/ui/vn_dialog_command.h"
#include "game/ui/widgets.h"

#include <optional>

namespace engine::gui {
class ListView;
}

namespace velorn {

class VnUILayer;

/// The shop for premium currency. It asks once for the month of birth, because minors may only spend so much a month.
///
/// It sits between the bars of the home base or, when the selection entity's `shopPopUp` is set before it is added,
/// over another screen with a header of its own. A closed pop-up stays with its parent, hidden.
class VnPurchaseProductSceneLayer : public VnSceneLayer, public VnObserver, public VnWebSceneLayerDelegate {
public:
    VnPurchaseProductSceneLayer();

    /// Adds the shop to a running screen as a pop-up, which keeps all touches from that screen.
    static VnPurchaseProductSceneLayer* openPopUp(VnSceneLayer& screen, int z, bool withReturnButton);

    /// Before the pop-up is added: its way out is then a return button in the header, not the close button.
    void setEnableReturnButton(bool enabled) { hasReturnButton_ = enabled; }
    /// Runs when the player has closed the pop-up.
    std::function<void()> onClosed;

    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class Field { None, Year, Month };

    struct YearMonth {
        int year = 0;
        int month = 0;
    };

    static YearMonth today();
    bool isPopUp() const;
    bool isStoryPlaying() const;
    void setupUILayer();
    void setupHeader(bool needsReturnButton);
    void onTouchExit();

    void setupCommand();
    void finishCommand();

    void setupBirthInput();
    void onEditYear();
    void onEditMonth();
    void takeEditedText(std::string_view text);
    void updateYear();
    void updateMonth();
    void setEnableOKButton();
    void onBirthInputOK();
    void onBirthDialogOK();
    void onBirthDialogNG() {}
    std::string birthText() const;

    void setupProductList();
    void setupProductListView();
    void correctUserPurchaseInfo();
    void correctPurchaseList();
    void select_product(int row);
    void onInfancyOK();
    void onTouchLaw1();
    void onTouchLaw2();
    void openLegalPage(std::string_view path);

    VnUILayer* root_ = nullptr;
    gui::ListView* list_ = nullptr;
    engine::Ref<VnDialogCommand> birthCommand_;
    engine::Ref<VnDialogCommand> limitCommand_;
    bool hasReturnButton_ = false;
    /// 0 for what has not been entered, or was refused.
    YearMonth birth_;
    /// By the server's clock, when the shop was made.
    YearMonth now_;
    Field editing_ = Field::None;
    /// What the last edit put in its field.
    std::string editText_;
    /// What a minor may still spend this month; none without a limit.
    std::optional<int> allowance_;
};

} // namespace velorn
