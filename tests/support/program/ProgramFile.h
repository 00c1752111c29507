#pragma once
// The running test program's own file as the system names it, found through the system itself
// (not through the runtime under test); empty when the system cannot say.

#include <filesystem>

namespace test_support {

std::filesystem::path ProgramFile();

}  // namespace test_support
