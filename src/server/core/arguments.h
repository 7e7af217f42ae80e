#pragma once

#include "server/core/record.h"

#include <string>
#include <vector>

namespace server {

/// The arguments of a request. A missing or ill-typed one is refused as malformed.
class Arguments {
public:
    explicit Arguments(const Json& object) : object_(object) {}

    bool has(const char* key) const;

    /// The game sends some numbers as numbers and some as decimal text; both are read.
    int integer(const char* key) const;
    std::string text(const char* key) const;

    /// The game writes an empty list as "", so that, like a missing key, gives none.
    std::vector<std::string> texts(const char* key) const;
    std::vector<int> integers(const char* key) const;
    std::vector<Arguments> objects(const char* key) const;

    /// For what has none of the shapes above.
    const Json& json() const { return object_; }

private:
    const Json& at(const char* key) const;
    const Json& list(const char* key) const;

    const Json& object_;
};

/// Reads a number or its decimal text, and refuses anything else.
int toInteger(const Json& value);

} // namespace server
