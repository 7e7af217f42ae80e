/*
 * Puts together the addresses and form data with which the player is sent to the account portal
 * and the support page, taking the player's identity from the user entity.
 */
#include "game/platform/calvero_portal_controller.h"

#include "common/settings.h"
#include "engine/base/digest.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/tools/text_format.h"

namespace velorn {
namespace {

namespace settings = common::settings;

constexpr int kServiceNumber = 51;
constexpr int kAccountType = 2;

// The pattern must take a text, a number, a text and a number in this order. Nothing separates the
// first two, so the base address has to end with its own slash; the register page then continues
// with "51/reg/top?UUID=".
std::string portalPage(std::string_view pattern)
{
    VnGameManager& game = VnGameManager::getInstance();
    return formatText(pattern, game.isProduction() ? settings::kPortalUrl : settings::kPortalTestUrl, kServiceNumber,
                      game.getUserEntity().getVarnexUUID(), kAccountType);
}

} // namespace

std::string CalveroPortalController::getRegisterURL()
{
    return portalPage("%s%d/reg/top?UUID=%s&type=%d");
}

std::string CalveroPortalController::getUpdateURL()
{
    return portalPage("%s%d/update/top?UUID=%s&type=%d");
}

std::string CalveroPortalController::getInquiryURL()
{
    return std::string(settings::kSupportUrl);
}

std::string CalveroPortalController::getInquiryPostData()
{
    const std::string tagName = VnGameManager::getInstance().getUserEntity().getVarnexTagName();
    // The digest takes the salt first and then the same tag name that is sent beside it; another
    // order would give another digest.
    return formatText("tagName=%s&k=%s", tagName, engine::md5Hex(std::string(settings::kInquirySalt) + tagName));
}

} // namespace velorn
