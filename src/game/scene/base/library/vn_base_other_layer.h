#pragma once

#include "game/scene/base/library/other_menu_page.h"

namespace velorn {

/// The other menu: the way to the settings and to the pages of information.
class VnBaseOtherLayer : public OtherMenuPage, public VnObserver {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    Widget* menu_ = nullptr;
};

} // namespace velorn
