/*
 * Plays the named movements of an armature by posing a tree of bones built from shared data.
 * play() resets the bones, sets the clock to zero and announces the start; advance() moves the
 * clock, poses the bones, fires the frame events that were passed and then handles the end or the
 * wrap of a loop. Handlers run in the middle of this and may call back, so the state is settled
 * before each call and checked after it.
 */
#include "engine/armature/armature.h"

#include "engine/armature/armature_cache.h"
#include "engine/armature/armature_data.h"
#include "engine/armature/bone.h"
#include "engine/base/diagnostics.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds to the nearest frame, so a time that falls just short of a frame still counts as it:
// 0.4999 s gives 29.994 and so frame 30.
int frameAt(float seconds)
{
    constexpr float kFramesPerSecond = 60;
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

} // namespace

Armature* Armature::create(std::string_view name)
{
    if (auto data = ArmatureCache::instance().find(name))
        return make<Armature>(std::move(data));
    reportMiss("armature", name);
    return nullptr;
}

Armature::Armature(std::shared_ptr<const ArmatureData> data) : data_(std::move(data))
{
    setSharesOpacity(true);
    setSharesColor(true);
    for (const BoneData& boneData : data_->bones) {
        // A parent comes before its children in the data, so its bone is already in bones_ here.
        Node* parent = boneData.parent ? static_cast<Node*>(bones_[*boneData.parent]) : this;
        parent->addChild(bones_.emplace_back(makeRef<Bone>(boneData)), boneData.z);
    }
}

Armature::~Armature() = default;

void Armature::play(std::string_view movement)
{
    const Timeline* timeline = data_->findMovement(movement);
    if (!timeline) {
        reportMiss("movement", data_->name + '/' + std::string(movement));
        return;
    }
    movement_ = timeline;
    // Lets fireFrameEvents() notice a handler that starts a movement, even the same one again.
    ++playCount_;
    time_ = 0;
    nextEvent_ = 0;
    playing_ = true;
    complete_ = false;
    // Tracks set only the properties they key, so whatever the last movement left behind must be
    // cleared first.
    for (Bone* bone : bones_)
        bone->rest();
    pose();
    announce(Event::Start);
}

void Armature::advance(float seconds)
{
    if (!playing_)
        return;
    // A handler may drop the last outside reference while this method is still running.
    const Ref<Armature> keepAlive = this;
    const float duration = movement_->duration;
    const float reached = time_ + std::max(0.0f, seconds * speedScale_);
    const bool atEnd = reached + Scheduler::kRoundingAllowance >= duration;
    // Stops exactly at the end, so the last pose is shown and events set at the end still fire
    // before a wrap.
    time_ = atEnd ? duration : reached;
    pose();
    if (!fireFrameEvents() || !atEnd)
        return;

    if (movement_->loops) {
        // Carries the overshoot into the next round: with a duration of 1, a step from 0.9 to 1.2
        // goes on at 0.2. A duration of zero must not reach fmod, which would give NaN.
        time_ = duration > 0 ? std::fmod(std::max(0.0f, reached - duration), duration) : 0;
        nextEvent_ = 0;
        pose();
    } else {
        playing_ = false;
        complete_ = true;
    }
    announce(complete_ ? Event::Complete : Event::LoopComplete);
}

std::string_view Armature::currentMovement() const
{
    return movement_ ? movement_->name : std::string_view();
}

Bone* Armature::findBone(std::string_view name) const
{
    const auto bone = std::ranges::find_if(bones_, [name](const Bone* other) { return other->name() == name; });
    return bone == bones_.end() ? nullptr : bone->get();
}

void Armature::setShader(ShaderProgram* shader)
{
    // Each bone has its own copy of the material, so other armatures made from the same data keep
    // their shader.
    for (Bone* bone : bones_)
        bone->material_.shader = shader;
}

void Armature::runningChanged()
{
    if (isRunning())
        scheduleUpdate();
}

void Armature::pose()
{
    for (const Track& track : movement_->tracks)
        bones_[track.subject]->pose(track, time_);
}

bool Armature::fireFrameEvents()
{
    const unsigned play = playCount_;
    const std::vector<Timeline::Event>& events = movement_->events;
    while (nextEvent_ < events.size() && events[nextEvent_].time <= time_) {
        // The index moves on before the handler runs, so that a play() inside it can set it back
        // to zero undisturbed.
        const Timeline::Event& event = events[nextEvent_++];
        // A copy, as the handler may replace itself.
        if (const FrameHandler handler = onFrame_)
            handler(*bones_[event.subject], event.name, frameAt(event.time), frameAt(time_));
        if (playCount_ != play || !playing_)
            return false;
    }
    return true;
}

void Armature::announce(Event event)
{
    if (const MovementHandler handler = onMovement_)
        handler(event, movement_->name);
}

} // namespace engine
