/*
 * Checks each miss the engine reports against the names a test has given, and at the end fails for
 * expected ones that never came.
 */
#include "driver/miss_watch.h"

#include "engine/base/diagnostics.h"

#include <gtest/gtest.h>

namespace test {

MissWatch::MissWatch()
{
    engine::setMissListener(
        [this](std::string_view kind, std::string_view name) { hear(std::string(kind) + ": " + std::string(name)); });
}

MissWatch::~MissWatch()
{
    // The listener captures `this`, so it must go before the object does.
    engine::setMissListener({});
    for (const Named& named : named_)
        EXPECT_FALSE(named.awaited) << "The expected miss did not happen: " << named.text;
}

void MissWatch::hear(const std::string& miss)
{
    bool isNamed = false;
    // Goes through all entries, since one miss may satisfy several.
    for (Named& named : named_) {
        if (miss.find(named.text) != std::string::npos) {
            named.awaited = false;
            isNamed = true;
        }
    }
    // A repeated miss fails the test only once.
    if (!isNamed && failed_.insert(miss).second)
        ADD_FAILURE() << "Unexpected miss - " << miss;
}

} // namespace test
