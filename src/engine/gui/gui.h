#pragma once

// Every kind of widget, for code that fills whole layouts.

#include "engine/gui/atlas_label.h"
#include "engine/gui/bitmap_label.h"
#include "engine/gui/button.h"
#include "engine/gui/image_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_animation.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/gui/loading_bar.h"
#include "engine/gui/page_view.h"
#include "engine/gui/root.h"
#include "engine/gui/slider.h"
#include "engine/gui/text_field.h"
