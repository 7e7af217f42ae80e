/*
 * Puts a header over the support page, which is requested by POST with the data that the portal
 * controller supplies along with the address.
 */
#pragma once

#include "game/platform/calvero_portal_controller.h"
#include "game/scene/base/library/web_menu_page.h"
#include "game/tools/messages.h"

namespace velorn {

/// The portal's support page.
class VnBaseOtherInquiryLayer : public WebMenuPage {
protected:
    void onEnter() override
    {
        addHeader(kPlainHeader, message("OTHER_WORD_INQUIRY"));
        webOverlay().postURL(CalveroPortalController::getInquiryURL(), CalveroPortalController::getInquiryPostData());
    }
};

} // namespace velorn
