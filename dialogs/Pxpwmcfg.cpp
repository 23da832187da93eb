#include "dialogs/Pxpwmcfg.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

using enum LayoutKind;
using enum LayoutColumn;

constexpr const char* kPages = "PageControl1";

// A control of an output pair's page: its Name after "motorPwm" + n.
struct PairControl {
  const char* suffix;
  LayoutKind kind;
  const char* caption;
  const char* units;
};

// In the page's layout order.
const PairControl kPairControls[] = {
    {"HiPinConfig", Combo, "High Side:", ""},
    {"LoPinConfig", Combo, "Low Side:", ""},
    {"PinPairConfig", Combo, "Pin Pair:", ""},
    {"DesiredDuty", Edit, "Desired Duty:", "(%)"},
    {"DutyError", ReadOnlyEdit, "Duty Error:", "(%)"},
    {"DeadTimeGoingActive", Combo, "Active Dead Time:", ""},
    {"DeadTimeGoingInactive", Combo, "Inactive Dead Time:", ""},
    {"HiOverride", Combo, "High Side Override:", ""},
    {"LoOverride", Combo, "Low Side Override:", ""},
};
const PairControl kFaultControls[2][3] = {
    {{"FaultAEnable", Check, "Enable Fault A", ""},
     {"FaultAPinHiState", Combo, "High Side Fault A State:", ""},
     {"FaultAPinLoState", Combo, "Low Side Fault A State:", ""}},
    {{"FaultBEnable", Check, "Enable Fault B", ""},
     {"FaultBPinHiState", Combo, "High Side Fault B State:", ""},
     {"FaultBPinLoState", Combo, "Low Side Fault B State:", ""}},
};

const char* const kFaultOrder[] = {"FaultAEnable",     "FaultAPinHiState", "FaultAPinLoState",
                                   "FaultBEnable",     "FaultBPinHiState", "FaultBPinLoState"};
// The binding order of the pairs' pages: pairs 1, 2, and 3 and 4; "" stands
// for the six fault controls.
const std::vector<const char*> kPairOrders[] = {
    {"HiPinConfig", "LoPinConfig", "PinPairConfig", "DesiredDuty", "DutyError", "", "DeadTimeGoingActive",
     "DeadTimeGoingInactive", "HiOverride", "LoOverride"},
    {"HiPinConfig", "LoPinConfig", "PinPairConfig", "DesiredDuty", "DutyError", "DeadTimeGoingInactive",
     "DeadTimeGoingActive", "HiOverride", "LoOverride", ""},
    {"DutyError", "DesiredDuty", "PinPairConfig", "LoPinConfig", "HiPinConfig", "DeadTimeGoingActive",
     "DeadTimeGoingInactive", "HiOverride", "LoOverride", ""},
};

// The pages after the pairs' and their controls, in layout and binding
// order.
struct FixedPage {
  const char* name;
  const char* caption;
  std::vector<LayoutEntry> controls;
};

std::vector<FixedPage> FixedPages() {
  auto c = [](LayoutKind kind, const char* name, const char* caption, int row) {
    return Bound(kind, name, caption, "", row);
  };
  return {
      {"motorPwmTimeBase",
       "Time Base",
       {c(Combo, "motorPwmTimeBaseMode", "Timer Base Mode:", 0), c(Combo, "timebasePwmICPrescale", "Prescale:", 1),
        c(Edit, "motorPwmDesiredPeriod", "Desired Period:", 2).Units("(ms)"),
        c(ReadOnlyEdit, "motorPeriodError", "Period Error:", 3).Units("(%)"),
        c(Combo, "motorCountUpDnDirection", "Count Direction:", 4), c(Combo, "idleMode", "Idle Mode:", 5),
        c(Check, "enableOnStartUp", "Enable on Startup", 6),
        c(Check, "syncOverridesToPwmPeriod", "Sync PWM Override to PWM Period", 7),
        c(Check, "pwmUpdateEnable", "PWM Update Enabled", 8),
        c(Check, "enableMotorPwmInterrupt", "Enable Interrupt on Startup", 9),
        c(Combo, "motorPwmInterruptPriority", "Interrupt Priority:", 10),
        c(Combo, "motorPwmInterruptPostscaler", "Timebase Post Scaler:", 11)}},
      {"motorPwmDeadTimes",
       "Dead Times",
       {c(Combo, "deadTimeAPrescale", "Dead Time A Prescale:", 0),
        c(Edit, "desiredDeadTimeA", "Desired Dead Time A:", 1).Units("(ms)"),
        c(ReadOnlyEdit, "deadTimeAError", "Dead Time A Error:", 2).Units("(%)"),
        c(Combo, "deadTimeBPrescale", "Dead Time B Prescale:", 3),
        c(Edit, "desiredDeadTimeB", "Desired Dead Time B:", 4).Units("(ms)"),
        c(ReadOnlyEdit, "deadTimeBError", "Dead Time B Error:", 5).Units("(%)")}},
      {"motorPwmSpecialEvent",
       "Special Event",
       {c(Edit, "specialEventTriggerPoint", "Trigger Count:", 0),
        c(Combo, "motorPwmSpecialEventPostscaler", "Postscaler:", 1),
        c(Combo, "motorPwmSpecialEventUpDn", "Count Duration:", 2)}},
      {"motorPinConfig",
       "Pin State",
       {c(Combo, "motorPwmPortPinReset", "Pin Operation on Reset:", 0),
        c(Combo, "motorPwmHiPinPolarity", "High Pin Polarity:", 1),
        c(Combo, "motorPwmLoPinPolarity", "Low Pin Polarity:", 2)}},
      {"motorPwmFaultModes",
       "Fault Modes",
       {c(Combo, "motorPwmFaultAMode", "Fault A Mode:", 0), c(Combo, "motorPwmFaultBMode", "Fault B Mode:", 1)}},
  };
}

// The layout and, per page Name, the Names its controls bind in. The
// pairs' Names are made here, so the texts are kept with the layout.
struct PwmLayout {
  std::deque<std::string> texts;
  std::vector<LayoutEntry> entries;
  std::vector<std::pair<std::string, std::vector<std::string>>> bindOrders;

  const char* Keep(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }

  PwmLayout() {
    entries.push_back(Pages(kPages, "", 0));
    for (int n = 1; n <= 4; ++n) {
      const std::string prefix = "motorPwm" + std::to_string(n);
      const char* page = Keep(prefix);
      entries.push_back(Page(page, Keep("PWM " + std::to_string(n)), kPages));
      int row = 0;
      for (const PairControl& c : kPairControls)
        entries.push_back(Bound(c.kind, Keep(prefix + c.suffix), c.caption, page, row++).Units(c.units));
      for (int f = 0; f < 2; ++f) {
        const char* group = Keep(prefix + (f == 0 ? "FaultAGrp" : "FaultBGrp"));
        entries.push_back(Group(group, f == 0 ? " Fault A " : " Fault B ", row, page).At(f == 0 ? Left : Right));
        int inner = 0;
        for (const PairControl& c : kFaultControls[f])
          entries.push_back(Bound(c.kind, Keep(prefix + c.suffix), c.caption, group, inner++));
      }
      std::vector<std::string> order;
      for (const char* suffix : kPairOrders[n == 1 ? 0 : n == 2 ? 1 : 2]) {
        if (*suffix) order.push_back(prefix + suffix);
        else
          for (const char* fault : kFaultOrder) order.push_back(prefix + fault);
      }
      bindOrders.emplace_back(prefix, std::move(order));
    }
    for (const FixedPage& fixed : FixedPages()) {
      const char* page = Keep(fixed.name);
      entries.push_back(Page(page, Keep(fixed.caption), kPages));
      std::vector<std::string> order;
      for (LayoutEntry e : fixed.controls) {
        e.parent = page;
        entries.push_back(e);
        order.push_back(e.name);
      }
      bindOrders.emplace_back(fixed.name, std::move(order));
    }
  }
};

const PwmLayout& Layout() {
  static const PwmLayout layout;
  return layout;
}

const DialogSpec& Spec() {
  static const DialogSpec spec{"PWMCfgForm", "PWM Configuration", InstanceRule::Fixed, "PWM", "PWM",
                               kInvalidFeatureMessage, 4, Layout().entries, LayoutMetrics{660, 160, 180}};
  return spec;
}

}  // namespace

TPWMCfgForm::TPWMCfgForm(TComponent* owner, PlacedPeripheral* node) : TConfigDialog(owner, node, Spec()) {
  PageControl1 = Find<TPageControl>(kPages);
  if (!Instance()) return;
  for (int p = 0; p < PageControl1->PageCount(); ++p) {
    const std::string& page = PageControl1->Pages(p)->Name;
    for (const auto& [name, order] : Layout().bindOrders)
      if (name == page)
        for (const std::string& control : order) Bind(control.c_str());
  }
}
