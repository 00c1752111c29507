#pragma once
// The fixture of the cases that run once for each splash frame (its number, 1 to 35). The files'
// cases and the pictures' cases are in two sources and share it; SplashFrames.cpp instantiates
// them all.

#include <gtest/gtest.h>

namespace assets_test {

class SplashFrame : public ::testing::TestWithParam<int> {};

}  // namespace assets_test
