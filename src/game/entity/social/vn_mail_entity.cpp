/*
 * Holds one page of mail, builds the requests that act on it, and turns the answers into records
 * that also go to the file. One set of field tables describes a mail in both places, so a MailList
 * answer and the stored copy are read through the same copyToMail(). page, mailId, friendUid and
 * message have to be set before the request that sends them. Answers to MailList and MailReceive
 * can end in a save, while a MailSendToFriend answer only sets sendStatus, which is not stored.
 */
#include "game/entity/social/vn_mail_entity.h"

#include "game/entity/item/reward_fields.h"
#include "game/net/vn_api.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Dictionary;
using Mail = VnMailEntity::MailData;
using Sender = VnMailEntity::Sender;
using Unit = VnMailEntity::SimpleUnit;
using User = VnMailEntity::SimpleUser;

constexpr auto kUserFields =
    fields(field("uid", &User::uid), field("code", &User::code), field("lv", &User::lv), field("image", &User::image),
           field("favorite", &User::favorite), field("last_access", &User::lastAccess), field("name", &User::name));

// The keys skill_id_1 and skill_id_2 fill places 0 and 1 of skillIds.
constexpr auto kUnitFields =
    fields(field("master_id", &Unit::masterId), field("level", &Unit::level), field("vital", &Unit::vital),
           field("attack", &Unit::attack), field("sld", &Unit::sld), field("skill_id_1", slot(&Unit::skillIds, 0)),
           field("skill_id_2", slot(&Unit::skillIds, 1)), field("attr", &Unit::attr), field("cost", &Unit::cost),
           field("name", &Unit::name));

void setSimpleUser(User& user, const engine::Value& object)
{
    kUserFields.read(user, object);
}

void setSimpleUnit(Unit& unit, const engine::Value& object)
{
    kUnitFields.read(unit, object);
}

constexpr auto kSenderFields =
    fields(field("user", &Sender::user, form(setSimpleUser, [](const User& user) { return kUserFields.write(user); })),
           field("unit", &Sender::unit, form(setSimpleUnit, [](const Unit& unit) { return kUnitFields.write(unit); })));

constexpr auto kFlagForm = mixed(asText, asDigit);

constexpr auto kMailFields =
    fields(field("id", &Mail::id), field("type", &Mail::type), field("sender_uid", &Mail::senderUid),
           field("contents", &Mail::contents, kFlagForm), field("received_flg", &Mail::receivedFlg, kFlagForm),
           field("read_flg", &Mail::readFlg, kFlagForm), field("create", &Mail::create),
           field("message", &Mail::message), field("sender", &Mail::sender, kSenderFields));

/// For files and answers alike; anything but an object leaves a fresh mail.
void copyToMail(Mail& mail, const engine::Value& object)
{
    kMailFields.read(mail, object);
}

// Reads and writes the reward's own fields, and adds overflow for reading only, so an accessory
// loaded from the file has an overflow of 0.
constexpr auto kAccessoryFields =
    fields(kRewardFields, readOnly(field("overflow", &VnMailEntity::Accessories::overflow)));

void copyToAccessories(VnMailEntity::Accessories& accessory, const engine::Value& object)
{
    kAccessoryFields.read(accessory, object);
}

constexpr auto kMailList = listOf(form(copyToMail, [](const Mail& mail) { return kMailFields.write(mail); }));
constexpr auto kAccessoriesList = listOf(form(
    copyToAccessories, [](const VnMailEntity::Accessories& accessory) { return kAccessoryFields.write(accessory); }));

// The page numbers are not in this table: a new entity gets its mails back from the file, but has
// page 1 and maxPage 0 until a MailList answer arrives.
constexpr auto kStoredFields = fields(field("my_mail_list", &VnMailEntity::mails, kMailList),
                                      field("my_accessories_list", &VnMailEntity::accessories, kAccessoriesList));

// Fills the same mails as the file does, under another key. page is sent with the request and then
// replaced by what the answer reports.
constexpr auto kPageFields = fields(field("page", &VnMailEntity::page), field("max_page", &VnMailEntity::maxPage),
                                    field("data", &VnMailEntity::mails, kMailList));

} // namespace

std::optional<engine::Dictionary> VnMailEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnMailEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

std::optional<Dictionary> VnMailEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::MailSendToFriend: return Dictionary{{"friend_uid", friendUid}, {"message", message}};
    case VnAPI::MailList: return Dictionary{{"page", page}};
    case VnAPI::MailOpen:
    case VnAPI::MailDelete: return Dictionary{{"mail_id", mailId}};
    // Receiving names the mail by another key than opening and deleting do, though all three take
    // it from mailId.
    case VnAPI::MailReceive: return Dictionary{{"mid", mailId}};
    default: return std::nullopt;
    }
}

void VnMailEntity::fetchResponseBody(const Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    if (api == VnAPI::MailSendToFriend) {
        sendStatus = resultCode(body, "status");
    } else if (api == VnAPI::MailList && body.ifDictionary()) {
        // Reached only with a body, so a failed request leaves the page already held on screen and
        // in the file.
        kPageFields.read(*this, body);
        save();
    } else if (api == VnAPI::MailReceive) {
        // Emptied even without a body, or the screen would announce the previous present again.
        kAccessoriesList.read(accessories, body["received_contents"]);
        receiveError = resultCode(body, "error");
        // Saved after a refusal too, so that the file follows the accessories just replaced.
        save();
    }
}

bool VnMailEntity::isExistUnreadMail() const
{
    // Looks at the held page only. Read flags of true, false, true give true; an empty page gives
    // false, because all_of holds for no elements.
    return !std::ranges::all_of(mails, &Mail::readFlg);
}

Mail* VnMailEntity::getMailByTag(int index)
{
    // Points into mails, so the result must not be kept across an answer that replaces the page.
    return elementAt(mails, index);
}

} // namespace velorn
