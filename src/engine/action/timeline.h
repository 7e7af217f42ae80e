#pragma once

#include "engine/action/easing.h"
#include "engine/base/color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Value;

/// The keyed course of one property of one part of a layout or an armature.
struct Track {
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Opacity, Color, Visible };

    struct Key {
        float time = 0;
        float value = 0;
        ease::Curve curve = nullptr; ///< Of the way to this key.
    };

    /// The part's number in reading order.
    std::size_t subject = 0;
    Property property = Property::X;
    /// Never empty. Before the first key and after the last, their values hold.
    std::vector<Key> keys;

    float numberAt(float time) const;
    Color colorAt(float time) const;
    /// A flag changes at its keys, never between them.
    bool flagAt(float time) const;
};

/// A named animation as the packer stores it (docs/content.md).
struct Timeline {
    struct Event {
        float time = 0;
        std::size_t subject = 0;
        std::string name;
    };

    /// None when the stored form is damaged or speaks of a part beyond `subjectCount`.
    static std::optional<Timeline> read(const Value& stored, std::size_t subjectCount);

    std::string name;
    bool loops = false;
    float duration = 0;
    std::vector<Track> tracks;
    std::vector<Event> events; ///< In the order of time.
};

} // namespace engine
