/*
 * Handles friend codes, which pay both the newcomer and the inviter, and campaign codes, which pay
 * the player who enters them. An account takes one inviter; the inviter's own count of invited
 * players decides which step of the catalog is paid. For campaigns, availability serves both the
 * list and tryCode, and tryCode marks a campaign as used before useCampaign sends its rewards.
 */
#include "server/catalog.h"
#include "server/core/call.h"
#include "server/core/text.h"
#include "server/endpoints/endpoints.h"
#include "server/player/account.h"
#include "server/player/player.h"
#include "server/player/social.h"

// Invitation and campaign codes. Their rewards come by mail, where they can wait for room.

namespace server {
namespace {

constexpr int kTriesPerDay = 10;
/// Campaigns have no end; this is the span that they are said to run for.
constexpr Seconds kCampaignSpan = 30 * kDay;

enum class InviteError { None = 0, NoSuchPlayer = 90002, AlreadyInvited = 220002, OwnCode = 220003 };

enum class CampaignStatus {
    Accepted = 0,
    NoSuchCampaign = 130001,
    NotOpenYet = 130002,
    WrongCode = 130003,
    AlreadyUsed = 130004,
    NoCode = 130005,
    TooManyTries = 130006,
};

struct Campaigns {
    static constexpr std::string_view kKey = "campaigns";

    std::set<int> used;
    // The day that misses belongs to. It moves on only when a code is tried, so until then misses
    // may be the count of an earlier day.
    int missDay = 0;
    int misses = 0; ///< Wrong codes on that day.

    void fields(auto field)
    {
        field("used", used);
        field("miss_day", missDay);
        field("misses", misses);
    }
};

void rewardInviter(Call& call, const Player& inviter)
{
    const auto& steps = call.catalog().inviteSteps;
    // The count rises with each invitation, even when nothing is paid, and its old value picks the
    // step. The first newcomer earns steps[0]; with three steps, the fourth earns nothing.
    const int step = call.stateOf<Account>(inviter.uid).invited++;
    if (step < std::ssize(steps) && !inviter.simulated) {
        sendPresent(call, inviter.uid, call.player().name + " joined by your invitation.\nThank you for the new hands!",
                    steps[step].rewards);
    }
}

Json addInvitation(Call& call)
{
    Account& account = call.state<Account>();
    // Reads the inviter at the moment it is called, so the last answer below already carries the
    // new one, while a refusal carries what was there before.
    const auto answer = [&](InviteError error) { return Json{{"error", error}, {"inviter_uid", account.inviter}}; };

    const int code = call.args.integer("friend_code");
    if (account.inviter != 0)
        return answer(InviteError::AlreadyInvited);
    if (code == call.player().code)
        return answer(InviteError::OwnCode);
    const Player* inviter = findByFriendCode(call, code);
    if (!inviter)
        return answer(InviteError::NoSuchPlayer);

    account.inviter = inviter->uid;
    sendPresent(call, call.uid(), call.catalog().invitedLetter.message, call.catalog().invitedLetter.presents);
    rewardInviter(call, *inviter);
    return answer(InviteError::None);
}

Json invitationProgress(Call& call)
{
    Json progress = Json::array();
    for (const Catalog::InviteStep& step : call.catalog().inviteSteps) {
        // The size of the list so far is the index of this step. With 2 invited, steps 0 and 1 are
        // completed and step 2 is not.
        const bool completed = static_cast<int>(progress.size()) < call.state<Account>().invited;
        progress.push_back({{"icon_id", step.icon}, {"rewards", step.rewards}, {"completed", completed}});
    }
    return {{"progress", progress}};
}

CampaignStatus availability(Call& call, const Catalog::Campaign& campaign)
{
    if (call.state<Campaigns>().used.contains(campaign.id))
        return CampaignStatus::AlreadyUsed;
    return call.player().level < campaign.level ? CampaignStatus::NotOpenYet : CampaignStatus::Accepted;
}

Json listCampaigns(Call& call)
{
    Json campaigns = Json::array();
    for (const Catalog::Campaign& campaign : call.catalog().campaigns) {
        // The span is counted from the start of the current day, so it moves along daily and the
        // expiry stays 30 days ahead.
        campaigns.push_back({
            {"id", campaign.id},
            {"name", campaign.name},
            {"message", campaign.message},
            {"start", startOfDay(call.now())},
            {"expire", startOfDay(call.now()) + kCampaignSpan},
            {"can_use", availability(call, campaign) == CampaignStatus::Accepted ? 1 : 0},
        });
    }
    return campaigns;
}

CampaignStatus tryCode(Call& call, const Catalog::Campaign& campaign, const std::string& code)
{
    // A closed campaign or a blank code is answered before the tries are looked at, so neither
    // costs one.
    if (const CampaignStatus status = availability(call, campaign); status != CampaignStatus::Accepted)
        return status;
    if (isBlank(code))
        return CampaignStatus::NoCode;

    Campaigns& state = call.state<Campaigns>();
    // The exchange stores today and returns the day that was there before. They differ on the
    // first try of a new day, and only then does the count start again.
    if (std::exchange(state.missDay, call.today()) != call.today())
        state.misses = 0;
    // Tested before the code is compared: after ten wrong codes even the right one is turned away
    // until the day changes.
    if (state.misses >= kTriesPerDay)
        return CampaignStatus::TooManyTries;
    // Upper and lower case count as the same. The parameter is unsigned because toupper is
    // undefined for negative values, which a plain char can hold. The lengths must match too, so a
    // space before or after the code makes it wrong.
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    if (!std::ranges::equal(code, campaign.code, {}, upper, upper)) {
        ++state.misses;
        return CampaignStatus::WrongCode;
    }
    state.used.insert(campaign.id);
    return CampaignStatus::Accepted;
}

Json useCampaign(Call& call)
{
    const Catalog::Campaign* campaign = call.catalog().campaigns.find(call.args.integer("campaign_id"));
    const CampaignStatus status =
        campaign ? tryCode(call, *campaign, call.args.text("code")) : CampaignStatus::NoSuchCampaign;

    Json rewards = Json::array();
    // Accepted can only come from tryCode, which runs only with a campaign that was found, so the
    // pointer is not null in here.
    if (status == CampaignStatus::Accepted) {
        sendPresent(call, call.uid(), campaign->name + "\nHere is what your code has earned you.", campaign->rewards);
        for (const Reward& reward : campaign->rewards)
            rewards.push_back({{"id", reward.id}, {"type", reward.type}, {"value", reward.num}});
    }
    return {{"status", status}, {"reward", rewards}};
}

} // namespace

Endpoints codeEndpoints()
{
    return {
        {"invite/add", addInvitation},
        {"invite/progress", invitationProgress},
        {"campaign/list", listCampaigns},
        {"campaign/use", useCampaign},
    };
}

} // namespace server
