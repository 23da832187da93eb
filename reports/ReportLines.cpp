#include "reports/ReportLines.h"

#include <utility>

namespace {

constexpr int kRegisterBits = 16;

// Bits a register's claims set, position by position: -1 unclaimed, else 0 or 1.
void ClaimedBits(const RegisterResource& reg, int (&bits)[kRegisterBits]) {
  for (int& bit : bits) bit = -1;
  // Claims visited in list order, so the later one decides an overlap.
  for (const RegisterClaimant* claim : reg.GetClaimants())
    for (std::uint32_t i = 0; i < kRegisterBits; ++i)
      if (claim->GetMask().Get(i)) bits[i] = claim->GetValue().Get(i);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDigitIn(char c, int base) {
  if (base == 16) return (c >= '0' && c <= '9') || (Lower(c) >= 'a' && Lower(c) <= 'f');
  return c >= '0' && c < static_cast<char>('0' + base);
}

int DigitValue(char c) { return c <= '9' ? c - '0' : Lower(c) - 'a' + 10; }

bool IsBuiltInName(const AnsiString& name) { return name.compare(0, 4, "<PX>") == 0; }

AnsiString OwnerName(const Claimant* claim) {
  const FeatureInstance* owner = claim->GetOwner();
  return owner ? owner->GetName() : AnsiString();
}

AnsiString UnsignedText(std::int32_t number) { return IntToAnsiString(static_cast<std::uint32_t>(number)); }

AnsiString OrElse(const AnsiString& text, const char* fallback) { return text.empty() ? AnsiString(fallback) : text; }

// The text a setup line shows for a setting's value.
AnsiString SettingValueText(const UserControl& setting) {
  const UserAction* current = setting.CurrentValue();
  if (setting.GetType() == UserControl::TypeEdit) {
    const auto* edit = dynamic_cast<const UserControlEdit*>(&setting);
    return edit ? edit->GetText() : AnsiString();
  }
  if (setting.GetType() == UserControl::TypeCheckBox) return current ? current->GetName() : AnsiString();
  const AnsiString text = current ? current->GetText() : AnsiString();
  return text.empty() ? "<no caption> " + setting.GetName() : text;
}

// A device configuration register: its description line, one line per bit
// field with the field's claimed bits, then two empty lines.
void AddConfigurationRegister(const RegisterResource& reg, ReportLines& lines) {
  const RegisterInfo& info = reg.GetRegisterInfo();
  lines.push_back(info.GetName() + " (" + info.GetAddress() + "): " + info.GetDescription());
  for (const BitField* field : info.GetBitFields()) {
    const std::uint32_t low = field->GetLowestBit(), high = field->GetHighestBit();
    AnsiString line = "    " + field->GetName();
    if (high > low) line += "<" + IntToAnsiString(high - low) + ":0>";
    line += ": ";
    line += field->GetDescription();
    line += ": ";
    for (std::uint32_t bit = high + 1; bit-- > low;) line += reg.GetValueBits().Get(bit) ? '1' : '0';
    lines.push_back(line);
  }
  lines.push_back("");
  lines.push_back("");
}

}  // namespace

AnsiString FormatRegisterValue(const RegisterResource& reg) {
  int bits[kRegisterBits];
  ClaimedBits(reg, bits);
  AnsiString text = "0x";
  for (int digit = 3; digit >= 0; --digit) {
    int value = 0;
    bool claimed = false;
    for (int i = 3; i >= 0; --i) {
      const int bit = bits[4 * digit + i];
      claimed = claimed || bit >= 0;
      value = value * 2 + (bit > 0 ? 1 : 0);
    }
    text += claimed ? "0123456789ABCDEF"[value] : '?';
  }
  text += ", ";
  for (int i = kRegisterBits - 1; i >= 0; --i) {
    text += bits[i] < 0 ? 'u' : static_cast<char>('0' + bits[i]);
    if (i == 12 || i == 8 || i == 4) text += '|';
  }
  return text;
}

std::uint32_t RegisterAddress(std::string_view text) {
  text = TrimView(text);
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && Lower(text[1]) == 'x') {
    base = 16;
    text.remove_prefix(2);
  } else if (text.size() > 1 && text[0] == '0') {
    base = 8;
  }
  if (text.empty()) return 0;
  std::uint64_t value = 0;
  for (char c : text) {
    if (!IsDigitIn(c, base)) return 0;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(DigitValue(c));
    if (value > 0xFFFFFFFFu) return 0;
  }
  return static_cast<std::uint32_t>(value);
}

bool FormatSfrLine(const RegisterResource& reg, AnsiString& line, bool byName) {
  const RegisterInfo& info = reg.GetRegisterInfo();
  const std::uint32_t address = RegisterAddress(info.GetAddress());
  if (address == 0) return false;
  line = byName ? info.GetName() + ", " + info.GetAddress() + ", "
                : Format("0x%04x", address) + ", " + info.GetName() + ", ";
  line += FormatRegisterValue(reg) + " (" + info.GetGroup() + ")";
  return true;
}

void AddInstanceSetup(const FeatureInstance& instance, ReportLines& lines) {
  lines.push_back(instance.GetName());
  for (const UserControl* setting : instance.GetUserControls()) {
    if (!setting->IsEnabled() || !setting->IsVisible()) continue;
    const AnsiString caption =
        setting->GetCaption().empty() ? "<no caption> " + setting->GetName() : setting->GetCaption();
    lines.push_back("    " + caption + ":  " + SettingValueText(*setting));
  }
}

int CompareNames(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(Lower(a[i])), y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<const RegisterResource*> SortedRegisters(const Repository& repository, bool byName) {
  std::vector<const RegisterResource*> regs;
  if (const ResourceList<RegisterResource>* list = repository.GetRegisters())
    regs.assign(list->begin(), list->end());
  auto before = [byName](const RegisterResource* a, const RegisterResource* b) {
    const RegisterInfo &x = a->GetRegisterInfo(), &y = b->GetRegisterInfo();
    return byName ? CompareNames(x.GetName(), y.GetName()) < 0
                  : RegisterAddress(x.GetAddress()) < RegisterAddress(y.GetAddress());
  };
  for (std::size_t i = 0; i < regs.size(); ++i)
    for (std::size_t j = i + 1; j < regs.size(); ++j)
      if (before(regs[j], regs[i])) std::swap(regs[i], regs[j]);
  return regs;
}

ReportLines PinsReportLines(const Repository& repository) {
  ReportLines lines = {"Pin, Pin Name, Pin Assignment", "---, --------, --------------"};
  if (!repository.GetPins()) return lines;
  for (const PinResource* pin : *repository.GetPins()) {
    if (pin->GetClaimants().IsEmpty()) continue;
    AnsiString line = UnsignedText(pin->GetPinInfo().GetPinNumber()) + ", " + pin->GetPinInfo().GetName() + ", ";
    for (const PinClaimant* claim : pin->GetClaimants()) line += OwnerName(claim) + "-" + claim->GetPinName() + "  ";
    lines.push_back(line);
  }
  return lines;
}

ReportLines SfrReportLines(const Repository& repository, bool byName) {
  ReportLines lines;
  if (byName)
    lines = {"Reg Name, Reg Address, Hex, Binary, (Group)", "--------, -----------, ---, ------, -------"};
  else
    lines = {"Reg Address, Reg Name, Hex, Binary, (Group)", "-----------, --------, ---, ------, -------"};
  for (const RegisterResource* reg : SortedRegisters(repository, byName)) {
    AnsiString line;
    if (FormatSfrLine(*reg, line, byName)) lines.push_back(line);
  }
  return lines;
}

ReportLines InterruptsReportLines(const Repository& repository) {
  ReportLines lines = {"ISR Address, ISR Name, Symbolic Name, Features bound to Interrupt",
                       "-----------, --------, -------------, ---------------------------"};
  if (!repository.GetInterrupts()) return lines;
  for (const InterruptResource* interrupt : *repository.GetInterrupts()) {
    const InterruptInfo& info = interrupt->GetInterruptInfo();
    AnsiString line = OrElse(info.GetISRHandler().address, "<ISR ADDR NOT SET>") + ", " +
                      OrElse(info.GetISRHandler().symbol, "<ISR NAME NOT SET>") + ", " +
                      OrElse(info.GetName(), "<INT NAME NOT SET>") + ", ";
    const BitField* enable = repository.FindBitField(info.GetEnableBitName());
    const RegisterResource* reg = enable ? enable->GetRegister() : nullptr;
    if (!reg || reg->GetClaimants().IsEmpty()) continue;
    for (const RegisterClaimant* claim : reg->GetClaimants())
      if (claim->GetMask() == enable->GetMask()) line += OwnerName(claim) + "  ";
    lines.push_back(line);
  }
  return lines;
}

ReportLines SetupReportLines(const Repository& repository) {
  ReportLines lines;
  if (const FeatureInstances* instances = repository.GetFeatureInstances()) {
    for (const FeatureInstance* instance : instances->GetInstances()) {
      if (!instance || !instance->IsAttached() || IsBuiltInName(instance->GetName())) continue;
      AddInstanceSetup(*instance, lines);
      lines.push_back("");
      lines.push_back("");
    }
  }
  if (const ResourceList<RegisterResource>* regs = repository.GetRegisters())
    for (const RegisterResource* reg : *regs)
      if (reg->GetRegisterInfo().GetGroup() == "DCR") AddConfigurationRegister(*reg, lines);
  return lines;
}
