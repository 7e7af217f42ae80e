#pragma once

namespace velorn {

class VnMapScrollViewDelegate {
public:
    virtual void selectedDungeon(int dungeonId) = 0;
    /// The new routes have been drawn.
    virtual void finishedScrollEvent() = 0;
    /// The stars of a cleared or a new mission have appeared.
    virtual void finishedBackScrollEvent() = 0;
    /// The camera has reached the dungeon that it was sent to.
    virtual void finishedRescueScrollEvent() = 0;
    /// Until then the map cannot be dragged.
    virtual bool isFinishedCompulsionTutorial() const = 0;

protected:
    ~VnMapScrollViewDelegate() = default;
};

} // namespace velorn
