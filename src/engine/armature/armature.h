#pragma once

#include "engine/scene/node.h"

#include <string_view>

namespace engine {

class Bone;
class ShaderProgram;
struct ArmatureData;
struct Timeline;

/// A tree of bones that plays named movements. Its colour and opacity reach all of them.
///
/// In a running scene it advances by itself; outside one, call advance() and visit(). A handler may play another
/// movement, stop, or remove the armature.
class Armature : public Node {
public:
    enum class Event {
        Start,
        Complete,     ///< A movement that does not loop has reached its end, where it stays.
        LoopComplete, ///< One round of a looping movement is over.
    };
    using MovementHandler = std::function<void(Event event, std::string_view movement)>;
    /// Gets the frame (60 to the second) that the event is set at, and the one that the movement has reached.
    using FrameHandler = std::function<void(Bone& bone, std::string_view event, int originFrame, int currentFrame)>;

    /// From the data that the ArmatureCache holds under that name; reports a miss and answers none when it has none.
    static Armature* create(std::string_view name);

    explicit Armature(std::shared_ptr<const ArmatureData> data);
    ~Armature() override;

    /// Starts from the rest pose. An unknown movement is reported as a miss and changes nothing.
    void play(std::string_view movement);
    /// Holds the present pose.
    void stop() { playing_ = false; }
    void advance(float seconds);
    void setSpeedScale(float scale) { speedScale_ = scale; }
    float speedScale() const { return speedScale_; }

    bool isPlaying() const { return playing_; }
    /// Whether the last movement ran to its end; never true of one that loops.
    bool isComplete() const { return complete_; }
    /// The movement last played; empty before the first.
    std::string_view currentMovement() const;

    void setMovementHandler(MovementHandler handler) { onMovement_ = std::move(handler); }
    void setFrameHandler(FrameHandler handler) { onFrame_ = std::move(handler); }

    /// The first bone of that name; none when there is none.
    Bone* findBone(std::string_view name) const;
    /// For the pictures of all bones; none gives the standard program back.
    void setShader(ShaderProgram* shader);

private:
    void runningChanged() override;
    void update(float seconds) override { advance(seconds); }
    void pose();
    /// Answers false when a handler has stopped the movement or started another.
    bool fireFrameEvents();
    void announce(Event event);

    std::shared_ptr<const ArmatureData> data_;
    std::vector<Ref<Bone>> bones_;
    MovementHandler onMovement_;
    FrameHandler onFrame_;

    const Timeline* movement_ = nullptr;
    unsigned playCount_ = 0;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    float speedScale_ = 1;
    bool playing_ = false;
    bool complete_ = false;
};

} // namespace engine
