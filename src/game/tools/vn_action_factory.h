#pragma once

#include "engine/action/action.h"

namespace velorn {

/// Fades that several screens repeat. Each is one round; wrap it in action::forever().
class VnActionFactory {
public:
    /// In, and slowly out again.
    static engine::Ref<engine::Action> createFlicker();
    /// A wait, out, and in again.
    static engine::Ref<engine::Action> createFlashing(float delay, float fadeIn, float fadeOut);
};

} // namespace velorn
