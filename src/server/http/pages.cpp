/*
 * Makes the pages that the listener serves, each from a context and the request's parameters. The
 * two transfer pages keep nothing between steps: every link carries the device's UUID and whatever
 * has been entered so far. Registration issues a code for the account of the old device, and
 * migration takes that code on the new device, asks for confirmation and claims the account. Both
 * start out acting for nobody, and must resolve an account and call actAs before they read a
 * player.
 */
#include "server/http/pages.h"

#include "common/encoding.h"
#include "common/settings.h"
#include "server/core/context.h"
#include "server/core/database.h"
#include "server/core/realm.h"
#include "server/http/html.h"
#include "server/player/account.h"
#include "server/player/player.h"

namespace server {
namespace {

using namespace html;

constexpr std::size_t kDigitsInGroup = 4;

/// "1234 56__ ____"
std::string codeDisplay(std::string digits)
{
    // Pads a short code with underscores and cuts a long one, so the display has the same width at
    // every step.
    digits.resize(kTransferCodeLength, '_');
    std::string text;
    for (std::size_t i = 0; i < digits.size(); i += kDigitsInGroup)
        text += (i > 0 ? " " : "") + digits.substr(i, kDigitsInGroup);
    return paragraph(text, "code");
}

// Only the UUID is encoded here. The query is appended as it stands, so callers pass nothing but
// digits and fixed names.
std::string portalAddress(const PageRequest& request, const std::string& query)
{
    return request.address + "?UUID=" + percentEncode(request["UUID"]) + '&' + query;
}

// Typing works without a script: each key is a link to this page with the code that pressing it
// would give. After "12", the key 3 leads to "123", Back to "1" and Clear to an empty code.
std::string keypad(const PageRequest& request, const std::string& typed)
{
    const auto key = [&](const std::string& label, const std::string& result) {
        return link(portalAddress(request, "code=" + result), label, "key");
    };
    std::string keys;
    for (const char digit : std::string_view("123456789"))
        keys += key({digit}, typed + digit);
    // With nothing typed, the size minus one wraps to the largest value, and substr then gives the
    // empty string, so Back stays on an empty code.
    keys += key("Clear", "") + key("0", typed + '0') + key("Back", typed.substr(0, typed.size() - 1));
    return element("div", keys, "keys");
}

std::string tooManyTries(Seconds wait)
{
    // Rounds up, so that nobody is told to come back too early: with 60 seconds to the minute, a
    // wait of 61 gives 120 / 60, or 2 minutes, and a wait of 60 gives "a minute". Shorter waits
    // are told in seconds.
    const Seconds minutes = (wait + kMinute - 1) / kMinute;
    const std::string left = wait < kMinute ? std::to_string(wait) + (wait == 1 ? " second" : " seconds")
                             : minutes == 1 ? "a minute"
                                            : std::to_string(minutes) + " minutes";
    return "Too many wrong codes have come from here. Please try again in " + left + '.';
}

// Returns plain text. The player's name is escaped later, by paragraph, and escaping it here as
// well would garble it.
std::string nameAndRank(const Player& player)
{
    return player.name + " (rank " + std::to_string(player.level) + ')';
}

std::string topic(std::string_view heading, std::string_view text)
{
    return element("h2", escape(heading)) + paragraph(text);
}

} // namespace

// A missing parameter reads as an empty one, and the pages treat the two alike.
std::string PageRequest::operator[](const std::string& name) const
{
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : "";
}

std::string homePage(Context&, const PageRequest&)
{
    return page("Ombry Dungeon",
                paragraph("Gather a party of diggers, light the lamps, and see how deep the shaft goes.") +
                    paragraph("This is the server that keeps your diggers and your progress."));
}

std::string maintenancePage(Context&, const PageRequest&)
{
    return page("Maintenance",
                paragraph("The mine is closed while we shore up the tunnels.") +
                    paragraph("Your diggers and your finds are safe. Please try again in a little while."));
}

std::string supportPage(Context&, const PageRequest& request)
{
    const std::string tag = request["tagName"];
    // The support number is shown only when "k" is exactly the MD5, as md5Hex writes it, of the
    // salt followed by the tag. Otherwise the page leaves the number out and is the same in all
    // else.
    const bool genuine = request["k"] == common::md5Hex(std::string(common::settings::kInquirySalt) + tag);

    std::string inner = paragraph("For help with your account, ask whoever runs this server.");
    if (genuine && !tag.empty())
        inner += paragraph("Give them your support number:") + paragraph(tag, "code");
    inner +=
        topic("A purchase is missing", "Start the game again. An unfinished purchase is then credited.") +
        topic("Pictures or sounds are missing", "Use the repair button on the login screen to download them anew.") +
        topic("Moving to another device", "Get a transfer code under data transfer, in the Other menu.");
    return page("Support", inner);
}

std::string registrationPage(Context& context, const PageRequest& request)
{
    constexpr std::string_view kTitle = "Data Transfer";
    const auto uid = context.database().resolve(Alias::PortalId, request["UUID"]);
    if (!uid)
        return page(kTitle, paragraph("No account belongs to this device.", "warning"));
    // The page's transaction was opened for nobody, so this has to come before the player, the
    // account or a new code is asked for.
    context.actAs(*uid);

    // The first visit only explains and offers a link back with "issue=1". Every request that
    // carries it issues a code, a reload of the page included.
    if (!request["issue"].empty()) {
        return page(kTitle,
                    paragraph("The transfer code of " + nameAndRank(context.player()) + ':') +
                        codeDisplay(issueTransferCode(context)) +
                        paragraph("Write it down now: it is not shown again. It works once, for whoever has it."));
    }

    std::string inner = paragraph("With a transfer code you can carry " + nameAndRank(context.player()) +
                                  " over to another device. Enter it there in place of making a new account.");
    if (context.state<Account>().hasTransferCode)
        inner += paragraph("You already have a code. A new one makes it void.");
    return page(kTitle, inner + link(portalAddress(request, "issue=1"), "Get a transfer code", "main"));
}

std::string migrationPage(Context& context, const PageRequest& request)
{
    constexpr std::string_view kTitle = "Data Transfer";
    if (request["UUID"].empty())
        return page(kTitle, paragraph("Please open this page from the game.", "warning"));

    std::string typed = request["code"];
    // Drops everything but digits, so "1234 5678" counts as "12345678", and the result can go into
    // an address without encoding.
    std::erase_if(typed, [](char c) { return c < '0' || c > '9'; });
    // Only a code that is too short returns to the keypad. The key for the last digit leads
    // straight on to the lookup, and a longer code is looked up with all its digits.
    if (typed.size() < kTransferCodeLength)
        return page(kTitle, paragraph("Enter your transfer code.") + codeDisplay(typed) + keypad(request, typed));

    const std::string again = link(portalAddress(request, "code="), "Enter another code", "other");
    // Guessing at codes gets slower with each wrong one, a right one included while the wait lasts.
    Throttle& wrongCodes = context.throttle(Limit::WrongTransferCode);
    // Waits are kept by the client's address, not by the UUID, which the request itself supplies.
    // Checking before the lookup means that a try made during the wait is neither looked up nor
    // counted.
    if (const Seconds wait = wrongCodes.waitFor(request.client, context.now()); wait > 0)
        return page(kTitle, codeDisplay(typed) + paragraph(tooManyTries(wait), "warning") + again);
    const auto uid = context.database().resolve(Alias::TransferCode, typed);
    if (!uid) {
        wrongCodes.count(request.client, context.now());
        return page(kTitle, codeDisplay(typed) + paragraph("No account has this code.", "warning") + again);
    }
    context.actAs(*uid);

    const std::string who = nameAndRank(context.player());
    // Nothing about the account has changed up to here. The confirming request passes through all
    // the checks above again, so a code that has become void in the meantime ends at the warning.
    if (request["confirm"].empty()) {
        return page(kTitle,
                    paragraph("Move " + who + " to this device? The former device loses the account.") +
                        link(portalAddress(request, "code=" + typed + "&confirm=1"), "Move the account", "main") +
                        again);
    }
    // The UUID is that of the new device, which takes the account over. The name was read before
    // this, so the closing page needs nothing from the player afterwards.
    claimAccount(context, request["UUID"]);
    return page(kTitle, paragraph(who + " is on the way. Close this page to go on."));
}

} // namespace server
