#pragma once

#include <optional>
#include <string>

namespace host::web {

/// What a reference in the page at `base` stands for, without its fragment; empty when it is no address.
std::string resolve(const std::string& base, const std::string& reference);

bool isRemote(const std::string& address);
bool isLocal(const std::string& address);

/// The file at a local address. None unless it lies in the game's package or its writable storage.
std::optional<std::string> readLocal(const std::string& address);

} // namespace host::web
