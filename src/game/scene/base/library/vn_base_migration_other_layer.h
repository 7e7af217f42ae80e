#pragma once

#include "game/scene/base/library/web_menu_page.h"

namespace velorn {

/// The portal's page that prepares the account for a move to another device. When it closes, the server is asked what
/// came of it, so that the menu knows.
class VnBaseMigrationOtherLayer : public WebMenuPage, public VnObserver {
public:
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;
    void leave() override;
};

} // namespace velorn
