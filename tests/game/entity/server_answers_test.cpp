// The home screens' entities against the real server: each builds its own requests and reads the answers.

#include "game/entity/collection/vn_treasure_entity.h"
#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/entity/home/vn_banner_entity.h"
#include "game/entity/home/vn_campaign_entity.h"
#include "game/entity/home/vn_exchange_entity.h"
#include "game/entity/home/vn_recommend_entity.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/entity/quest/vn_quest_entity.h"
#include "game/entity/server_answers.h"
#include "game/entity/social/vn_friend_invite_master_entity.h"
#include "game/entity/social/vn_mail_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_class_up_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/entity/vn_entity_manager.h"
#include "game/net/vn_http_proxy.h"
#include "server/core/context.h"
#include "server/endpoints/endpoints.h"
#include "server/player/rewards.h"
#include "server/world.h"

#include <algorithm>

namespace velorn {
namespace {

using enum VnAPI;
using ServerEntity = ServerAnswers;

// Used both to search for a player and as an invitation code. FriendsAndMail expects both ways to
// lead to the same uid.
constexpr int kMarigoldsCode = 104729001;

TEST(ServerEndpoints, EveryApiThatAnEntitySendsIsServed)
{
    // Walks the enumerators by number, from UserData up to but not including UserPreset. The
    // comparison works both ways: each of them needs an endpoint, except Unused23 and ItemSell,
    // which must not have one. An API added within this range therefore fails here until it is
    // served.
    for (int number = static_cast<int>(UserData); number < static_cast<int>(UserPreset); ++number) {
        const auto api = static_cast<VnAPI>(number);
        EXPECT_EQ(server::findEndpoint(apiPath(api)) != nullptr, api != Unused23 && api != ItemSell) << number;
    }
}

TEST(ServerEntityRestart, SessionPatternUnitsAndDecksAreBack)
{
    const test::TemporaryDirectory directory;
    // The two processes share nothing but the directory, so whatever the second one knows before
    // it connects has come from files.
    test::inFreshProcess([&] {
        test::BareGame game({.dataDirectory = directory.path()});
        game.signUp();
        VnEntityManager::getInstance().reloadExistenceEntity();
        game.request(UnitList, VnEntityId::DigUnit);
        game.request(DeckList, VnEntityId::DigDeck);
    });
    test::inFreshProcess([&] {
        test::BareGame game({.dataDirectory = directory.path()});
        const auto& units = game.model().entity<VnDigUnitEntity>();
        const auto& decks = game.model().entity<VnDigDeckEntity>();
        EXPECT_TRUE(units.isSameUserId() && decks.isSameUserId());
        // Checks that the two files fit together: the first unit of deck 1 must be found by its id
        // among the stored units.
        EXPECT_NE(units.getUnitWithId(decks.getDeck(1).units[0].unitId).name, "");
        // Taken before any request, so that the comparison at the end sets the stored state
        // against what the server sends.
        const std::string loaded = units.encodeToJson() + decks.encodeToJson();

        // No login: the stored session, key and pattern have to do.
        game.connect();
        game.request(UnitList, VnEntityId::DigUnit);
        game.request(DeckList, VnEntityId::DigDeck);
        const auto requests = game.server().requests();
        // Exactly two requests also rules out a login sent behind the scenes, and the checks on
        // the first one need it to exist.
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_TRUE(requests[0].hasSession);
        EXPECT_EQ(requests[0].scrambleType, VnHttpProxy::kScrambleWithCurrent);
        EXPECT_EQ(units.encodeToJson() + decks.encodeToJson(), loaded);
    });
}

TEST_F(ServerEntity, TheAccountAndItsShop)
{
    EXPECT_EQ(user.getCode(), keys.friendCode);
    EXPECT_EQ(user.getName(), "Tester");
    EXPECT_EQ(user.getLevel(), 20);
    EXPECT_EQ(user.getStaminaPercent(), 100);
    EXPECT_EQ(user.getBirth(), "NONE");
    EXPECT_EQ(user.commemorationBonus.day, 1);
    EXPECT_FALSE(user.loginBonus.rewards.empty());

    user.lbsmId = LoginBonusKind::Daily;
    game.request(BonusRead, VnEntityId::LoginBonus);
    // The daily bonus has just been read, so receiving again must bring none. The 0 set by hand
    // would be overwritten if a bonus came back.
    user.loginBonus.day = 0;
    ask(user, BonusReceive);
    EXPECT_EQ(user.loginBonus.day, 0);

    // Both balances are noted first because the purchase changes them in the entity itself.
    const int room = user.getMaxUnit();
    const int gold = user.getFreeGold();
    ask(user, ShopList, ShopMaxUnitExtend);
    EXPECT_EQ(user.getMaxUnit(), room + user.getUnitExtendedNum());
    EXPECT_EQ(user.getFreeGold(), gold - user.getUnitExtendedPrice());
    // Stamina is already at 100 percent, so the server refuses the charge. The refusal arrives as
    // an error code inside a successful answer, which is why ask() still passes.
    ask(user, ShopStaminaFullCharge);
    EXPECT_EQ(user.getErrorCode(), 170003);

    user.setBirth("1990-07");
    user.setOtherUDID(1);
    user.setDeviceToken("token");
    // The birth month is sent before UserData is asked for, so the value checked below has been
    // through the server. UserSimpleData relies on the player chosen by setOtherUDID().
    ask(user, UserBirthYearMonth, UserData, UserSimpleData, ChargeList, ChargeStart, UserCheckVarnex,
        UserRecoveryStamina, PushNotificationIdentifier);
    EXPECT_EQ(user.getBirth(), "1990-07");
    EXPECT_EQ(user.otherPlayer.user.name, "Marigold");
    EXPECT_GT(user.otherPlayer.unit.attack, 0);
    // The rate is a fraction, which the detail screen turns into stars.
    const auto* leader =
        VnEntityManager::master<VnDigUnitMasterEntity>().getUnitMasterFromId2(user.otherPlayer.unit.masterId);
    ASSERT_NE(leader, nullptr);
    EXPECT_GT(user.otherPlayer.unit.crit, 0);
    EXPECT_NEAR(user.otherPlayer.unit.crit, leader->crit, 1e-6);
    EXPECT_NE(user.getVarnexTransactionId(), "");

    auto& tutorial = entity<VnTutorialEntity>();
    tutorial.tutorialMasterId = 5;
    ask(tutorial, TutorialList, TutorialComplete);
    EXPECT_TRUE(tutorial.isFinishedTutorial());
}

TEST_F(ServerEntity, UnitsDecksAndClassUps)
{
    auto& units = entity<VnDigUnitEntity>();
    auto& decks = entity<VnDigDeckEntity>();
    ask(units, UnitList);
    ask(decks, DeckList);
    // Searches from the end of the list, where the newest units are. The account must own a unit
    // of that kind, since the result is dereferenced directly. Returning by value keeps the unit's
    // old numbers when a later UnitList replaces the list.
    const auto newestOfKind = [&](int masterId) {
        const auto& list = units.getUnitList();
        return *std::find_if(list.rbegin(), list.rend(), [&](const auto& unit) { return unit.masterId == masterId; });
    };

    // A copy, so that level and vital from before the synthesis are still there to compare with.
    const auto base = decks.getDeck(1).units[0];
    units.baseUnitId = base.unitId;
    units.materialUnitIds[0] = newestOfKind(15).unitId;
    ask(units, UnitSynth, UnitList);
    const auto raised = units.getUnitWithId(base.unitId);
    EXPECT_GE(units.synth.bonus, 1);
    // The answer splits the experience into what the unit had and what it gained, and the sum has
    // to match the total in the fresh list.
    EXPECT_EQ(units.synth.nowExp + units.synth.addExp, raised.exp);
    // There is one entry for each level gained, and the first one starts from the old vital. The
    // material must be worth at least one level for at(0) to find it.
    ASSERT_EQ(std::ssize(units.synth.levelUps), raised.level - base.level);
    EXPECT_EQ(units.synth.levelUps.at(0).vit[0], base.vital);

    const auto sold = newestOfKind(16);
    // Brings the coin balance up to date before the sale. It is not asked for again, so the user
    // entity still holds the old balance when the new one is checked: selling a level 5 unit with
    // a base price of 100 must show 500 more.
    ask(user, UserData);
    units.sellUnitIds = {sold.unitId};
    units.favoriteUnitId = base.unitId;
    units.favoriteValue = 1;
    ask(units, UnitSell, UnitFavorite);
    EXPECT_EQ(units.sell.coin, user.getCoin() + sold.level * sold.basePrice);
    EXPECT_EQ(units.getUnitWithId(base.unitId).favorite, 1);

    const auto grown = newestOfKind(3);
    decks.editDeckNo = 2;
    // Slots count from 1 here but from 0 in the units array, so slot 3 of deck 2 is read back
    // below as units[2].
    decks.changeDeckUnit(2, 3, grown);
    ask(decks, DeckEdit, DeckActive);

    auto& classUp = entity<VnClassUpEntity>();
    classUp.unitId = grown.unitId;
    ask(classUp, ClassUpList);
    const auto recipe = classUp.getClassUpWithId(grown.unitId);
    EXPECT_TRUE(recipe.classup);
    ask(classUp, ClassUpExec);
    // The class-up replaces the unit by one with another master id. Asking for the decks again
    // shows whether the server put the new unit into the old one's slot.
    ask(decks, DeckList);
    EXPECT_EQ(classUp.result.afterUnitMasterId, grown.nextMasterId);
    EXPECT_EQ(decks.getDeck(2).units[2].masterId, grown.nextMasterId);

    auto& items = entity<VnItemEntity>();
    ask(items, ItemList);
    const auto jewel = recipe.conditions.at(0);
    // The recipe was read before the class-up, so its num is the stock at that time and the item
    // list must now show it reduced by the required amount.
    EXPECT_EQ(items.getItemFromId(jewel.id).stack, jewel.num - jewel.required);

    // The next scene has only the files.
    ask(units, UnitList);
    const engine::Ref<VnSceneModel> next = engine::make<VnSceneModel>();
    const auto& loaded = next->entity<VnDigUnitEntity>();
    EXPECT_EQ(loaded.encodeToJson(), units.encodeToJson());
    EXPECT_EQ(loaded.getUnitWithId2(sold.unitId), nullptr);
    for (const auto order : {VnDigUnitEntity::SortType::Rare, VnDigUnitEntity::SortType::Favorite})
        EXPECT_EQ(loaded.getUnitIndexListWithSortType(order, true), units.getUnitIndexListWithSortType(order, true));
    EXPECT_EQ(next->entity<VnDigDeckEntity>().encodeToJson(), decks.encodeToJson());
}

TEST_F(ServerEntity, DrawsAndExchanges)
{
    auto& gacha = entity<VnGachaEntity>();
    ask(gacha, GachaList);
    const auto offer = gacha.gachas.at(0);
    // Whole draws only, by integer division: 1250 coins at a price of 300 allow 4.
    EXPECT_EQ(offer.availableOmbryCoin, user.getFreeGold() / offer.price);
    EXPECT_LT(offer.availablePoint, 0);
    EXPECT_GT(offer.infos.at(0).percentage, 0);

    gacha.gachaGroupId = offer.gachaGroupId;
    gacha.gachaGroupMasterId = offer.id;
    gacha.payType = VnGachaEntity::PayType::OmbryCoin;
    gacha.drawCount = 10;
    ask(gacha, GachaDraw);
    EXPECT_EQ(gacha.drawResults.size(), 10u);
    // The user entity keeps its balance from before the draw, while the result carries the one
    // after it, so the two differ by ten times the price.
    EXPECT_EQ(gacha.getOmbryCoinsFromResult().free, user.getFreeGold() - 10 * offer.price);

    auto& exchange = entity<VnExchangeEntity>();
    exchange.selectId = 5;
    // The exchange is made before the list is read, so that the list already shows it as done. The
    // item with id 5 stands at index 4.
    ask(exchange, ExchangeDo, ExchangeList);
    const auto taken = exchange.exchanges.at(4);
    EXPECT_EQ(exchange.status, VnExchangeEntity::Status::Done);
    EXPECT_EQ(exchange.reward.id, taken.product.id);
    EXPECT_TRUE(taken.isOnce && taken.isDone);
    EXPECT_GT(taken.cost.at(0).num, 0);
}

/// The newest mail of the guild's that brings something.
VnMailEntity::MailData newestPresent(const VnMailEntity& mail)
{
    // Takes the first match and so relies on the list being sorted newest first.
    const auto found = std::ranges::find_if(mail.mails, [](const VnMailEntity::MailData& one) {
        return one.type == VnMailEntity::MailType::Administration && one.contents;
    });
    // Returns a copy, which outlives the next MailList. Without a match the caller gets an empty
    // record, whose missing contents make the checks fail instead of dereferencing the end of the
    // list.
    return found != mail.mails.end() ? *found : VnMailEntity::MailData{};
}

TEST_F(ServerEntity, APresentAQuestAndATradePayOnceAndTheBalanceFollows)
{
    using server::RewardType;
    // Measures what one request pays as the change in the user's coins between two UserData
    // answers. Each call ends by refreshing the balance, which is what makes the next call's
    // starting value right. It expects success, so requests that should fail go through
    // isAnswered() instead.
    const auto coinsFrom = [&](auto& entity, VnAPI api) {
        const int before = user.getCoin();
        ask(entity, api);
        ask(user, UserData);
        return user.getCoin() - before;
    };

    auto& mail = entity<VnMailEntity>();
    ask(mail, MailList);
    mail.mailId = newestPresent(mail).id.id;
    EXPECT_EQ(coinsFrom(mail, MailReceive), 3000);
    EXPECT_EQ(mail.accessories.at(0).num, 3000);
    // Receiving the same mail twice is still answered, but with an error, no coins and no
    // accessories left over from the first time.
    EXPECT_EQ(coinsFrom(mail, MailReceive), 0);
    EXPECT_GT(mail.receiveError, 0);
    EXPECT_TRUE(mail.accessories.empty());

    auto& decks = entity<VnDigDeckEntity>();
    auto& quests = entity<VnQuestEntity>();
    decks.editDeckNo = 1;
    ask(decks, DeckList, DeckEdit);
    quests.completeQuestId = 1;
    EXPECT_EQ(coinsFrom(quests, QuestComplete), 500);
    // Unlike the mail, a second completion fails as a request.
    EXPECT_FALSE(isAnswered(quests, QuestComplete));

    auto& treasures = entity<VnTreasureEntity>();
    auto& items = entity<VnItemEntity>();
    const auto& parts = server::world().series.find(1)->parts;
    // Gives the account exactly one of each part of series 1, enough for a single trade. The
    // second trade then fails for lack of parts.
    game.server().edit(keys.uid, [&](server::Context& context) {
        for (const int part : parts)
            server::grant(context, {RewardType::Item, part, 1});
    });
    treasures.tradeSeriesId = 1;
    EXPECT_GT(coinsFrom(treasures, TreasureTrade), 0);
    EXPECT_FALSE(isAnswered(treasures, TreasureTrade));
    // The starting balance dates from before the refused trade, so a difference of 0 shows that
    // the refusal paid nothing.
    EXPECT_EQ(coinsFrom(items, ItemList), 0);
    EXPECT_EQ(items.getItemFromId(parts.front()).stack, 0);
}

TEST_F(ServerEntity, ARefusedOrBodilessAnswerDoesNotRepeatASuccess)
{
    // A success and then no body; a second success and then a refusal.
    const auto check = [&](auto& entity, VnAPI api, const auto& succeeded, const auto& between, const auto& spoil) {
        SCOPED_TRACE(apiPath(api));
        ask(entity, api);
        EXPECT_TRUE(succeeded());
        // The answer without a body still ends as a success for the request, so only the entity's
        // own state can show whether it kept the earlier result.
        game.server().inject({.kind = server::Fault::Kind::Body});
        ask(entity, api);
        EXPECT_FALSE(succeeded());
        // Lets the caller change the input where the same request would not succeed a second time.
        between();
        ask(entity, api);
        EXPECT_TRUE(succeeded());
        // Makes the next request one that the server refuses, unless repeating the last one is
        // enough for that.
        spoil();
        ask(entity, api);
        EXPECT_FALSE(succeeded());
    };
    const auto nothing = [] {};

    auto& gacha = entity<VnGachaEntity>();
    gacha.gachaGroupId = gacha.gachaGroupMasterId = 1;
    gacha.payType = VnGachaEntity::PayType::Ticket;
    gacha.drawCount = 1;
    check(
        gacha, GachaDraw, [&] { return gacha.getDrawErrorFromResult() == 0 || !gacha.drawResults.empty(); }, nothing,
        [&] { gacha.drawCount = user.getGachaTicket(); });
    // The user entity still has the ticket count from before the draws. With 5 tickets, two draws
    // leave 3, and asking for 5 is refused. That only 2 are missing also shows that the draw
    // answered without a body cost nothing.
    EXPECT_EQ(gacha.getTicketFromResult(), user.getGachaTicket() - 2);

    auto& campaigns = entity<VnCampaignEntity>();
    const auto enter = [&](int id, const char* code) {
        campaigns.setSelectCampaignId(id);
        campaigns.setInputCode(code);
    };
    // A code works once for each campaign, so the second success needs campaign 2. Repeating that
    // one is then refused by itself, and nothing has to be spoiled.
    enter(1, "LAMPLIGHT");
    check(
        campaigns, CampaignUse, [&] { return campaigns.getIsSuccess() || !campaigns.rewards().empty(); },
        [&] { enter(2, "DEEPER"); }, nothing);

    // The same name can be set again, so nothing changes between the two successes. The refusal
    // comes from asking for a name that another player has.
    user.settmpName("Sam");
    check(
        user, UserChangeName, [&] { return user.getNameError() == VnUserEntity::NameError::None; }, nothing,
        [&] { user.settmpName("Marigold"); });
}

TEST_F(ServerEntity, FriendsAndMail)
{
    using MailType = VnMailEntity::MailType;
    auto& friends = entity<VnFriendEntity>();
    auto& mail = entity<VnMailEntity>();
    ask(mail, MailList);
    EXPECT_EQ(mail.maxPage, 2);

    const auto present = newestPresent(mail);
    EXPECT_TRUE(present.contents && !present.readFlg);
    mail.mailId = present.id.id;
    ask(mail, MailOpen, MailReceive, MailList);
    EXPECT_FALSE(mail.accessories.empty());
    // The mail has to stay in the list after it was received, now with receivedFlg set.
    EXPECT_TRUE(std::ranges::find(mail.mails, present.id.id, [](const auto& one) { return one.id.id; })->receivedFlg);

    const auto found = std::ranges::find(mail.mails, MailType::FriendRequest, &VnMailEntity::MailData::type);
    ASSERT_NE(found, mail.mails.end());
    // A copy, because the mail is deleted below while its sender is still needed.
    const auto request = *found;
    // Two entities act on the same player: one accepts and deletes the friend, the other writes to
    // them.
    friends.selectedUid = mail.friendUid = request.senderUid;
    friends.favoriteValue = 1;
    ask(friends, FriendAdd, FriendList, FriendFavorite, PartnerList);
    EXPECT_EQ(friends.getFriendFromUid(request.senderUid).user.favorite, 1);
    EXPECT_EQ(friends.getPartnerFromUid(request.senderUid).unit.name, request.sender.unit.name);
    EXPECT_TRUE(friends.getPartnerFromUid(request.senderUid).isFriend);

    mail.mailId = request.id.id;
    // Quotes and a line break have to be escaped when the request is built, or the server could
    // not read the message.
    mail.message = "Two \"lines\"\nof it";
    ask(mail, MailDelete, MailSendToFriend);
    EXPECT_EQ(mail.sendStatus, 0);
    ask(friends, FriendDelete, FriendList);
    // Looking up a uid that is no longer a friend gives a record with uid 0.
    EXPECT_EQ(friends.getFriendFromUid(request.senderUid).user.uid, 0);

    friends.searchCode = kMarigoldsCode;
    ask(friends, FriendSearchByCode);
    friends.selectedUid = friends.searchResult.user.uid;
    // Applies twice in a row. Only the second result is left to check, and 2 is the answer to the
    // repeated application.
    ask(friends, FriendApply, FriendApply);
    EXPECT_EQ(friends.applyResult, 2);

    auto& invite = entity<VnFriendInviteMasterEntity>();
    invite.invitationCode = std::to_string(kMarigoldsCode);
    ask(invite, InviteAdd, InviteProgress);
    EXPECT_EQ(invite.inviterUid, friends.selectedUid);
    EXPECT_GT(invite.rewardList.at(0).rewards.at(0).num, 0);
}

TEST_F(ServerEntity, NewsBannersCampaignsAndToDos)
{
    auto& banners = entity<VnBannerEntity>();
    ask(banners, BannerList);
    EXPECT_EQ(banners.getBannerListExcludInfo().back().midText, game.server().origin() + "/");

    auto& news = entity<VnInfomationEntity>();
    // The detail request names its notice by this id, so it has to be set before the requests are
    // sent.
    news.infoId = 2;
    ask(news, InfomationList, InfomationDetail, InfomationRankingReward);
    // The news cells take their pictures from the banners, which is why BannerList was asked for
    // first.
    EXPECT_NE(news.createContents(banners, "").find("/assets/banner/"), std::string::npos);
    EXPECT_NE(news.newsDetail.body, "");
    EXPECT_NE(news.rankingReward.body.find("No. 2 to 3"), std::string::npos);

    auto& campaigns = entity<VnCampaignEntity>();
    campaigns.setSelectCampaignId(1);
    campaigns.setInputCode("LAMPLIGHT");
    // The code is used before the list is read, so that the list shows campaign 1 as spent and the
    // next one as still open.
    ask(campaigns, CampaignUse, CampaignList);
    EXPECT_GT(campaigns.rewards().at(0).num, 0);
    EXPECT_EQ(campaigns.getCampaignList().at(0).canUse, 0);
    EXPECT_EQ(campaigns.getCampaignList().at(1).canUse, 1);

    auto& toDos = entity<VnRecommendEntity>();
    ask(toDos, RecommendList);
    EXPECT_TRUE(toDos.updated);
    EXPECT_EQ(toDos.getRecommendListByType(VnRecommendEntity::RECOMMEND_TYPE::DiscountGacha).size(), 1u);
}

} // namespace
} // namespace velorn
