/*
 * Puts a header over the terms of use, which the web overlay loads from a local HTML file.
 */
#pragma once

#include "game/scene/base/library/web_menu_page.h"
#include "game/tools/messages.h"

namespace velorn {

/// The terms of use.
class VnBaseOtherTermsOfUseLayer : public WebMenuPage {
protected:
    void onEnter() override
    {
        addHeader(kPlainHeader, message("GAME_WORD_TERMS_OF_USE"));
        webOverlay().loadLocalURL("html/terms_of_use.html");
    }
};

} // namespace velorn
