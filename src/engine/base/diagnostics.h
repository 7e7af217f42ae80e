#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Writes one line to the log (standard error).
void log(std::string_view line);

/// The game carries on without whatever it cannot find, so a broken screen would be silent. Each such miss is
/// reported here instead: the desktop program logs it, and the test driver fails on it.
///
/// `kind` is a word such as "file", "widget", "movement" or "message"; a file that is there but cannot be decoded is
/// of the kind "unreadable".
void reportMiss(std::string_view kind, std::string_view name);

using MissListener = std::function<void(std::string_view kind, std::string_view name)>;

/// Replaces the one listener; without one, misses go to the log.
void setMissListener(MissListener listener);

} // namespace engine
