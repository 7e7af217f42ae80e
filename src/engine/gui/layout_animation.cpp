#include "engine/gui/layout_animation.h"

#include "engine/action/easing.h"
#include "engine/base/diagnostics.h"
#include "engine/base/value.h"
#include "engine/gui/widget.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine::gui {
namespace {

enum class Property { X, Y, ScaleX, ScaleY, Rotation, Opacity, Color, Visible };

constexpr std::array<std::string_view, 8> kPropertyNames{"x",        "y",       "scale_x", "scale_y",
                                                         "rotation", "opacity", "color",   "visible"};
constexpr float kLargestValue = 0xFFFFFF;

/// A widget as all the animations of its layout share it. They move and scale it from its resting place and scale,
/// which are whatever anybody else set last.
class Subject {
public:
    explicit Subject(Widget& widget) : widget_(widget.weak()) {}

    Widget* widget() const { return widget_.lock().get(); }

    void pose(Property property, float value)
    {
        Widget& target = *widget();
        if (!written_ || written_->position != target.position())
            rest_.position = target.position();
        if (const Point scale{target.scaleX(), target.scaleY()}; !written_ || written_->scale != scale)
            rest_.scale = scale;

        const bool alongX = property == Property::X || property == Property::ScaleX;
        Point& pair = property == Property::X || property == Property::Y ? change_.position : change_.scale;
        (alongX ? pair.x : pair.y) = value;

        const Point scale{rest_.scale.x * change_.scale.x, rest_.scale.y * change_.scale.y};
        const Point toCentre = kCentreAnchor - target.anchor();
        const Point keepingCentre{toCentre.x * target.size().width * (rest_.scale.x - scale.x),
                                  toCentre.y * target.size().height * (rest_.scale.y - scale.y)};
        written_ = {rest_.position + change_.position + keepingCentre, scale};
        target.setPosition(written_->position);
        target.setScale(scale.x, scale.y);
    }

private:
    struct Pose {
        Point position;
        Point scale{1, 1};
    };

    std::weak_ptr<Widget> widget_;
    Pose rest_;
    Pose change_;
    std::optional<Pose> written_;
};

struct Key {
    float time = 0;
    float value = 0;
    /// Of the way to this key.
    ease::Curve curve = nullptr;
};

std::string_view bareName(std::string_view file)
{
    file.remove_prefix(file.rfind('/') + 1);
    return file.substr(0, file.find('.'));
}

/// The oldest first.
std::vector<Ref<LayoutAnimation>>& installed()
{
    static std::vector<Ref<LayoutAnimation>> animations;
    return animations;
}

} // namespace

struct LayoutAnimation::Track {
    std::shared_ptr<Subject> subject;
    Property property = Property::X;
    /// At least one, by time.
    std::vector<Key> keys;

    bool read(const Value& stored)
    {
        const auto name = std::ranges::find(kPropertyNames, stored["property"].string());
        property = static_cast<Property>(name - kPropertyNames.begin());
        for (const Value& row : stored["keys"].array()) {
            const Key key{row.at(0).number(-1), row.at(1).number(), ease::named(row.at(2).string())};
            if (!key.curve || key.time < (keys.empty() ? 0 : keys.back().time) || std::abs(key.value) > kLargestValue)
                return false;
            keys.push_back(key);
        }
        return name != kPropertyNames.end() && !keys.empty();
    }

    void apply(float time) const
    {
        Widget* widget = subject->widget();
        if (!widget)
            return;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        const Key& from = next == keys.begin() ? *next : *(next - 1);
        const Key& to = next == keys.end() ? from : *next;
        const float share = &from == &to ? 0 : to.curve((time - from.time) / (to.time - from.time));
        const float value = mix(from.value, to.value, share);
        const auto colorOf = [](const Key& key) { return Color::hex(static_cast<std::uint32_t>(std::abs(key.value))); };

        switch (property) {
        case Property::Rotation: widget->setRotation(value); break;
        case Property::Opacity: widget->setOpacity(static_cast<int>(std::lround(value))); break;
        case Property::Color: widget->setColor(mix(colorOf(from), colorOf(to), share)); break;
        case Property::Visible: widget->setVisible(from.value != 0); break;
        default: subject->pose(property, value);
        }
    }
};

LayoutAnimation::LayoutAnimation() = default;
LayoutAnimation::~LayoutAnimation() = default;

bool LayoutAnimation::install(std::string_view file, const Value& animations, const std::vector<Widget*>& widgets)
{
    std::vector<std::shared_ptr<Subject>> subjects(widgets.size());
    std::vector<Ref<LayoutAnimation>> made;
    for (const Value& stored : animations.array()) {
        LayoutAnimation& animation = *made.emplace_back(makeRef<LayoutAnimation>());
        animation.file_ = bareName(file);
        animation.name_ = stored["name"].string();
        animation.loops_ = stored["loop"].boolean();
        for (const Value& storedTrack : stored["tracks"].array()) {
            const auto number = static_cast<std::size_t>(storedTrack["widget"].integer(-1));
            Track& track = animation.tracks_.emplace_back();
            if (number >= widgets.size() || !track.read(storedTrack))
                return false;
            if (!subjects[number])
                subjects[number] = std::make_shared<Subject>(*widgets[number]);
            track.subject = subjects[number];
            animation.totalTime_ = std::max(animation.totalTime_, track.keys.back().time);
        }
    }

    std::erase_if(installed(), [](const LayoutAnimation* animation) { return !animation->isAlive(); });
    installed().insert(installed().end(), made.begin(), made.end());
    return true;
}

LayoutAnimation* LayoutAnimation::search(std::string_view file, std::string_view name)
{
    const auto found = std::find_if(installed().rbegin(), installed().rend(), [&](const LayoutAnimation* animation) {
        return animation->name_ == name && animation->file_ == bareName(file) && animation->isAlive();
    });
    return found == installed().rend() ? nullptr : found->get();
}

LayoutAnimation* LayoutAnimation::find(std::string_view file, std::string_view name)
{
    LayoutAnimation* animation = search(file, name);
    if (!animation)
        reportMiss("layout animation", std::string(file) + ' ' + std::string(name));
    return animation;
}

bool LayoutAnimation::exists(std::string_view file, std::string_view name)
{
    return search(file, name) != nullptr;
}

LayoutAnimation* LayoutAnimation::play(std::string_view file, std::string_view name, std::function<void()> onEnd)
{
    LayoutAnimation* animation = find(file, name);
    if (animation)
        animation->start(std::move(onEnd));
    return animation;
}

void LayoutAnimation::start(std::function<void()> onEnd)
{
    onEnd_ = std::move(onEnd);
    playing_ = true;
    setCurrentTime(0);
    Scheduler::instance().scheduleUpdate(this, 0, [self = Ref(this)](float seconds) { self->advance(seconds); });
}

void LayoutAnimation::stop()
{
    playing_ = false;
    onEnd_ = nullptr;
    Scheduler::instance().unscheduleUpdate(this);
}

void LayoutAnimation::setCurrentTime(float seconds)
{
    time_ = seconds;
    for (const Track& track : tracks_)
        track.apply(time_);
}

bool LayoutAnimation::isAlive() const
{
    return std::ranges::any_of(tracks_, [](const Track& track) { return track.subject->widget() != nullptr; });
}

void LayoutAnimation::advance(float seconds)
{
    const auto isOnStage = [](const Track& track) {
        return track.subject->widget() && track.subject->widget()->isRunning();
    };
    if (!isAlive())
        stop();
    if (std::ranges::none_of(tracks_, isOnStage))
        return;

    const float time = time_ + seconds;
    if (loops_) {
        setCurrentTime(totalTime_ > 0 ? std::fmod(time, totalTime_) : 0);
    } else if (time + Scheduler::kRoundingAllowance < totalTime_) {
        setCurrentTime(time);
    } else {
        setCurrentTime(std::max(time, totalTime_));
        const std::function<void()> onEnd = std::move(onEnd_);
        stop();
        if (onEnd)
            onEnd();
    }
}

} // namespace engine::gui
