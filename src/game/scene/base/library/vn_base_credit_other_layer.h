/*
 * Puts a header over the credits, which the web overlay loads from a local HTML file.
 */
#pragma once

#include "game/scene/base/library/web_menu_page.h"
#include "game/tools/messages.h"

namespace velorn {

/// The credits.
class VnBaseCreditOtherLayer : public WebMenuPage {
protected:
    void onEnter() override
    {
        addHeader(kPlainHeader, message("GAME_WORD_CREDIT"));
        webOverlay().loadLocalURL("html/credit.html");
    }
};

} // namespace velorn
