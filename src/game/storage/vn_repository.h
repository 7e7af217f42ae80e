#pragma once

#include <string>

namespace velorn {

class VnEntity;

/// Keeps each entity in a file of the repository directory, named by its id. Main thread only.
class VnRepository {
public:
    /// Replaces the file in one step. False for an entity without a stored form and on any failure, which leaves the
    /// old file as it was. Reseeds the game's random generator from the clock.
    static bool saveEntity(const VnEntity& entity);

    /// False when there is no file. A damaged one, or one written for another entity, answers true and leaves the
    /// entity as it was.
    static bool loadEntity(VnEntity& entity);

    /// The key that ties a file to its entity.
    static std::string md5FromEntity(const VnEntity& entity);
};

} // namespace velorn
