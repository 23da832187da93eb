#include "builtins/InstructionClock.h"

#include <cmath>

#include "platform/core/MessageBox.h"
#include "platform/core/Text.h"

namespace {

double g_fcy = 1.0;

}  // namespace

double GetFcy() { return g_fcy; }

bool SetFcy(double megahertz) {
  if (!std::isfinite(megahertz) || megahertz <= 0.0) {
    ShowMessageBox(MessageKind::Warning,
                   Format("Instruction cycle frequency %g MHz cannot be used.\nKeeping %g MHz.", megahertz, g_fcy),
                   "Warning");
    return false;
  }
  g_fcy = megahertz;
  return true;
}

double GetTcy() { return 1.0 / g_fcy; }
