/*
 * Rotates a label through a list of texts on a scheduler timer that starts in the constructor and
 * stops in the destructor, so the object's lifetime controls the rotation.
 */
#include "game/scene/base/social/vn_label_composition.h"

#include "engine/scene/scheduler.h"
#include "game/ui/widgets.h"

namespace velorn {
namespace {

constexpr std::string_view kTimer = "labelComposition";

} // namespace

engine::Ref<VnLabelComposition> VnLabelComposition::create(engine::gui::Widget* label, std::vector<std::string> texts)
{
    return engine::makeRef<VnLabelComposition>(label, std::move(texts));
}

VnLabelComposition::VnLabelComposition(engine::gui::Widget* label, std::vector<std::string> texts)
    : label_(label), texts_(std::move(texts))
{
    if (!texts_.empty())
        setText(label_, {}, texts_.front());
    engine::Scheduler::instance().schedule(this, kTimer, kInterval, [this](float seconds) { update(seconds); });
}

VnLabelComposition::~VnLabelComposition()
{
    // The timer's callback holds a plain pointer to this object and must not outlive it.
    engine::Scheduler::instance().unschedule(this, kTimer);
}

void VnLabelComposition::update(float /*seconds*/)
{
    // An empty list would make the remainder below divide by zero.
    if (texts_.empty())
        return;
    // With three texts the index runs 0, 1, 2, 0.
    index_ = (index_ + 1) % texts_.size();
    setText(label_, {}, texts_[index_]);
}

} // namespace velorn
