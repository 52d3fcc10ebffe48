// Everything that a screen's source file needs to bind and drive its widgets.
#pragma once

#include "engine/scene/component_fields.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sparkles.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
