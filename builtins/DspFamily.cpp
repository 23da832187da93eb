#include "builtins/DspFamily.h"

#include "model/DeviceFamily.h"
#include "model/Repository.h"

namespace {

bool g_dspFamily = false;

}  // namespace

bool IsDspFamily() { return g_dspFamily; }
void SetDspFamily(bool dsp) { g_dspFamily = dsp; }
void SetDspFamilyOf(Repository& repository) { SetDspFamily(IsDspDevice(repository.GetDeviceInfo().GetName())); }
