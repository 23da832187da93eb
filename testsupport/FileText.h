#pragma once
// The whole of a file's bytes as text, empty when it cannot be read: what
// the tests compare written files and golden files by.
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
