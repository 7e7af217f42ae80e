#pragma once

#include <array>
#include <optional>

namespace velorn {

/// Decides when the player is told how far it is to the next check point or goal.
class RemainCutIn {
public:
    /// The next check tells the distance, whatever it is.
    void restart() { isFirst_ = true; }
    /// The count starts again from the first threshold.
    void rewind() { next_ = 0; }

    /// The distance to tell now, if any.
    std::optional<int> check(int remaining)
    {
        if (isFirst_) {
            isFirst_ = false;
            next_ = 0;
            while (isDue(remaining))
                ++next_;
            return remaining;
        }
        return isDue(remaining) ? std::optional(kThresholds[next_++]) : std::nullopt;
    }

private:
    static constexpr std::array kThresholds{100, 50, 30};

    bool isDue(int remaining) const { return next_ < kThresholds.size() && remaining <= kThresholds[next_]; }

    bool isFirst_ = true;
    std::size_t next_ = 0;
};

} // namespace velorn
