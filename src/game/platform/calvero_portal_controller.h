#pragma once

#include <string>

namespace velorn {

/// The addresses of the maker's account portal, which also hosts the support form.
class CalveroPortalController {
public:
    /// The page that links this installation to a portal account, and the one that changes the link.
    static std::string getRegisterURL();
    static std::string getUpdateURL();

    static std::string getInquiryURL();
    /// What is posted to the support page, so that it knows the player.
    static std::string getInquiryPostData();
};

} // namespace velorn
