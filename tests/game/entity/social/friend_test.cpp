/*
 * Feeds JSON answers to the friend and invite entities and checks what they keep. The fixture
 * fills a friend list and a partner list from the same players, so where the two results differ,
 * the entity treats the lists differently. Values read through loadedEntity come from a separate
 * entity, which shows that they were stored and not just held in memory. The invite checks build
 * their own entity and leave these lists alone.
 */
#include "game/entity/entity_test.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/entity/social/vn_friend_invite_master_entity.h"
#include "game/tools/messages.h"

namespace velorn {
namespace {

using testing::ElementsAre;
using Sort = VnFriendEntity::SortType;

// Uids 1, 4 and 5 are kept. Uid 2 has a blank unit id, uid 3 a unit without a master_id, and
// "stray" is no object, so these are dropped. Uids 1 and 4 share attack 7, the tie that the sort
// test relies on.
constexpr auto kPlayers = R"([
    {"user": {"uid": 1, "lv": 9, "last_access": 100}, "unit": {"id": "a", "master_id": 5, "attack": 7, "crit": 99}},
    {"user": {"uid": 2}, "unit": {"id": "", "master_id": 5}}, {"user": {"uid": 3}, "unit": {"id": "c"}}, "stray",
    {"user": {"uid": 4, "lv": 2, "last_access": -5}, "unit": {"id": "d", "master_id": 6, "attack": 7}, "type": "friend"},
    {"user": {"uid": 5, "lv": 4, "last_access": 200, "favorite": 1}, "unit": {"id": "e", "master_id": 6, "attack": 8}, "type": "?"}])";

std::vector<int> uids(const auto& players)
{
    std::vector<int> found;
    for (const auto& player : players)
        found.push_back(player.user.uid);
    return found;
}

class FriendEntity : public EntityTest {
protected:
    FriendEntity()
    {
        // Only master 5 has a record, and its crit of 1.5 wins over the 99 sent for uid 1.
        installMaster<VnDigUnitMasterEntity>(R"({"unit_master_list": [{"master_id": 5, "crit": 1.5}]})");
        answer(friends, VnAPI::FriendList, kPlayers);
        answer(friends, VnAPI::PartnerList, kPlayers);
    }

    VnFriendEntity friends;
};

TEST_F(FriendEntity, KeepsThePlayersWhoHaveALeaderWithTheMastersCriticalRate)
{
    // This answer carries no unit, so it has to be merged into uid 5: the name becomes Ada while
    // attack 8 stays.
    answer(friends, VnAPI::FriendFavorite, R"({"user": {"uid": 5, "favorite": 0, "name": "Ada"}})");
    // Index 2 is uid 5, whose type "?" is written out as "other".
    EXPECT_EQ(VnFriendEntity::convertToPartnerDictionary(friends.partners.at(2))["type"].string(), "other");
    EXPECT_FALSE(
        VnFriendEntity::convertToPartnerDictionary(friends.partners.at(2))["user"].dictionary().contains("agreed"));

    const auto nextScene = loadedEntity<VnFriendEntity>();
    EXPECT_THAT(uids(nextScene.friends), ElementsAre(1, 4, 5));
    EXPECT_EQ(nextScene.getFriendFromUid(1).unit.crit, 1.5);
    EXPECT_EQ(nextScene.getFriendFromUid(5).user.name, "Ada");
    EXPECT_EQ(nextScene.getFriendFromUid(5).unit.attack, 8);
    EXPECT_TRUE(nextScene.getPartnerFromUid(4).isFriend);
    EXPECT_FALSE(nextScene.getPartnerFromUid(5).isFriend);
}

TEST_F(FriendEntity, SortsLargestFirstAndFriendsByLastPlayAmongEquals)
{
    // Attack is 7, 7 and 8, so uid 5 leads. Partners then keep list order, 1 before 4, while
    // friends follow the PlayTime order and give 4 before 1. In that order a last access of -5
    // ranks ahead of 200 and 100. For types -1 and 9 the fallback order alone shows.
    const struct {
        Sort type;
        std::vector<int> friends, partners;
    } cases[] = {
        {Sort::UserLv, {1, 5, 4}, {1, 5, 4}},
        {Sort::UnitAttack, {5, 4, 1}, {5, 1, 4}},
        {Sort::UnitCritical, {1, 4, 5}, {1, 4, 5}},
        {Sort::PlayTime, {4, 5, 1}, {4, 5, 1}},
        {Sort::Favorite, {5, 4, 1}, {5, 1, 4}},
        {Sort{-1}, {4, 5, 1}, {1, 4, 5}},
        {Sort{9}, {4, 5, 1}, {1, 4, 5}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.type));
        EXPECT_EQ(uids(friends.getFriendListWithSortType(one.type)), one.friends);
        EXPECT_EQ(uids(friends.getPartnerListWithSortType(one.type)), one.partners);
    }
}

TEST_F(FriendEntity, NeverTakesABodilessAnswerForASuccess)
{
    answer(friends, VnAPI::FriendSearchByCode, R"({"status": 0, "user": {"uid": 8}})");
    EXPECT_EQ(friends.searchResult.user.uid, 8);
    // Uid 8 from the search before must be gone, or it would pass for the new result.
    answer(friends, VnAPI::FriendSearchByCode, "");
    EXPECT_EQ(friends.searchResult.user.uid, 0);
    EXPECT_NE(friends.searchStatus, VnFriendEntity::SearchStatus::Found);

    answer(friends, VnAPI::FriendApply, R"({"failed": 4})");
    EXPECT_EQ(friends.getApplyResponseString(), message("GAME_MESS_0187"));
    answer(friends, VnAPI::FriendApply, R"({"failed": 0})");
    answer(friends, VnAPI::FriendApply, "");
    EXPECT_EQ(friends.getApplyResponseString(), "");

    VnFriendInviteMasterEntity invites;
    answer(invites, VnAPI::InviteAdd, R"({"inviter_uid": 3})");
    EXPECT_EQ(std::pair(invites.inviterUid, invites.error), std::pair(3, 0));
    // The error turns positive but inviter 3 stays, unlike the search, which clears its player.
    answer(invites, VnAPI::InviteAdd, "");
    EXPECT_GT(invites.error, 0);
    EXPECT_EQ(invites.inviterUid, 3);
}

TEST_F(FriendEntity, CountsTheInviteRewardsThatAreEarned)
{
    VnFriendInviteMasterEntity invites;
    answer(invites, VnAPI::InviteProgress, R"({"progress": [{"completed": true, "icon_id": 2,
        "rewards": [{"type": 2, "num": 5}]}, {"completed": "true"}, 3]})");

    // The bare 3 is dropped, which leaves two entries. The string "true" does not count as
    // completed, so the count is 1. The assert ends the test before rewardList[0] could be read
    // from an empty list.
    ASSERT_EQ(invites.rewardList.size(), 2U);
    EXPECT_EQ(invites.completedCount(), 1);
    EXPECT_THAT(invites.rewardList[0].rewards, ElementsAre(Reward{0, REWARD_TYPE::OmbryCoin, 5}));

    // An answer without a progress list takes the rewards away, and with them the count.
    answer(invites, VnAPI::InviteProgress, "{}");
    EXPECT_TRUE(invites.rewardList.empty());
    EXPECT_EQ(invites.completedCount(), 0);
}

} // namespace
} // namespace velorn
