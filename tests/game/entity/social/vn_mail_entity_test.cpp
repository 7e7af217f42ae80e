/*
 * Checks how the mail entity keeps a page of mail and the outcome of receiving and sending. The
 * page is read back through a freshly loaded entity, so it must have been stored. Mails are
 * reached by tag, their zero-based place in the data array.
 */
#include "game/entity/entity_test.h"
#include "game/entity/social/vn_mail_entity.h"

namespace velorn {
namespace {

using MailEntity = EntityTest;

TEST_F(MailEntity, KeepsAPageWithEveryMailInItsPlace)
{
    VnMailEntity box;
    // The 5 is no mail but still holds tag 0 as a blank one, so m7 stays at tag 1. The flags
    // arrive as true, "1" and "0" and are all read as booleans.
    answer(box, VnAPI::MailList,
           R"({"page": 2, "max_page": 3, "data": [5, {"id": "m7", "type": 2, "message": "A \"b\"\nc",
        "read_flg": true, "contents": "1", "received_flg": "0", "sender": {"user": {"name": "Ada"},
        "unit": {"skill_id_2": 12}}}]})");
    EXPECT_EQ(std::pair(box.page, box.maxPage), std::pair(2, 3));

    auto saved = loadedEntity<VnMailEntity>();
    ASSERT_TRUE(saved.getMailByTag(1));
    const auto& mail = *saved.getMailByTag(1);
    EXPECT_EQ(std::tuple(mail.id.id, mail.message, mail.sender.user.name, mail.sender.unit.skillIds[1]),
              std::tuple("m7", "A \"b\"\nc", "Ada", 12));
    EXPECT_EQ(std::tuple(mail.readFlg, mail.contents, mail.receivedFlg), std::tuple(true, true, false));
    EXPECT_FALSE(saved.getMailByTag(-1) || saved.getMailByTag(2));

    // Mail m7 is read, so the blank one at tag 0 is what counts as unread. The pointer leads into
    // the entity, so writing through it changes the next result.
    EXPECT_TRUE(saved.isExistUnreadMail());
    saved.getMailByTag(0)->readFlg = true;
    EXPECT_FALSE(saved.isExistUnreadMail());
}

TEST_F(MailEntity, DoesNotRepeatTheLastSuccessForABodilessAnswer)
{
    VnMailEntity box;
    answer(box, VnAPI::MailReceive, R"({"received_contents": [{"type": 1, "num": 500, "overflow": 20}]})");
    ASSERT_EQ(box.accessories.size(), 1U);
    EXPECT_EQ(std::tuple(box.accessories[0].num, box.accessories[0].overflow, box.receiveError),
              std::tuple(500, 20, 0));

    // The 500 received before must not be shown again, so the list is emptied and both codes leave
    // 0.
    answer(box, VnAPI::MailReceive, "");
    answer(box, VnAPI::MailSendToFriend, "");
    EXPECT_TRUE(box.accessories.empty());
    EXPECT_GT(box.receiveError, 0);
    EXPECT_GT(box.sendStatus, 0);
}

} // namespace
} // namespace velorn
