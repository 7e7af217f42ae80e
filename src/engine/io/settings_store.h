#pragma once

#include <string>
#include <string_view>

/// A few named texts that outlive the process, kept in "settings.xml" in the writable directory.
namespace engine::settings_store {

/// Empty when nothing is stored under the key.
std::string get(std::string_view key);

/// Writes through to the file; false when that fails.
bool set(std::string_view key, std::string_view text);

} // namespace engine::settings_store
