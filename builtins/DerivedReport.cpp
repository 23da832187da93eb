#include "builtins/DerivedReport.h"

#include "builtins/Dependencies.h"
#include "model/Constraints.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"

namespace {

// The settings into which calculators and dependencies write their results.
const char* const kDisplaySettings[] = {
    "baudRateError",      "timerFrequency",     "motorPeriodError",   "motorPwm1DutyError", "motorPwm2DutyError",
    "motorPwm3DutyError", "motorPwm4DutyError", "deadTimeAError",     "deadTimeBError",     "dutyError",
    "conversionPeriod",   "samplePeriodError",
};

// A claim whose value is computed rather than fixed.
bool IsCalculated(const ClaimRegister& claim) {
  return dynamic_cast<const AbsoluteRegisterConfigSource*>(claim.GetValueSource()) == nullptr;
}

// The lines of one instance: its calculated claims (computed now), the
// rates its dependencies show, then its display settings.
AnsiString InstanceLines(FeatureInstance& instance) {
  AnsiString lines;
  for (UserControl* setting : instance.GetUserControls()) {
    UserAction* value = setting->CurrentValue();
    if (!value) continue;
    for (FeatureConstraint* constraint : value->GetConstraints()) {
      if (auto* claim = dynamic_cast<ClaimRegister*>(constraint); claim && IsCalculated(*claim)) {
        const std::uint32_t v = claim->GetValueSource()->GetValue(setting);
        lines += "    " + setting->GetName() + " -> " + ExpandResourceName(claim->GetNameSource()->GetName(), setting) +
                 " = " + IntToAnsiString(v) + Format(" (0x%X, ", v) + claim->GetValueSource()->Describe() + ")\n";
      } else if (dynamic_cast<CalcCANDependancy*>(constraint) || dynamic_cast<CalcSPIDependancy*>(constraint)) {
        // These only write the rate into the setting itself.
        constraint->Apply(setting);
        if (auto* edit = dynamic_cast<UserControlEdit*>(setting))
          lines += "    " + setting->GetName() + " = " + edit->GetText() + " (" + constraint->Describe() + ")\n";
      }
    }
  }
  for (const char* name : kDisplaySettings)
    if (auto* edit = dynamic_cast<UserControlEdit*>(instance.FindUserControl(name)))
      lines += "    " + AnsiString(name) + " = " + edit->GetText() + "\n";
  return lines;
}

}  // namespace

AnsiString RenderDerivedReport(Repository& repository) {
  const bool modified = repository.IsModified();
  RecordingMessageSink messages;
  AnsiString out = "Derived values:\n";
  if (FeatureInstances* instances = repository.GetFeatureInstances()) {
    for (FeatureInstance* instance : instances->GetInstances()) {
      const AnsiString lines = InstanceLines(*instance);
      if (!lines.empty()) out += "  " + instance->GetName() + "\n" + lines;
    }
  }
  out += "Messages while deriving: " + IntToAnsiString(static_cast<long long>(messages.Messages().size())) + "\n";
  for (const MessageRecord& message : messages.Messages()) {
    // Continuation lines go under the first line of the message.
    AnsiString text = message.text;
    for (std::size_t at = text.find('\n'); at != AnsiString::npos; at = text.find('\n', at + 1)) text.insert(at + 1, "    ");
    out += "  [" + message.caption + "] " + text + "\n";
  }
  repository.SetModified(modified);
  return out;
}
