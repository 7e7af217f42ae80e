/*
 * Packs small effect tables with one bad row each and checks that the complaint names the row's
 * line.
 */
#include "driver/temporary_directory.h"
#include "packer/pack.h"
#include "packer/steps.h"

#include <gmock/gmock.h>

namespace packer {
namespace {

TEST(DigEffectSource, AMistakeFailsTheBuildWithItsLine)
{
    // Each row fails against the good first row: "1 again" repeats its number, while "2 blind" may
    // copy from first and so fails only on its picture.
    const std::pair<const char*, const char*> kCases[] = {
        {"1 again", "a number of its own"},
        {"256 beyond", "below 256"},
        {"2 typo lief=3", "unknown word 'lief'"},
        {"2 slip size=big", "'big' is not a number"},
        {"2 odd motion=dance", "no motion is called 'dance'"},
        {"2 orphan like=later", "no earlier row"},
        {"2 blind like=first pic=absent", "no picture effect/absent"},
        {"2 long frames=0*120", "too long"},
    };
    for (const auto& [line, complaint] : kCases) {
        test::TemporaryDirectory content;
        content.write("dig/effects.txt", std::string("1 first pic=spark life=4 # fine\n") + line);
        Pack pack(content.path());
        pack.pictures["effect/spark.qvp"] = {};
        packDigEffects(pack);
        // ElementsAre with one matcher demands exactly one error, so a follow-up complaint fails
        // the test too.
        EXPECT_THAT(pack.errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr("effects.txt:2: "),
                                                                     testing::HasSubstr(complaint))));
    }
}

} // namespace
} // namespace packer
