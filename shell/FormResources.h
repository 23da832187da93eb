#pragma once
// The main form's resources compiled into the plug-in: the palette's
// pictures and the page-button glyphs, by their names below
// data/resources ("ImageList1/00-RTC.bmp", "MiscImageList/1-PageDown.bmp").
#include <cstddef>
#include <string>
#include <vector>

struct FormResource {
  const char* name;
  const unsigned char* data;
  std::size_t size;
};

// Every resource, in name order.
const std::vector<FormResource>& FormResources();

// The resources whose names start with the folder + "/", in name order.
std::vector<const FormResource*> FormResourcesIn(const std::string& folder);
