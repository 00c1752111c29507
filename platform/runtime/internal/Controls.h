#pragma once
// The makers of the Qt backend's controls (ControlMakers.h): each builds the control's widget (if
// it has one) inside `context.parent` with the settings of its form row and binds its events to the
// window.

#include "platform/runtime/internal/ControlBase.h"
#include "platform/runtime/internal/ControlMakers.h"
