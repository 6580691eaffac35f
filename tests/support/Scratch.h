#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

// A scratch file or folder name under the test temp folder that no other test process uses:
// ctest runs tests side by side, and two checkouts may run their suites at once.
inline std::string ScratchName(const std::string& name) {
  return testing::TempDir() + name + "-" + std::to_string(::getpid());
}
