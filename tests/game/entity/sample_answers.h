/*
 * Pairs JSON bodies with the API that they answer and the entity that reads them, so that entities
 * can be filled without a server. Code that uses the table walks it from top to bottom and hands
 * each body to the entity named in its row. The rows of one entity stand together, and values are
 * carried from row to row, which makes the order part of the data. Being an inline constexpr
 * array, the table can be included by several test files that then share one copy.
 */
#pragma once

#include "game/entity/vn_entity_id.h"
#include "game/net/vn_api.h"

namespace velorn {

// The rows below fill this aggregate by position, so a new member belongs at the end, where rows
// that do not mention it get a zero value. Rows also depend on each other's values. Unit "a" has
// vital 90 and attack 8 in the UnitList row, and the UnitSynth row raises it from [90, 95] and [8,
// 9]. The same unit is in the deck and is the one that both ClassUp rows refer to. Whoever changes
// its id or numbers in one row has to follow them through the others.
struct SampleAnswer {
    // Names the reader explicitly, because it does not follow from the name of the API: ChargeList
    // and ShopList go to User, PartnerList to Friend and InviteAdd to FriendInviteMaster. Rows
    // with the same value here are meant for one and the same instance, since an entity created
    // anew for each row would not have what the earlier rows brought. MapMissions, for example,
    // describes mission 1 of dungeon 1, which the MapList row has introduced together with its
    // missions 1 and 2.
    VnEntityId entity;
    // Decides which shape of body is expected, since answers for one entity differ even at the top
    // level. UnitList is an array of units, UnitSynth an array of three objects told apart by
    // their position, and UnitFavorite a single object. Keys differ too: stamina is nested under
    // its own key in UserData but lies flat in UserRecoveryStamina, and the coins are
    // "ombry_coins" in one answer and "ombry_coin" in another. A body moved to a different API
    // would be searched for keys that it does not have. Each API has one row.
    VnAPI api;
    // JSON text in static storage, which the row points to but does not own. Raw strings allow
    // unescaped quotes and line breaks, but a break has to fall between two JSON tokens and never
    // inside a quoted value. Keep the type and nesting of a value when editing it: a mail id is
    // the string "7" while a uid is a number, a favorite is 1 while unread is a boolean, and the
    // victims of VictimList are an object with numbered keys, not an array. Entries with few
    // fields, such as unit "b", also exercise the defaults.
    const char* body;
};

/// A well-filled answer to every API whose body an entity reads, in an order in which each builds on the earlier ones.
/// The ids are those of the game's own master tables.
inline constexpr SampleAnswer kSampleAnswers[] = {
    {VnEntityId::User, VnAPI::UserLogin, R"({"bb": "key", "ss": "session", "varnex_tag_name": "tag",
        "bonus": [{"id": 1, "day": 2, "rewards": [{"id": 0, "type": 1, "num": 5}]}],
        "untradables": [{"id": 1, "num": 2, "rewards": [{"id": 0, "type": 1, "num": 5}]}]})"},
    {VnEntityId::User, VnAPI::UserData, R"({"exp": 5, "lv": 2, "code": 77, "name": "Wick", "invite_uid": 3,
        "ombry_coins": {"pay": 1, "free": 2}, "stamina": {"cycle_sec": 300, "next_sec": 10, "max_value": 20, "now_value": 3}})"},
    {VnEntityId::User, VnAPI::UserRecoveryStamina, R"({"cycle_sec": 300, "next_sec": 9, "max_value": 20, "now_value": 3})"},
    {VnEntityId::User, VnAPI::UserSimpleData, R"({"user": {"uid": 5, "name": "Ash"}, "unit": {"master_id": 1, "crit": 12}})"},
    {VnEntityId::User, VnAPI::UserScramble, R"({"ke": ["key"], "sh": [[1, 0]], "sq": "01000200"})"},
    {VnEntityId::User, VnAPI::UserInherit, R"({"status": 1, "uid": 9, "udid": "device"})"},
    {VnEntityId::User, VnAPI::ChargeList, R"([{"product_name": "ombry_dungeon_payment01jp", "pay_value": 1, "title": "t"}])"},
    {VnEntityId::User, VnAPI::ChargeStart, R"({"varnex_trans_id": "t"})"},
    {VnEntityId::User, VnAPI::ChargeVerify, R"({"status": 4, "pay_gold": 1, "free_gold": 2})"},
    {VnEntityId::User, VnAPI::ShopList, R"({"max_unit_extend": {"num": 5}, "stamina_full_charge": {"price": 1}})"},
    {VnEntityId::User, VnAPI::ShopMaxUnitExtend, R"({"error": 0, "max_unit": {"after": 55}, "ombry_coin": {"after": {"free": 1}}})"},

    {VnEntityId::DigUnit, VnAPI::UnitList, R"([{"id": "a", "master_id": 1, "level": 5, "vital": 90, "attack": 8, "sld": 7,
        "exp": 6, "favorite": 1, "created": 1000}, {"id": "b", "master_id": 2}])"},
    {VnEntityId::DigUnit, VnAPI::UnitSynth, R"([{"id": "a", "bonus": 1.5, "exp": 6},
        {"exp": 10.5, "levelup": {"6": {"lv": 6, "vit": [90, 95], "atk": [8, 9]}}}, {"exp": 3}])"},
    {VnEntityId::DigUnit, VnAPI::UnitSell, R"({"user": {"coin": 80}})"},
    {VnEntityId::DigUnit, VnAPI::UnitFavorite, R"({"id": "b", "favorite": 1})"},
    {VnEntityId::DigDeck, VnAPI::DeckList, R"({"deck": [{"max_cost": 30, "unit": [{"id": "a", "master_id": 1, "vital": 9}, {"master_id": 0}]}]})"},
    {VnEntityId::ClassUp, VnAPI::ClassUpList, R"({"units": [{"id": "a", "lv": 5, "coin": 9, "next_id": 2, "classup": true,
        "conditions": [{"id": 70001, "num": 1, "required": 1, "satisfy": true}]}]})"},
    {VnEntityId::ClassUp, VnAPI::ClassUpExec, R"({"before": {"id": "a", "unit_master_id": 1}, "after": {"id": "z", "unit_master_id": 2},
        "materials": ["m"]})"},
    {VnEntityId::Item, VnAPI::ItemList, R"([{"id": "i", "master_id": 10001, "max_stack": 999, "stack": 4}])"},
    {VnEntityId::Item, VnAPI::ItemTrade, R"({"tradelogs": [{"id": 10001, "tradelog": [{"required_num": 3, "traded_num": 1,
        "owened_num": 2, "rewards": [{"id": 0, "type": 1, "num": 5}]}]}]})"},

    {VnEntityId::Tutorial, VnAPI::TutorialComplete, R"({"tutorials": [{"id": 1, "is_read": true}], "reward": [{"id": 0, "type": 1, "num": 5}]})"},
    {VnEntityId::Scenario, VnAPI::ScenarioCheck, R"({"scenariomaster_ids": [2]})"},
    {VnEntityId::Scenario, VnAPI::ScenarioRead, R"({"rewards": [{"id": 0, "type": 1, "num": 5}]})"},

    {VnEntityId::Map, VnAPI::MapMaps, R"({"maps": [{"id": 1, "event": 0}]})"},
    {VnEntityId::Map, VnAPI::MapList, R"({"routes": [{"id": 1, "liberated": true}], "dungeons": [{"id": 1, "reached": true,
        "liberated": true, "playable": true, "completed_mission_index": 1, "mission_index": 2, "timelimit": 5,
        "vehicle": [{"id": 3, "num": 1}], "missions": [1, 2]}]})"},
    {VnEntityId::Map, VnAPI::MapListAll, R"({"dungeons": [{"id": 2, "liberated": true, "missions": [3]}]})"},
    {VnEntityId::Map, VnAPI::MapMissions, R"({"dungeon": {"id": 1, "reached_depth": 9, "unlimited": {"uid": 1, "username": "Ash"},
        "missions": [{"id": 1, "index": 1, "stamina": 2, "from": 0, "to": 30, "playable": true,
        "items": [{"id": 10001, "type": 1}], "souls": [{"id": 1, "rarity": 3}]}]}})"},
    {VnEntityId::Map, VnAPI::MapRescue, R"({"timeleft": 60, "updated": true, "dm_ids": [1]})"},
    {VnEntityId::DigDungeon, VnAPI::DungeonStart, R"({"rescue": 5, "victims": [{"uid": 4, "depth": 9, "um_id": 1, "message": "m"}],
        "sub_mission": {"type": 0, "id": 1, "value": 5}, "sub_mission_rewards": [{"id": 0, "type": 1, "num": 5}],
        "continue_prices": [{"price": 1, "energy": 50, "hitpoint": 50, "continue_type": 1}],
        "dungeon": {"breakpoints": [1, 1, 1], "mission": {"index": 1, "from": 0, "to": 30, "reached_depth": 3},
        "segments": [{"environment": 1, "templates": [{"id": 1, "length": 2}],
        "block_probabilities": [{"id": 1, "probability": 100}], "color_probabilities": [50, 50]}]}})"},
    {VnEntityId::DigDungeon, VnAPI::DungeonContinue, R"({"error": 0, "ombry_coins": {"free": 1, "pay": 2}})"},
    {VnEntityId::DigDungeon, VnAPI::DungeonEnd, R"({"reached_depth": [3, 30], "friend_bonus": 5, "exp": 9, "unlimited": true,
        "levelup": {"lv": 2, "max_stamina": 21}, "coin": {"num": 9, "resources": [{"id": 10001, "num": 1, "rate": 1, "price": 9}]},
        "rescue": {"succeed": true, "victims": [{"uid": 4, "username": "Ash", "depth": 9, "primary": true}],
        "rewards": {"classup_materials": [{"id": 70001, "num": 1}], "legacy_soul": 2}},
        "new_units": [{"id": 1, "rarity": 3}], "new_treasures": [{"id": 20001, "num": 2}], "new_jewels": [{"id": 70001, "num": 1}],
        "completed_rewards": [[{"id": 0, "num": 5, "type": 1}]], "treasureseries": {"artifacts": [1]}})"},

    {VnEntityId::Quest, VnAPI::QuestList, R"({"notice": 1, "timeout_ids": [3], "new_received_ids": [1], "received": [{"id": 1,
        "unread": true, "kind": 1, "status": 1, "timeleft": 60, "progresses": [{"now": 1, "max": 2}]}]})"},
    {VnEntityId::Treasure, VnAPI::TreasureList, R"({"treasureseries": [{"id": 1, "is_tradable": true, "require_num": 1,
        "rewards": [{"id": 0, "type": 1, "num": 5}], "treasures": [{"id": 20001, "num": 1}]}]})"},
    {VnEntityId::Collection, VnAPI::CollectionList, R"({"now": 1, "max": 9, "collections": [{"mid": 1, "num": 2, "collection_id": 1}]})"},

    {VnEntityId::Friend, VnAPI::FriendList, R"([{"user": {"uid": 5, "code": 7, "lv": 2, "name": "Ash", "last_access": 99, "agreed": 1},
        "unit": {"id": "f", "master_id": 1, "rare": 3, "level": 4, "vital": 9, "skill_id_1": 10001, "name": "Wick"}}])"},
    {VnEntityId::Friend, VnAPI::PartnerList, R"([{"type": "friend", "user": {"uid": 5}, "unit": {"id": "f", "master_id": 1}}])"},
    {VnEntityId::Friend, VnAPI::FriendFavorite, R"({"user": {"uid": 5, "favorite": 1}})"},
    {VnEntityId::Friend, VnAPI::FriendSearchByCode, R"({"status": 0, "user": {"uid": 6}, "unit": {"master_id": 1}})"},
    {VnEntityId::Friend, VnAPI::FriendApply, R"({"failed": 1})"},
    {VnEntityId::FriendInviteMaster, VnAPI::InviteAdd, R"({"inviter_uid": 5, "error": 0})"},
    {VnEntityId::FriendInviteMaster, VnAPI::InviteProgress, R"({"progress": [{"completed": true, "icon_id": 1, "rewards": [{"type": 1}]}]})"},
    {VnEntityId::Mail, VnAPI::MailList, R"({"page": 1, "max_page": 2, "data": [{"id": "7", "type": 2, "sender_uid": 5, "contents": 1,
        "read_flg": 1, "create": 99, "message": "hello", "sender": {"user": {"uid": 5, "name": "Ash"}, "unit": {"master_id": 1}}}]})"},
    {VnEntityId::Mail, VnAPI::MailReceive, R"({"error": 0, "received_contents": [{"id": 0, "type": 1, "num": 5, "overflow": 0}]})"},
    {VnEntityId::Victim, VnAPI::VictimList, R"({"dungeon": {"dm_id": 1, "victims": {"2": {"uid": 4, "um_id": 1, "depth": 9, "username": "Ash"}}}})"},
    {VnEntityId::Victim, VnAPI::VictimAdd, R"({"timeleft": 0})"},
    {VnEntityId::Victim, VnAPI::VictimCheck, R"({"victim": {"status": 1, "dm_id": 1, "depth": 9, "message": "help", "username": "Ash"}})"},
    {VnEntityId::Victim, VnAPI::VictimLogs, R"({"logs": [{"rescued_date": 9, "rescued_by_user": {"uid": 4, "friend": true}, "deck_info": [1]}]})"},
    {VnEntityId::Ranking, VnAPI::RankingList, RANKING},
    {VnEntityId::Infomation, VnAPI::InfomationList, R"([{"info_id": 1, "category_id": 2, "create_at": "2024-01-02 03:04:05", "title": "t"}])"},
    {VnEntityId::Infomation, VnAPI::InfomationDetail, R"({"info_id": 1, "title": "t", "body": "b"})"},

    {VnEntityId::Gacha, VnAPI::GachaList, R"({"ombry_coins": {"free": 1}, "gachas": [{"id": 1, "name": "g", "price": 5,
        "available_num": {"ombry_coin": -1}, "infos": [{"rarity": 3, "percentage": 2.5, "units": [1]}]}]})"},
    {VnEntityId::Gacha, VnAPI::GachaDraw, R"({"error": 0, "gacha_point": 3, "new_units": [{"id": "u", "um_id": 1}]})"},
    {VnEntityId::Banner, VnAPI::BannerList, R"({"banners": [{"mid": 1, "type": 2, "url": "b.png"}]})"},
    {VnEntityId::Campaign, VnAPI::CampaignList, R"([{"id": 1, "name": "c", "start": 5, "expire": 9, "message": "m", "can_use": 1}])"},
    {VnEntityId::Campaign, VnAPI::CampaignUse, R"({"status": 0, "reward": [{"id": 0, "type": 1, "value": 5}]})"},
    {VnEntityId::Exchange, VnAPI::ExchangeList, R"([{"id": 1, "title": "t", "product": {"type": 1}, "is_once": true, "cost": [{"num": 3}]}])"},
    {VnEntityId::Exchange, VnAPI::ExchangeDo, R"({"status": 0, "reward": {"type": 1, "num": 5}})"},
    {VnEntityId::Recommend, VnAPI::RecommendList, R"({"updated": true, "recommends": [{"id": 1, "type": 4, "mid": 2}]})"},
};

} // namespace velorn
