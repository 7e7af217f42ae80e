#include "driver/map_game.h"

TEST(TitleJourney, Smoke)
{
    test::MapGame game;
    game.enterMap();
    game.screenshot("map/first");
    game.openDungeon(2);
}
