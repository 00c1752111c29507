// Test entry point of the Windows test programs: every GoogleTest case of the program. The cases
// built for Windows need no window runtime, so none is started here.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
