#include "shell/FormResources.h"

std::vector<const FormResource*> FormResourcesIn(const std::string& folder) {
  std::vector<const FormResource*> found;
  const std::string prefix = folder + "/";
  for (const FormResource& r : FormResources())
    if (std::string(r.name).rfind(prefix, 0) == 0) found.push_back(&r);
  return found;
}
