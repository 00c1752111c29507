#pragma once
// The loaded window and small forms of every backend's runtime tests, with the Qt widget-test
// helpers for the Qt backend's own.

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "tests/platform/runtime/LoadedWindow.h"
#include "tests/support/runtime/RuntimeTestSupport.h"
