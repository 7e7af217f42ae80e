#pragma once

#include "game/scene/demo/demo_message.h"

namespace velorn {

/// The lower part of a story's screen: the newest window at the top, the earlier ones below it, and the cursor that
/// asks for a tap. Dragging it up opens the backlog.
class DemoMessageArea : public engine::Node {
public:
    DemoMessageArea();

    /// Where the area lies while the backlog is closed.
    void setLevel(float y);
    /// "close" removes the picture.
    void setBackground(const std::string& name);

    /// Starts a new page with this window.
    void setMessage(DemoMessage& window);
    /// Starts a page without a window, which pushes the windows so far out of sight; the last stays the message.
    void turnPage();
    void clear();
    /// Whether the windows of earlier pages are kept.
    void setBacklog(bool on);

    /// Writes on. `awaitsTouch` shows the cursor once the message is complete.
    void advance(float seconds, bool awaitsTouch);
    bool hasMessage() const { return current_ != nullptr; }
    bool isWriting() const { return current_ && !current_->isComplete(); }
    void completeMessage();
    /// While the application is in the background the current message keeps no textures.
    void setSuspended(bool suspended);

    /// A finger has come this far up from where it went down.
    void drag(engine::Point distance);
    /// The finger is lifted; answers whether that was the backlog's affair.
    bool lift();

private:
    template <class Operation>
    void forEachEarlierWindow(Operation operation);
    void removeEarlierWindows();
    void scroll(float distance);
    void followGrowth();
    void showOffset(float offset);
    void showOffset(float offset, float level);
    void setActive(bool active);
    void OptimizeMessage();

    std::vector<engine::Ref<DemoMessage>> windows_;
    DemoMessage* current_ = nullptr;
    int page_ = 0;
    float currentHeight_ = 0;
    engine::Sprite* cursor_;
    engine::Node* cursorPlace_;
    engine::Ref<engine::Sprite> background_;

    float level_ = 0;
    float offset_ = 0;
    float draggedOffset_ = 0;
    float totalHeight_ = 0;
    bool backlogOn_ = true;
    bool backlogOpen_ = false;
    bool dragging_ = false;
};

} // namespace velorn
