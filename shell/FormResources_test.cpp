#include "shell/FormResources.h"

#include <gtest/gtest.h>

#include "platform/canvas/Canvas.h"

TEST(FormResources, ThePalettePicturesAndPageGlyphsAreCompiledIn) {
  const struct {
    const char* folder;
    size_t count;
    int size;
    const char* first;
  } cases[] = {{"ImageList1", 19, 32, "ImageList1/00-RTC.bmp"}, {"MiscImageList", 2, 10, "MiscImageList/0-PageUp.bmp"}};
  for (const auto& c : cases) {
    const auto resources = FormResourcesIn(c.folder);
    ASSERT_EQ(resources.size(), c.count) << c.folder;
    EXPECT_STREQ(resources[0]->name, c.first);
    for (const FormResource* r : resources) {
      TBitmap picture;
      ASSERT_TRUE(picture.LoadFromMemory(r->data, r->size)) << r->name;
      EXPECT_EQ(picture.Width(), c.size) << r->name;
      EXPECT_EQ(picture.Height(), c.size) << r->name;
    }
  }
  EXPECT_TRUE(FormResourcesIn("Image").empty());  // a folder, not a prefix of a name
}
