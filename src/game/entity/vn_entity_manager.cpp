/*
 * Makes entities by id from a constant table, and keeps six master tables alive in one shared
 * manager. makeEntity() scans the table and gives the caller a new, unloaded entity; the
 * constructor fills held_ the same way. getExistenceEntity() searches held_, which does not change
 * after construction, so the pointers and references given out stay valid. VnModel::getEntity()
 * asks for a held table first and turns to makeEntity() last.
 */
#include "game/entity/vn_entity_manager.h"

#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/collection/vn_monster_master_entity.h"
#include "game/entity/collection/vn_treasure_entity.h"
#include "game/entity/collection/vn_treasure_master_entity.h"
#include "game/entity/dig/vn_dig_dungeon_entity.h"
#include "game/entity/dig/vn_kept_dig_end_entity.h"
#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/entity/gacha/vn_gacha_master_entity.h"
#include "game/entity/home/vn_banner_entity.h"
#include "game/entity/home/vn_campaign_entity.h"
#include "game/entity/home/vn_exchange_entity.h"
#include "game/entity/home/vn_recommend_entity.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/loading/vn_loading_image_master_entity.h"
#include "game/entity/loading/vn_loading_tips_master_entity.h"
#include "game/entity/local/vn_audio_entity.h"
#include "game/entity/local/vn_default_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/map/vn_dungeon_group_master_entity.h"
#include "game/entity/map/vn_dungeon_master_entity.h"
#include "game/entity/map/vn_event_schedule_master_entity.h"
#include "game/entity/map/vn_map_entity.h"
#include "game/entity/map/vn_map_master_entity.h"
#include "game/entity/map/vn_mission_master_entity.h"
#include "game/entity/map/vn_route_master_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/entity/quest/vn_quest_entity.h"
#include "game/entity/quest/vn_quest_master_entity.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/entity/social/vn_friend_invite_master_entity.h"
#include "game/entity/social/vn_mail_entity.h"
#include "game/entity/social/vn_ranking_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_scenario_schedule_master_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/story/vn_tutorial_master_entity.h"
#include "game/entity/unit/vn_class_up_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/entity/user/vn_login_bonus_entity.h"
#include "game/entity/user/vn_sys_info_entity.h"
#include "game/entity/user/vn_user_level_master_entity.h"

namespace velorn {
namespace {

// The maker is a plain function pointer, so a row is a constant and the table needs no set-up at
// run time.
struct Maker {
    VnEntityId id;
    std::unique_ptr<VnEntity> (*make)();
};

// Takes the id from the class itself, so a row cannot pair an id with the wrong class. The lambda
// captures nothing, which lets it convert to the function pointer.
template <class Entity>
constexpr Maker kMaker = {Entity::kId, [] { return std::unique_ptr<VnEntity>(new Entity); }};

// A class without a row cannot be made by id: makeEntity() returns null, which VnModel::entity()
// would dereference. User and DataVersion have no row because VnModel::getEntity() takes them from
// the game manager. Each id in kHeldIds needs a row, since the constructor stores what it gets
// unchecked.
constexpr Maker kMakers[] = {
    kMaker<VnDefaultEntity>,
    kMaker<VnDigUnitEntity>,
    kMaker<VnDigDeckEntity>,
    kMaker<VnDigSkillEntity>,
    kMaker<VnItemEntity>,
    kMaker<VnTutorialEntity>,
    kMaker<VnDigDungeonEntity>,
    kMaker<VnKeptDigEndEntity>,
    kMaker<VnBannerEntity>,
    kMaker<VnMapEntity>,
    kMaker<VnQuestEntity>,
    kMaker<VnGachaEntity>,
    kMaker<VnVictimEntity>,
    kMaker<VnFriendEntity>,
    kMaker<VnClassUpEntity>,
    kMaker<VnMailEntity>,
    kMaker<VnRankingEntity>,
    kMaker<VnCollectionEntity>,
    kMaker<VnInfomationEntity>,
    kMaker<VnTreasureEntity>,
    kMaker<VnCampaignEntity>,
    kMaker<VnFllowEntity>,
    kMaker<VnLoginBonusEntity>,
    kMaker<VnExchangeEntity>,
    kMaker<VnRecommendEntity>,
    kMaker<VnSysInfoEntity>,
    kMaker<VnScenarioEntity>,
    kMaker<VnQuestMasterEntity>,
    kMaker<VnDungeonMasterEntity>,
    kMaker<VnItemMasterEntity>,
    kMaker<VnDigUnitMasterEntity>,
    kMaker<VnRouteMasterEntity>,
    kMaker<VnMapMasterEntity>,
    kMaker<VnGachaMasterEntity>,
    kMaker<VnMissionMasterEntity>,
    kMaker<VnFriendInviteMasterEntity>,
    kMaker<VnUserLevelMasterEntity>,
    kMaker<VnMonsterMasterEntity>,
    kMaker<VnTreasureMasterEntity>,
    kMaker<VnTutorialMasterEntity>,
    kMaker<VnEventScheduleMasterEntity>,
    kMaker<VnScenarioScheduleMasterEntity>,
    kMaker<VnDungeonGroupMasterEntity>,
    kMaker<VnLoadingTipsMasterEntity>,
    kMaker<VnLoadingImageMasterEntity>,
    kMaker<VnAudioEntity>,
};

} // namespace

VnEntityManager& VnEntityManager::getInstance()
{
    static VnEntityManager instance;
    return instance;
}

VnEntityManager::VnEntityManager()
{
    for (const VnEntityId id : kHeldIds)
        held_.push_back(makeEntity(id));
    // Called on this object rather than through master(), whose getInstance() would enter the
    // static's initialisation again before it has finished. The other five tables exist from here
    // on, but stay unloaded until reloadExistenceEntity().
    getExistenceEntity(VnEntityId::DigUnitMaster)->load();
}

// Null is a normal answer, which sends VnModel::getEntity() on to its own copies. master() needs
// no null check because its static_assert admits held ids only.
VnEntity* VnEntityManager::getExistenceEntity(VnEntityId id)
{
    for (const auto& table : held_) {
        if (table->entityId() == id)
            return table.get();
    }
    return nullptr;
}

// Loads into the same objects instead of making new ones, so a reference taken from master()
// earlier sees the new data.
void VnEntityManager::reloadExistenceEntity()
{
    for (const auto& table : held_)
        table->load();
}

std::unique_ptr<VnEntity> VnEntityManager::makeEntity(VnEntityId id)
{
    for (const Maker& maker : kMakers) {
        if (maker.id == id)
            return maker.make();
    }
    return nullptr;
}

} // namespace velorn
