#pragma once

#include <string>
#include <vector>

namespace packer {

class Scope;

/// Calls one of the functions that expressions may use. Throws for an unknown name or unfit arguments.
std::string callFunction(const std::string& name, const std::vector<std::string>& arguments, const Scope& scope);

} // namespace packer
