#include "engine/action/timeline.h"

#include "engine/base/geometry.h"
#include "engine/base/value.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// In the order of Track::Property.
constexpr std::array<std::string_view, 8> kPropertyNames{"x",        "y",       "scale_x", "scale_y",
                                                         "rotation", "opacity", "color",   "visible"};

/// The keys on either side of a time, and how much of the way between them is done.
struct Span {
    float from;
    float to;
    float share;
};

Span spanAt(const std::vector<Track::Key>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Track::Key::time);
    if (next == keys.begin())
        return {next->value, next->value, 0};
    const Track::Key& last = next[-1];
    if (next == keys.end())
        return {last.value, last.value, 0};
    return {last.value, next->value, next->curve((time - last.time) / (next->time - last.time))};
}

std::optional<std::size_t> readSubject(const Value& stored, std::size_t subjectCount)
{
    const auto subject = static_cast<std::size_t>(stored["widget"].integer(-1));
    return subject < subjectCount ? std::optional(subject) : std::nullopt;
}

std::optional<Track> readTrack(const Value& stored, std::size_t subjectCount)
{
    const auto subject = readSubject(stored, subjectCount);
    const auto property = std::ranges::find(kPropertyNames, stored["property"].string());
    if (!subject || property == kPropertyNames.end())
        return std::nullopt;

    Track track{*subject, static_cast<Track::Property>(property - kPropertyNames.begin()), {}};
    for (const Value& key : stored["keys"].array()) {
        const float earliest = track.keys.empty() ? 0 : track.keys.back().time;
        track.keys.push_back({key.at(0).number(-1), key.at(1).number(), ease::named(key.at(2).string())});
        if (track.keys.back().time < earliest || !track.keys.back().curve)
            return std::nullopt;
    }
    return track.keys.empty() ? std::nullopt : std::optional(std::move(track));
}

} // namespace

float Track::numberAt(float time) const
{
    const Span span = spanAt(keys, time);
    return mix(span.from, span.to, span.share);
}

Color Track::colorAt(float time) const
{
    const Span span = spanAt(keys, time);
    return mix(Color::hex(Value(span.from).integer()), Color::hex(Value(span.to).integer()), span.share);
}

bool Track::flagAt(float time) const
{
    return spanAt(keys, time).from != 0;
}

std::optional<Timeline> Timeline::read(const Value& stored, std::size_t subjectCount)
{
    Timeline timeline{stored["name"].string(), stored["loop"].boolean()};
    for (const Value& storedTrack : stored["tracks"].array()) {
        std::optional<Track> track = readTrack(storedTrack, subjectCount);
        if (!track)
            return std::nullopt;
        timeline.duration = std::max(timeline.duration, track->keys.back().time);
        timeline.tracks.push_back(std::move(*track));
    }
    for (const Value& event : stored["events"].array()) {
        const auto subject = readSubject(event, subjectCount);
        if (!subject)
            return std::nullopt;
        timeline.events.push_back({event["time"].number(), *subject, event["name"].string()});
        timeline.duration = std::max(timeline.duration, timeline.events.back().time);
    }
    std::ranges::stable_sort(timeline.events, {}, &Event::time);
    return timeline;
}

} // namespace engine
