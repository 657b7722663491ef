// Form models: windows and their controls as plain data with attached handlers. The Qt
// renderer in platform/qt draws them; tests drive them headless through user_actions.h.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/form_instance.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout_seams.h"
#include "platform/forms/user_actions.h"
#include "platform/forms/vb_constants.h"
