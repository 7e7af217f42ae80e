#pragma once

#include "game/scene/title/title_picture_layer.h"

namespace velorn {

/// The title, for a returning player: a tap logs in. It also offers to download the game's data again.
class VnTitleLoginSceneLayer : public TitlePictureLayer, public VnObserver {
public:
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;
    void onArmed() override;

private:
    Figures chooseFigures() const;
    void loginButtonEvent() { login(); }
    void login();
    void cbOpenRepairDialog();
    void cbRepairOK();
    void onLoggedIn();
    void sendToAccountScreen(std::string_view reasonKey);
    void cbNoNameConfirm();
    void nextCommand();

    bool repairPending_ = false;
};

} // namespace velorn
