#pragma once

#include "engine/base/object.h"

namespace velorn {

/// Base of the views that are not scenes.
class VnView : public engine::Object {};

} // namespace velorn
