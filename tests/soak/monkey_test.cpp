#include "driver/title_game.h"
#include "soak/monkey.h"
#include "soak/soak_size.h"

namespace test {
namespace {

class SoakMonkey : public testing::Test {
protected:
    void unleash()
    {
        Monkey monkey(game, seed);
        monkey.play(soakSize("OMBRY_SOAK_FRAMES", 8000));
        for (const auto& [screen, moves] : monkey.movesByScreen())
            std::printf("%6ld moves on %s\n", moves, screen.c_str());
    }

    const unsigned seed = soakSize("OMBRY_SOAK_SEED", 1);
    TitleGame game{{.seed = seed}};
};

TEST_F(SoakMonkey, ANewPlayer)
{
    game.launch();
    game.signUp();
    unleash();
}

TEST_F(SoakMonkey, AVeteran)
{
    const server::AccountKeys keys = game.server().makeStockedAccount("Veteran", "old-device");
    game.launch();
    game.migrate(keys.transferCode);
    unleash();
}

} // namespace
} // namespace test
