#include "engine/action/action_runner.h"

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

#include <limits>

namespace engine {

struct ActionRunner::Playing {
    Ref<Action> action;
    Action::Run run;
    int tag = Node::kNoTag;
    double elapsed = 0;
};

ActionRunner::~ActionRunner()
{
    stopAll();
}

void ActionRunner::run(Ref<Action> action, int tag)
{
    if (!action)
        return;
    if (playing_.empty()) {
        constexpr int kAheadOfAllUpdates = std::numeric_limits<int>::min();
        Scheduler::instance().scheduleUpdate(this, kAheadOfAllUpdates, [this](float seconds) { advance(seconds); });
        setPaused(paused_);
    }
    const auto playing = std::make_shared<Playing>(Playing{std::move(action), {node_}, tag});
    playing_.push_back(playing);
    playing->action->begin(playing->run);
}

template <class Predicate>
void ActionRunner::stopIf(Predicate matches)
{
    for (const auto& playing : playing_)
        playing->run.stopped = matches(*playing);
    std::erase_if(playing_, [](const auto& playing) { return playing->run.stopped; });
    if (playing_.empty())
        Scheduler::instance().unscheduleUpdate(this);
}

void ActionRunner::stopByTag(int tag)
{
    stopIf([tag](const Playing& playing) { return playing.tag == tag; });
}

void ActionRunner::stopAll()
{
    stopIf([](const Playing&) { return true; });
}

void ActionRunner::setPaused(bool paused)
{
    paused_ = paused;
    Scheduler::instance().setPaused(this, paused);
}

void ActionRunner::advance(float seconds)
{
    const Ref<Node> keepAlive = &node_;
    for (const auto& playing : std::vector(playing_)) {
        if (playing->run.stopped || paused_)
            continue;
        playing->elapsed += seconds;
        const double duration = playing->action->duration();
        const bool finished = playing->elapsed + Scheduler::kRoundingAllowance >= duration;
        playing->action->seek(playing->run, finished ? duration : playing->elapsed);
        if (finished)
            stopIf([&playing](const Playing& other) { return &other == playing.get(); });
    }
}

} // namespace engine
