#pragma once

#include <array>
#include <string>
#include <string_view>

namespace test {

/// The ways in which a disk or a hand spoils a stored file.
enum class Damage { Truncated, Zeroed, Flipped, Deleted };
inline constexpr std::array kEveryDamage{Damage::Truncated, Damage::Zeroed, Damage::Flipped, Damage::Deleted};

std::string_view nameOf(Damage damage);
/// Cuts the file to half its length, overwrites it with zeros, inverts a byte in its middle, or deletes it.
void damageFile(const std::string& path, Damage damage);
/// Whether the file holds a record that the entity of that id can read.
bool isSoundRepositoryFile(const std::string& path, int entityId);

} // namespace test
