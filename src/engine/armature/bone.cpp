/*
 * Shows one joint of an armature. rest() writes the stored stance into the node, and pose() lays
 * one track at a time over that same stance, so errors do not add up from frame to frame. The
 * stance is held by reference, so the armature's data must outlive the bone.
 */
#include "engine/armature/bone.h"

#include "engine/armature/armature_data.h"
#include "engine/render/graphics.h"

#include <cmath>

namespace engine {

Bone::Bone(const BoneData& data) : data_(data), material_(data.material)
{
    setSharesOpacity(true);
    setSharesColor(true);
    rest();
}

const std::string& Bone::name() const
{
    return data_.name;
}

void Bone::setDisplay(Node* display)
{
    removeChild(display_);
    display_ = display;
    addChild(display);
}

Rect Bone::localBounds() const
{
    return data_.place;
}

// With no opacity of its own there is nothing to see below either, as the children share it, so
// the whole branch is skipped.
void Bone::visit()
{
    if (!hidden_ && opacity() > 0)
        Node::visit();
}

void Bone::rest()
{
    setPosition(data_.position);
    setScale(data_.scaleX, data_.scaleY);
    setRotation(data_.rotation);
    setOpacity(data_.color.a);
    setVisible(data_.visible);
    // The alpha has gone into the node's opacity; left in the tint as well, it would count twice
    // when drawing.
    tint_ = data_.color.withAlpha(kOpaque);
}

// Place and rotation are added to the rest stance and scale is multiplied with it, while opacity,
// colour and visibility replace it. With a rest x of 10 a key of 5 gives 15; with a rest scale of
// 2 a key of 0.5 gives 1.
void Bone::pose(const Track& track, float time)
{
    using enum Track::Property;
    switch (track.property) {
    case X: setX(data_.position.x + track.numberAt(time)); break;
    case Y: setY(data_.position.y + track.numberAt(time)); break;
    case ScaleX: setScaleX(data_.scaleX * track.numberAt(time)); break;
    case ScaleY: setScaleY(data_.scaleY * track.numberAt(time)); break;
    case Rotation: setRotation(data_.rotation + track.numberAt(time)); break;
    case Opacity: setOpacity(static_cast<int>(std::lround(track.numberAt(time)))); break;
    case Color: tint_ = track.colorAt(time); break;
    case Visible: setVisible(track.flagAt(time)); break;
    }
}

void Bone::draw()
{
    if (material_.texture && !display_)
        Graphics::instance().drawQuad(material_, data_.place, data_.source, shownColor() * tint_);
}

} // namespace engine
