#include "builtins/DspFamily.h"

namespace {

bool g_dspFamily = false;

}  // namespace

bool IsDspFamily() { return g_dspFamily; }
void SetDspFamily(bool dsp) { g_dspFamily = dsp; }
