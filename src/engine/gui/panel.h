#pragma once

#include "engine/gui/picture.h"

namespace engine::gui {

/// How a panel lines its child widgets up: not at all, from its left edge, or from its top edge.
enum class Flow { None, Row, Column };

/// A rectangle that holds other widgets, with an optional background.
class Panel : public Widget {
public:
    Panel() = default;
    Panel(const Panel&) = default;

    /// Its alpha counts.
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundPicture(std::string_view file) { background_.load(file); }
    void setSlice(std::optional<Margin> borders) { background_.slice = borders; }
    /// Whether the children are cut off at the panel's edge, for touches too.
    void setClipping(bool clips) { clips_ = clips; }
    /// The children's margins and gravities then decide their places.
    void setFlow(Flow flow) { flow_ = flow; }

    void arrange() override;

protected:
    struct Line {
        Flow flow = Flow::None;
        float gap = 0;
        Gravity gravity = Gravity::Start;
    };

    Widget* copy() const override { return make<Panel>(*this); }
    bool clipsChildren() const override { return clips_; }
    void drawTree() override;
    virtual void drawChildren();

    static float lengthOf(const Line& line, const std::vector<Widget*>& widgets);
    static void lineUp(const Line& line, const std::vector<Widget*>& widgets, Size area);

private:
    Color backgroundColor_ = kClear;
    Picture background_;
    bool clips_ = false;
    Flow flow_ = Flow::None;
};

} // namespace engine::gui
