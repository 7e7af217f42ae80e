/*
 * Keeps the list of tutorials with their read marks, and the script number that the player has
 * reached. Both come from the stored file or from a server answer; an answer to the list or
 * complete call replaces the list, raises the script to match and saves. Neither setTutorialScript
 * nor calcScriptNumber lowers the script. The finished checks look at the read marks, not at the
 * script.
 */
#include "game/entity/story/vn_tutorial_entity.h"

#include "game/entity/item/reward_fields.h"
#include "game/entity/story/vn_tutorial_master_entity.h"
#include "game/net/vn_api.h"
#include "game/platform/vn_device.h"

#include <algorithm>

namespace velorn {
namespace {

using Entity = VnTutorialEntity;
using Tutorial = Entity::Tutorial;

/// The tutorial that each solo script completes, from the first solo script on.
constexpr int kSoloTutorials[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 15, 16, 16, 16, 17};

/// The script that a player has reached after each of the first tutorials.
constexpr Entity::tutoScript kScriptAfterTutorial[] = {8, 12, 21, 22};

// One description serves both the file and the server's answers, so the two must use the same keys
// for a tutorial.
constexpr auto kTutorialFields = fields(field("id", &Tutorial::id), field("is_read", &Tutorial::isRead));

} // namespace

// Nested in the class because script_ is private: a constant at file scope could not name it.
struct VnTutorialEntity::Stored {
    static constexpr auto kFields =
        fields(field("my_tutorial_list", &Entity::tutorials, listOf(kTutorialFields)),
               field("my_reward_list", &Entity::rewards, listOf(kRewardFields)),
               field("tutorial_script", &Entity::script_, asNumber), field("start_ranking", &Entity::startRanking));
};

std::optional<engine::Dictionary> VnTutorialEntity::encodeToDictionary() const
{
    return Stored::kFields.write(*this);
}

void VnTutorialEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    Stored::kFields.read(*this, dictionary);
}

std::optional<engine::Dictionary> VnTutorialEntity::fetchRequestBody(VnAPI api) const
{
    if (api == VnAPI::TutorialComplete)
        return engine::Dictionary{{"tm_id", tutorialMasterId}};
    return emptyBodyIf(api == VnAPI::TutorialList);
}

void VnTutorialEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    if (api != VnAPI::TutorialList && api != VnAPI::TutorialComplete)
        return;
    const engine::Value& body = response["body"];
    // An answer without the array keeps the list already held, and the script is then worked out
    // from that.
    if (body["tutorials"].ifArray())
        listOf(kTutorialFields).read(tutorials, body["tutorials"]);
    if (api == VnAPI::TutorialComplete && body["reward"].ifArray())
        listOf(kRewardFields).read(rewards, body["reward"]);
    // Runs after the list is read and before the save, so that the stored script agrees with the
    // stored list.
    calcScriptNumber();
    save();
}

const Tutorial* VnTutorialEntity::tutorial(int number) const
{
    // Numbers start at 1 and vector positions at 0, so number 14 is read from position 13.
    return elementAt(tutorials, number - 1);
}

bool VnTutorialEntity::isRead(int number) const
{
    return tutorial(number) && tutorial(number)->isRead;
}

int VnTutorialEntity::getTutorialIndex(tutoScript script)
{
    // The table has 15 entries, so scripts 24 to 38 are solo ones. Script 26 takes position 2 and
    // gives tutorial 7; script 39 gives 0. Several scripts may share a tutorial: 33 and 34 both
    // give 15.
    const bool isSolo = script >= kFirstSoloScript && script < kFirstSoloScript + std::ssize(kSoloTutorials);
    return isSolo ? kSoloTutorials[script - kFirstSoloScript] : 0;
}

bool VnTutorialEntity::isFinishedCompulsionTutorial() const
{
    return isRead(kCompulsoryTutorial);
}

bool VnTutorialEntity::isFinishedSoloTutorial(tutoScript script) const
{
    // For a script that is not solo the number is 0, which names no tutorial, so isRead answers
    // false.
    return isRead(getTutorialIndex(script));
}

bool VnTutorialEntity::isFinishedTutorial() const
{
    // all_of is true for an empty list, so the length is compared with the master table first.
    // Otherwise a list not yet received would pass as finished.
    return !isError() && std::ranges::all_of(tutorials, &Tutorial::isRead);
}

bool VnTutorialEntity::isError() const
{
    return tutorials.size() != loadedEntity<VnTutorialMasterEntity>().tutorials.size();
}

void VnTutorialEntity::setTutorialScript(tutoScript script)
{
    // Equal numbers return here too, so setting 23 a second time does not call promoFinishTutorial
    // again.
    if (script <= script_)
        return;
    script_ = script;
    if (script == kLastCompulsoryScript)
        VnDevice::promoFinishTutorial();
}

void VnTutorialEntity::calcScriptNumber()
{
    // The loop below indexes the first four tutorials without a bounds check, so a shorter list
    // has to stop here.
    if (tutorials.size() < std::size(kScriptAfterTutorial))
        return;
    // Stops at the first unread tutorial. With read, read, unread, read the script becomes at
    // least 12, and the fourth does not count. The max keeps a script that is already further on,
    // such as 30.
    for (std::size_t i = 0; i < std::size(kScriptAfterTutorial) && tutorials[i].isRead; ++i)
        script_ = std::max(script_, kScriptAfterTutorial[i]);
}

} // namespace velorn
