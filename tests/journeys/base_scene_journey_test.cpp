#include "driver/base_game.h"

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using test::BaseGame;

TEST(BaseJourney, ADroppedRequestHoldsTheCoverUntilItIsRetried)
{
    BaseGame game;
    game.enter();
    game.server().inject({.kind = server::Fault::Kind::DropBefore, .value = 0, .text = {}, .path = "quest/list"});
    game.view().nextLayer(Status::Home);
    game.wait(3);
    EXPECT_EQ(game.mainLayer().currentScreen(), nullptr);

    game.tapWidget("yesButton");
    EXPECT_TRUE(game.reaches(Status::Home));
}

} // namespace
} // namespace velorn
