#pragma once

#include <set>
#include <string>
#include <vector>

namespace test {

/// While it lives, every miss that the engine reports fails the test, unless the test has named it.
class MissWatch {
public:
    MissWatch();
    MissWatch(const MissWatch&) = delete;
    MissWatch& operator=(const MissWatch&) = delete;
    ~MissWatch();

    /// A miss whose "kind: name" contains `text` must happen before the test ends.
    void expect(std::string text) { named_.push_back({std::move(text), true}); }
    /// Such a miss may happen.
    void allow(std::string text) { named_.push_back({std::move(text), false}); }

private:
    struct Named {
        std::string text;
        bool awaited;
    };

    void hear(const std::string& miss);

    std::vector<Named> named_;
    std::set<std::string> failed_;
};

} // namespace test
