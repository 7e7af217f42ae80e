#pragma once

#include <cstdlib>

namespace test {

/// The soak tests run briefly with all the others; ./dev soak gives them their full sizes through the environment.
inline long soakSize(const char* variable, long brief)
{
    const char* text = std::getenv(variable);
    return text ? std::strtol(text, nullptr, 10) : brief;
}

} // namespace test
