#pragma once
// A file name in the test temporary folder that belongs to this test process:
// ctest runs every test in a process of its own and many at once, and two
// builds' suites may run side by side, so a fixed name would be shared.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

inline std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "px" + std::to_string(::getpid()) + "_" + name;
}
