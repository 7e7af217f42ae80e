/*
 * Maps each fixed animation to its file path and armature name, and leaves the loading to
 * VnArmature::createWithFile().
 */
#include "game/ui/armature/vn_armature_manager.h"

#include "game/tools/text_format.h"

namespace velorn {

VnDigmanArmature* VnArmatureManager::createDigMan(int modelId)
{
    // Integer division puts fifty consecutive ids in one folder: model 123 gives 123 / 50 = 2,
    // hence "anim_00002/man_00123/DigMan123.qvx" with the armature "DigMan123". Model 149 shares
    // that folder, and 150 starts the next.
    constexpr int kDiggersPerFolder = 50;
    return VnArmature::createWithFile<VnDigmanArmature>(
        formatText("anim_%05d/man_%05d/DigMan%d.qvx", modelId / kDiggersPerFolder, modelId, modelId),
        formatText("DigMan%d", modelId));
}

VnArmature* VnArmatureManager::createRewardObainArmature()
{
    return VnArmature::createWithFile("sysm/login_get_stamp/login_get_stamp.qvx", "login_get_stamp");
}

VnArmature* VnArmatureManager::createNowLoadingArmature()
{
    return VnArmature::createWithFile("sysm/nowLoadingAnime/nowLoadingAnime.qvx", "nowLoadingAnime");
}

VnArmature* VnArmatureManager::createShortLoadingArmature()
{
    return VnArmature::createWithFile("sysm/shortLoadingAnime/shortLoadingAnime.qvx", "shortLoadingAnime");
}

VnArmature* VnArmatureManager::createUpdaterArmature()
{
    return VnArmature::createWithFile("sysm/upDateAnime/upDateAnime.qvx", "upDateAnime");
}

} // namespace velorn
