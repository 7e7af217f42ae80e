#pragma once

#include "engine/base/object.h"

namespace velorn {

/// Base of whatever owns a model and a view.
class VnController : public engine::Object {};

} // namespace velorn
