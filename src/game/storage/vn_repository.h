#pragma once

#include <string>
#include <string_view>

namespace velorn {

class VnEntity;

/// Keeps each entity in a file of the repository directory, named by its id. The few entities whose loss the server
/// cannot make good also keep a copy of their last good file beside it ("00001.bin.bak"), which a load falls back on
/// when the file itself cannot be read. Main thread only.
class VnRepository {
public:
    /// Replaces the file in one step. False for an entity without a stored form and on any failure, which leaves the
    /// old file as it was. Reseeds the game's random generator from the clock.
    static bool saveEntity(const VnEntity& entity);

    /// False when there is no file. A damaged one, or one written for another entity, answers true and leaves the
    /// entity as it was, unless a good copy stands in for it; the copy then also takes the damaged file's place.
    static bool loadEntity(VnEntity& entity);

    /// The key that ties a file to its entity.
    static std::string md5FromEntity(const VnEntity& entity);

    /// Writes a file into the repository directory in one step. A failure is logged with the file and its reason, and
    /// from then until a write succeeds, saving counts as failing.
    static bool writeFile(const std::string& path, std::string_view bytes);

    /// True once for each stretch in which saving fails: whoever asks undertakes to tell the player.
    static bool takeUntoldFailure();
};

} // namespace velorn
