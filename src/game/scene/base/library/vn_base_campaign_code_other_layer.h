#pragma once

#include "game/scene/base/library/other_menu_page.h"
#include "game/ui/scroll/vn_scroll_frame_item.h"

namespace velorn {

class VnCampaignEntity;
class VnScrollFrame;

/// The running campaigns, and the dialog in which the player types the code of one.
class VnBaseCampaignCodeOtherLayer : public OtherMenuPage, public VnObserver, public VnScrollFrameDelegate {
public:
    void updateObserver(engine::Object* subject) override;
    void touchedItemEnded(VnScrollFrameItem* item) override;

protected:
    void onEnter() override;

private:
    VnCampaignEntity& campaigns() const;
    void requestList() const;
    void createListCampaign();

    void onEnterTextField();
    void takeCode(const std::string& code);
    void showCode() const;
    void cbInputCampaignDialog();
    void cbCancelCampaignDialog();
    void showResult();
    void cbNoCampaignDialog() { openScreen(kVnBaseStatus::OtherMenu); }
    void cbConfirmCampaignDialog() const { requestList(); }

    VnScrollFrame* frame_ = nullptr;
    /// It goes with its dialog, which any other dialog replaces.
    std::weak_ptr<Widget> inputPanel_;
    VnDialogCommand* noCampaignCommand_ = nullptr;
    VnDialogCommand* inputCommand_ = nullptr;
    VnDialogCommand* confirmCommand_ = nullptr;
};

} // namespace velorn
