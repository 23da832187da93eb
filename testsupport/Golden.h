#pragma once
// Golden files for generated text: the text is compared byte for byte with
// the file; with PX_UPDATE_GOLDEN set the file is rewritten instead (review
// the difference like code).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "testsupport/FileText.h"

namespace golden {

// path: the golden file's path below the source folder, e.g. "reports/testdata/x.txt".
inline void ExpectGolden(const std::string& text, const std::string& path) {
  const std::string full = std::string(PX_SOURCE_DIR) + "/" + path;
  if (std::getenv("PX_UPDATE_GOLDEN")) std::ofstream(full, std::ios::binary) << text;
  std::ifstream in(full, std::ios::binary);
  ASSERT_TRUE(in) << "no golden file " << full;
  EXPECT_EQ(text, ReadWholeFile(full)) << "differs from golden file " << full;
}

}  // namespace golden
