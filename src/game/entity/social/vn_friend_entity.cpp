/*
 * Keeps the player's friends and possible partners, along with the state of favorite, search and
 * apply requests. Server replies and the saved file pass through the same list forms, so both get
 * the same filtering and the same lookup of unit data. Requests are built from selectedUid,
 * favoriteValue and searchCode, which must be set first. Sorted lists are handed out as copies,
 * leaving the stored order alone.
 */
#include "game/entity/social/vn_friend_entity.h"

#include "game/entity/fields.h"
#include "game/entity/vn_entity_manager.h"
#include "game/net/vn_api.h"
#include "game/tools/messages.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Dictionary;
using engine::Value;
using Friend = VnFriendEntity::Friend;
using Partner = VnFriendEntity::Partner;
using SortType = VnFriendEntity::SortType;
using Unit = VnFriendEntity::FriendUnit;
using User = VnFriendEntity::FriendUser;

/// By the result of "friend/apply".
constexpr std::array kApplyMessages = {"GAME_MESS_0140", "GAME_MESS_0141", "GAME_MESS_0142", "GAME_MESS_0186",
                                       "GAME_MESS_0187"};

// The number passes through a signed int of the same bits: 3000000000 is written as -1294967296,
// and converting that int back to unsigned gives 3000000000 again.
constexpr auto kUnsignedForm =
    form([](std::uint32_t& number, const Value& value) { number = VnEntity::toIntFromObject(value); },
         [](std::uint32_t number) { return asText.write(static_cast<int>(number)); });

constexpr auto kCommonUserFields =
    fields(field("uid", &User::uid), field("code", &User::code), field("lv", &User::lv), field("image", &User::image),
           field("favorite", &User::favorite), field("last_access", &User::lastAccess, kUnsignedForm));
constexpr auto kAgreedField = field("agreed", &User::agreed);
constexpr auto kUserFields = fields(kCommonUserFields, kAgreedField, field("name", &User::name));
// A partner's agreed value is taken from the input but left out when the partner is written.
constexpr auto kPartnerUserFields = fields(kCommonUserFields, readOnly(kAgreedField), field("name", &User::name));

// The two numbered skill keys fill places 0 and 1 of one array. The crit value is written but not
// read, since readUnit supplies it.
constexpr auto kUnitFields =
    fields(field("master_id", &Unit::masterId), field("rare", &Unit::rare), field("exp", &Unit::exp),
           field("level", &Unit::level), field("vital", &Unit::vital), field("attack", &Unit::attack),
           field("sld", &Unit::sld), field("skill_id_1", slot(&Unit::skillIds, 0)),
           field("skill_id_2", slot(&Unit::skillIds, 1)), field("attr", &Unit::attr), field("cost", &Unit::cost),
           field("id", &Unit::unitId), field("name", &Unit::name), writeOnly(field("crit", &Unit::crit)));

void readUnit(Unit& unit, const Value& object)
{
    kUnitFields.read(unit, object);
    // The crit value comes from the unit master table by masterId, so it must follow the read that
    // fills that id. With no master found, crit keeps the value it had.
    if (const auto* master = VnEntityManager::master<VnDigUnitMasterEntity>().getUnitMasterFromId2(unit.masterId))
        unit.crit = master->crit;
}

constexpr auto kUnitField =
    field("unit", &Friend::unit, form(readUnit, [](const Unit& unit) { return kUnitFields.write(unit); }));

// Any text other than "friend" reads as false, and is written back as "other".
constexpr auto kPartnerTypeForm = form([](bool& isFriend, const Value& type) { isFriend = type.string() == "friend"; },
                                       [](bool isFriend) { return isFriend ? "friend" : "other"; });

constexpr auto kFriendFields = fields(field("user", &Friend::user, kUserFields), kUnitField);
constexpr auto kPartnerFields = fields(field("user", &Friend::user, kPartnerUserFields), kUnitField,
                                       field("type", &Partner::isFriend, kPartnerTypeForm));

/// Each object becomes a record; a player without a leader can neither be shown nor taken along, and is left out.
constexpr auto playerList(auto copy, auto convert)
{
    return form(
        [=](auto& players, const Value& array) {
            // Clearing first makes the new array replace the list instead of adding to it.
            players.clear();
            for (const Value& one : array.array()) {
                if (!one.ifDictionary())
                    continue;
                // The type is taken from the list itself, so one form serves friends and partners.
                // A new record for each entry keeps values of the player before from showing
                // through where a key is missing.
                typename std::remove_cvref_t<decltype(players)>::value_type record;
                copy(record, one);
                if (!record.unit.unitId.empty() && record.unit.masterId != 0)
                    players.push_back(std::move(record));
            }
        },
        [=](const auto& players) {
            // Writing does not filter; it puts out each record in the list in its present order.
            engine::Array array;
            for (const auto& one : players)
                array.emplace_back(convert(one));
            return Value(std::move(array));
        });
}

constexpr auto kFriendList = playerList(&VnFriendEntity::copyToFriend, &VnFriendEntity::convertToDictionary);
constexpr auto kPartnerList = playerList(&VnFriendEntity::copyToPartner, &VnFriendEntity::convertToPartnerDictionary);

constexpr auto kStoredFields =
    fields(field("my_friend_list", &VnFriendEntity::friends, kFriendList),
           field("my_partner_list", &VnFriendEntity::partners, kPartnerList),
           field("select_uid", &VnFriendEntity::selectedUid), field("favorite_value", &VnFriendEntity::favoriteValue));

// Each puts the record with the larger key first.
bool sort_unit_rare(const Friend& a, const Friend& b)
{
    // These comparisons must stay strict: with equal keys neither record goes first, which the
    // sort requires and which lets a stable sort keep their earlier order.
    return a.unit.rare > b.unit.rare;
}
bool sort_user_lv(const Friend& a, const Friend& b)
{
    return a.user.lv > b.user.lv;
}
bool sort_unit_lv(const Friend& a, const Friend& b)
{
    return a.unit.level > b.unit.level;
}
bool sort_unit_hp(const Friend& a, const Friend& b)
{
    return a.unit.vital > b.unit.vital;
}
bool sort_unit_attack(const Friend& a, const Friend& b)
{
    return a.unit.attack > b.unit.attack;
}
bool sort_unit_shield(const Friend& a, const Friend& b)
{
    return a.unit.sld > b.unit.sld;
}
bool sort_unit_critical(const Friend& a, const Friend& b)
{
    return a.unit.crit > b.unit.crit;
}
bool sort_favorite(const Friend& a, const Friend& b)
{
    return a.user.favorite > b.user.favorite;
}
bool sort_play_time(const Friend& a, const Friend& b)
{
    return a.user.lastAccess > b.user.lastAccess;
}

/// By sort type.
constexpr std::array kComparators = {sort_unit_rare,     sort_user_lv,     sort_unit_lv,
                                     sort_unit_hp,       sort_unit_attack, sort_unit_shield,
                                     sort_unit_critical, sort_favorite,    sort_play_time};

/// A type outside the table leaves the order as it is.
template <class Player>
std::vector<Player> sorted(std::vector<Player> players, SortType type)
{
    // As unsigned, a negative type becomes a huge number, so one comparison rejects both ends: -1
    // turns into 4294967295, far beyond the last index, 8.
    const auto index = static_cast<unsigned>(type);
    if (index < kComparators.size())
        std::ranges::stable_sort(players, kComparators[index]);
    return players;
}

// Finds the first player with the uid, or null. The pointer leads into the caller's list and is
// const when that list is, so updateUserData can write through it while the const getters cannot.
auto* withUid(auto& players, int uid)
{
    const auto found = std::ranges::find(players, uid, [](const Friend& player) { return player.user.uid; });
    return found == players.end() ? nullptr : &*found;
}

} // namespace

std::optional<engine::Dictionary> VnFriendEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnFriendEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

void VnFriendEntity::copyToFriend(Friend& record, const Value& object)
{
    kFriendFields.read(record, object);
}

void VnFriendEntity::copyToPartner(Partner& record, const Value& object)
{
    kPartnerFields.read(record, object);
}

void VnFriendEntity::copyToFriendUser(FriendUser& record, const FriendUser& user)
{
    record = user;
}

Dictionary VnFriendEntity::convertToDictionary(const Friend& record)
{
    return kFriendFields.write(record);
}

Dictionary VnFriendEntity::convertToPartnerDictionary(const Partner& record)
{
    return kPartnerFields.write(record);
}

std::optional<Dictionary> VnFriendEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::FriendList:
    case VnAPI::PartnerList: return Dictionary();
    case VnAPI::FriendAdd:
    case VnAPI::FriendDelete:
    case VnAPI::FriendApply: return Dictionary{{"friend_uid", selectedUid}};
    case VnAPI::FriendFavorite: return Dictionary{{"friend_uid", selectedUid}, {"favorite", favoriteValue}};
    case VnAPI::FriendSearchByCode: return Dictionary{{"code", searchCode}};
    default: return std::nullopt;
    }
}

void VnFriendEntity::fetchResponseBody(const Dictionary& response, VnAPI api)
{
    const Value& body = response["body"];
    switch (api) {
    case VnAPI::FriendList: kFriendList.read(friends, body); break;
    case VnAPI::PartnerList: kPartnerList.read(partners, body); break;
    case VnAPI::FriendFavorite: {
        // The reply is read into a separate user first, because its uid decides which friend is to
        // be updated.
        FriendUser user;
        kUserFields.read(user, body["user"]);
        updateUserData(user);
        break;
    }
    case VnAPI::FriendSearchByCode:
        // Emptied first, so that a reply lacking some fields shows nothing of the previous search.
        searchResult = {};
        copyToFriend(searchResult, body);
        searchStatus = static_cast<SearchStatus>(resultCode(body, "status"));
        break;
    // Returns instead of breaking, which skips the save: the apply result is not among the stored
    // fields.
    case VnAPI::FriendApply: applyResult = resultCode(body, "failed"); return;
    default: return;
    }
    save();
}

Friend VnFriendEntity::getFriendFromUid(int uid) const
{
    return copyOrFresh(withUid(friends, uid));
}

Partner VnFriendEntity::getPartnerFromUid(int uid) const
{
    return copyOrFresh(withUid(partners, uid));
}

// Replaces the whole user part and leaves the friend's unit alone. A uid that is not in the friend
// list changes nothing, and partners are not touched.
void VnFriendEntity::updateUserData(const FriendUser& user)
{
    if (Friend* known = withUid(friends, user.uid))
        copyToFriendUser(known->user, user);
}

std::vector<Friend> VnFriendEntity::getFriendListWithSortType(SortType type) const
{
    std::vector<Friend> list = friends;
    // This first pass settles ties in the second, as both sorts are stable. By user level, players
    // of level 10, 10 and 20 with last access 5, 9 and 1 come out as the 20, then the 10 with
    // access 9, then the 10 with access 5. A type outside the table leaves the order by last
    // access.
    std::ranges::stable_sort(list, sort_play_time);
    return sorted(std::move(list), type);
}

std::vector<Partner> VnFriendEntity::getPartnerListWithSortType(SortType type) const
{
    // There is no first pass by last access here, so partners with equal keys keep their order in
    // the stored list.
    return sorted(partners, type);
}

std::string VnFriendEntity::getApplyResponseString() const
{
    // Results 0 to 4 each have a message, so 3 gives "GAME_MESS_0186"; a negative result, or 5 and
    // above, gives an empty text.
    return applyResult >= 0 && applyResult < std::ssize(kApplyMessages) ? message(kApplyMessages[applyResult]) : "";
}

} // namespace velorn
