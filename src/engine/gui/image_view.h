#pragma once

#include "engine/gui/picture.h"

namespace engine::gui {

/// A picture. It has the size of whichever picture it shows until it is given a size of its own.
class ImageView : public Widget {
public:
    ImageView() : Widget(Origin::Anchor) {}
    explicit ImageView(std::string_view file) : ImageView() { setPicture(file); }
    ImageView(const ImageView&) = default;

    /// A name among the resources or an absolute path. A missing picture has the size 0 x 0.
    void setPicture(std::string_view file);
    /// Shows a part of the picture, in pixels from its top left, until the next setPicture().
    void setPictureRect(Rect pixels);
    const Picture& picture() const { return picture_; }

    void setSize(Size size) override;
    /// Goes back to the size of the picture.
    void adaptSize();
    /// Scales the picture evenly into the widget's size instead of stretching it.
    void setKeepsShape(bool keeps) { keepsShape_ = keeps; }
    void setSlice(std::optional<Margin> borders) { picture_.slice = borders; }
    void setFlipped(bool x, bool y);
    void setShader(ShaderProgram* shader) { picture_.material.shader = shader; }
    void setBlend(Blend blend) { picture_.material.blend = blend; }

protected:
    Widget* copy() const override { return make<ImageView>(*this); }
    void draw() override;

private:
    Picture picture_;
    bool sized_ = false;
    bool keepsShape_ = false;
};

} // namespace engine::gui
