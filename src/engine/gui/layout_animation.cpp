/*
 * Plays stored timelines on the widgets of a layout. install() turns them into animations and adds
 * these to one global list, which the lookups search by file and name. While one plays, the
 * scheduler calls advance(), and setCurrentTime() applies each track to its subject. Widgets are
 * held weakly, so an animation may outlast them; those with no widget left are dropped from the
 * list at the next install().
 */
#include "engine/gui/layout_animation.h"

#include "engine/base/diagnostics.h"
#include "engine/base/value.h"
#include "engine/gui/widget.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace engine::gui {
namespace {

using Property = Track::Property;

// Cuts the folders and everything from the first dot on: "ui/shop.v2.json" becomes "shop". Without
// a slash, rfind() gives npos, and adding 1 wraps to 0, so nothing is removed in front.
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

/// A widget as all the animations of its layout share it. They move and scale it from its resting place and scale,
/// which are whatever anybody else set last.
class LayoutAnimation::Subject {
public:
    explicit Subject(Widget& widget) : widget_(widget.weak()) {}

    Widget* widget() const { return widget_.lock().get(); }

    void apply(const Track& track, float time)
    {
        Widget* target = widget();
        if (!target)
            return;
        switch (track.property) {
        case Property::Rotation: target->setRotation(track.numberAt(time)); break;
        case Property::Opacity: target->setOpacity(static_cast<int>(std::lround(track.numberAt(time)))); break;
        case Property::Color: target->setColor(track.colorAt(time)); break;
        case Property::Visible: target->setVisible(track.flagAt(time)); break;
        default: pose(*target, track.property, track.numberAt(time));
        }
    }

private:
    struct Pose {
        Point position;
        Point scale{1, 1};
    };

    void pose(Widget& target, Property property, float value)
    {
        // A position or scale that differs from the one last written here was set by somebody
        // else, and becomes the new resting one. On the first call there is nothing written, so
        // the widget's present pose is taken.
        if (!written_ || written_->position != target.position())
            rest_.position = target.position();
        if (const Point scale{target.scaleX(), target.scaleY()}; !written_ || written_->scale != scale)
            rest_.scale = scale;

        // Only one number changes per call; the others keep what earlier tracks wrote, so an X
        // track does not undo a Y track.
        const bool alongX = property == Property::X || property == Property::ScaleX;
        Point& pair = property == Property::X || property == Property::Y ? change_.position : change_.scale;
        (alongX ? pair.x : pair.y) = value;

        const Point scale{rest_.scale.x * change_.scale.x, rest_.scale.y * change_.scale.y};
        // Scaling works about the anchor, so the position is shifted to keep the centre still. A
        // widget 100 wide with its anchor at 0, going from scale 1 to 2, moves by 0.5 * 100 * (1 -
        // 2) = -50.
        const Point toCentre = kCentreAnchor - target.anchor();
        const Point keepingCentre{toCentre.x * target.size().width * (rest_.scale.x - scale.x),
                                  toCentre.y * target.size().height * (rest_.scale.y - scale.y)};
        written_ = {rest_.position + change_.position + keepingCentre, scale};
        target.setPosition(written_->position);
        target.setScale(scale.x, scale.y);
    }

    std::weak_ptr<Widget> widget_;
    Pose rest_;
    Pose change_;
    std::optional<Pose> written_;
};

LayoutAnimation::LayoutAnimation() = default;
LayoutAnimation::~LayoutAnimation() = default;

bool LayoutAnimation::install(std::string_view file, const Value& animations, const std::vector<Widget*>& widgets)
{
    // Keyed by widget index, so that all tracks of this call that move the same widget share one
    // resting pose.
    std::map<std::size_t, std::shared_ptr<Subject>> subjects;
    std::vector<Ref<LayoutAnimation>> made;
    for (const Value& stored : animations.array()) {
        std::optional<Timeline> timeline = Timeline::read(stored, widgets.size());
        // The global list is touched only after every timeline has been read, so a failure
        // installs none of them.
        if (!timeline)
            return false;
        LayoutAnimation& animation = *made.emplace_back(makeRef<LayoutAnimation>());
        animation.file_ = bareName(file);
        animation.timeline_ = std::move(*timeline);
        for (const Track& track : animation.timeline_.tracks) {
            std::shared_ptr<Subject>& subject = subjects[track.subject];
            if (!subject)
                subject = std::make_shared<Subject>(*widgets[track.subject]);
            // Added once per track, even for a repeated subject: setCurrentTime() relies on
            // subject i belonging to track i.
            animation.subjects_.push_back(subject);
        }
    }

    std::erase_if(installed(), [](const LayoutAnimation* animation) { return !animation->isAlive(); });
    installed().insert(installed().end(), made.begin(), made.end());
    return true;
}

LayoutAnimation* LayoutAnimation::search(std::string_view file, std::string_view name)
{
    // Searches from the newest, so a layout that was loaded again hides its older copy of the same
    // name.
    const auto found = std::find_if(installed().rbegin(), installed().rend(), [&](const LayoutAnimation* animation) {
        return animation->timeline_.name == name && animation->file_ == bareName(file) && animation->isAlive();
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
    // The callback holds a reference, which keeps a playing animation alive even after it has left
    // the list.
    Scheduler::instance().scheduleUpdate(this, 0, [self = Ref(this)](float seconds) { self->advance(seconds); });
}

// Drops the end callback without calling it and leaves the widgets as they are.
void LayoutAnimation::stop()
{
    playing_ = false;
    onEnd_ = nullptr;
    Scheduler::instance().unscheduleUpdate(this);
}

void LayoutAnimation::setCurrentTime(float seconds)
{
    time_ = seconds;
    for (std::size_t i = 0; i < subjects_.size(); ++i)
        subjects_[i]->apply(timeline_.tracks[i], time_);
}

bool LayoutAnimation::isAlive() const
{
    return std::ranges::any_of(subjects_, [](const auto& subject) { return subject->widget() != nullptr; });
}

void LayoutAnimation::advance(float seconds)
{
    const auto isOnStage = [](const auto& subject) { return subject->widget() && subject->widget()->isRunning(); };
    if (!isAlive())
        stop();
    // Time stands still while none of the widgets is running, and goes on from the same point
    // later. This also returns when all of them are gone.
    if (std::ranges::none_of(subjects_, isOnStage))
        return;

    const float time = time_ + seconds;
    if (timeline_.loops) {
        // The excess carries over: in a loop of 2 seconds, 2.2 becomes 0.2. A length of 0 would
        // make fmod() give NaN.
        setCurrentTime(totalTime() > 0 ? std::fmod(time, totalTime()) : 0);
    } else if (time + Scheduler::kRoundingAllowance < totalTime()) {
        setCurrentTime(time);
    } else {
        // The end may be reached slightly early within the allowance; max() still applies the
        // final values.
        setCurrentTime(std::max(time, totalTime()));
        // Taken out first because stop() clears it, and called last so that it can start the
        // animation again without being stopped here.
        const std::function<void()> onEnd = std::move(onEnd_);
        stop();
        if (onEnd)
            onEnd();
    }
}

} // namespace engine::gui
