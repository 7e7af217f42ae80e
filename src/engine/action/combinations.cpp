#include "engine/action/actions.h"

#include <algorithm>
#include <limits>

namespace engine::action {
namespace {

using Actions = std::vector<Ref<Action>>;

float totalDuration(const Actions& actions)
{
    float total = 0;
    for (const auto& action : actions)
        total += action->duration();
    return total;
}

float longestDuration(const Actions& actions)
{
    float longest = 0;
    for (const auto& action : actions)
        longest = std::max(longest, action->duration());
    return longest;
}

class Sequence final : public Action {
public:
    explicit Sequence(Actions steps) : Action(totalDuration(steps)), steps_(std::move(steps)) {}

    void begin(Run& /*run*/) override
    {
        current_ = 0;
        currentBegun_ = false;
        currentStart_ = 0;
    }

    void seek(Run& run, double seconds) override
    {
        while (current_ < steps_.size() && !run.stopped) {
            Action& step = *steps_[current_];
            if (!std::exchange(currentBegun_, true))
                step.begin(run);
            if (seconds < duration() && seconds < currentStart_ + step.duration()) {
                step.seek(run, std::max(0.0, seconds - currentStart_));
                return;
            }
            ++current_;
            currentBegun_ = false;
            currentStart_ += step.duration();
            step.seek(run, step.duration());
        }
    }

private:
    Actions steps_;
    std::size_t current_ = 0;
    bool currentBegun_ = false;
    double currentStart_ = 0;
};

class Together final : public Action {
public:
    explicit Together(Actions parts) : Action(longestDuration(parts)), parts_(std::move(parts)) {}

    void begin(Run& run) override
    {
        finished_.assign(parts_.size(), false);
        for (const auto& part : parts_)
            part->begin(run);
    }

    void seek(Run& run, double seconds) override
    {
        for (std::size_t i = 0; i < parts_.size() && !run.stopped; ++i) {
            if (finished_[i])
                continue;
            const double end = parts_[i]->duration();
            finished_[i] = seconds >= end;
            parts_[i]->seek(run, std::min(seconds, end));
        }
    }

private:
    Actions parts_;
    std::vector<bool> finished_;
};

class Forever final : public Action {
public:
    explicit Forever(Ref<Action> round) : Action(std::numeric_limits<float>::infinity()), round_(std::move(round)) {}

    void begin(Run& run) override
    {
        roundStart_ = 0;
        round_->begin(run);
    }

    void seek(Run& run, double seconds) override
    {
        // At most one round ends in a frame, so a round that takes no time cannot hang the game.
        const double length = round_->duration();
        if (seconds - roundStart_ >= length) {
            round_->seek(run, length);
            if (run.stopped)
                return;
            round_->begin(run);
            roundStart_ += length;
            if (seconds - roundStart_ >= length) {
                roundStart_ = seconds;
                return;
            }
        }
        round_->seek(run, seconds - roundStart_);
    }

private:
    Ref<Action> round_;
    double roundStart_ = 0;
};

class Eased final : public Action {
public:
    Eased(Easing easing, Ref<Action> inner)
        : Action(inner->duration()), easing_(std::move(easing)), inner_(std::move(inner))
    {
    }

    void begin(Run& run) override { inner_->begin(run); }

    void seek(Run& run, double seconds) override
    {
        inner_->seek(run,
                     seconds < duration() ? easing_(static_cast<float>(seconds) / duration()) * duration() : seconds);
    }

private:
    Easing easing_;
    Ref<Action> inner_;
};

} // namespace

Ref<Action> sequence(Actions steps)
{
    return makeRef<Sequence>(std::move(steps));
}

Ref<Action> together(Actions parts)
{
    return makeRef<Together>(std::move(parts));
}

Ref<Action> repeat(int times, const Ref<Action>& action)
{
    return sequence(Actions(std::max(times, 0), action));
}

Ref<Action> forever(Ref<Action> action)
{
    return makeRef<Forever>(std::move(action));
}

Ref<Action> eased(Easing easing, Ref<Action> action)
{
    return makeRef<Eased>(std::move(easing), std::move(action));
}

} // namespace engine::action
