#pragma once

#include "game/scene/base/library/web_menu_page.h"

namespace velorn {

/// The notices: their list, or the one that was selected, as a page below the header.
class VnBaseNewsOtherLayer : public WebMenuPage, public VnObserver {
public:
    void start() override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void leave() override { openScreen(returnStatus_); }
    bool backKeyWaitsForStart() const override { return true; }

private:
    void showList();
    void showDetail();
    void setLoadingOverlayZ(int z) const;

    kVnBaseStatus returnStatus_ = kVnBaseStatus::Home;
    bool opensOnDetail_ = false;
};

} // namespace velorn
