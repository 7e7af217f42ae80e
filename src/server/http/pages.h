#pragma once

#include <map>
#include <string>

// The pages that the game shows in its web view. That runs no scripts and fills in no forms, so they work by links.

namespace server {

class Context;

struct PageRequest {
    std::string address; ///< Without the query.
    std::string client;  ///< The address that the request came from.
    std::map<std::string, std::string> parameters;

    /// Empty when it is missing.
    std::string operator[](const std::string& name) const;
};

/// Answers HTML.
using Page = std::string (*)(Context&, const PageRequest&);

std::string homePage(Context& context, const PageRequest& request);
std::string maintenancePage(Context& context, const PageRequest& request);
std::string supportPage(Context& context, const PageRequest& request);

/// Hands out a transfer code for the account of the portal id "UUID".
std::string registrationPage(Context& context, const PageRequest& request);

/// Takes a transfer code, digit by digit, and lets the portal id "UUID" claim its account.
std::string migrationPage(Context& context, const PageRequest& request);

} // namespace server
