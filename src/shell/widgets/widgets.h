#pragma once

// The whole kit, for a file that lays out a screen. See docs/widgets.md.
#include "engine/draw/sprite.h"
#include "shell/widgets/button.h"
#include "shell/widgets/caption.h"
#include "shell/widgets/depth.h"
#include "shell/widgets/gauges.h"
#include "shell/widgets/hud.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/pop_up.h"
#include "shell/widgets/theme.h"
