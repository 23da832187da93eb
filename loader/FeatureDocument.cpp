#include <cctype>
#include <charconv>
#include <memory>

#include "loader/LoadSupport.h"
#include "loader/XMLContainer.h"
#include "model/Constraints.h"
#include "model/Repository.h"

using pxloader::DocumentReader;

namespace {

// The largest "range" of a setting or of its values: the copies and the
// generated values multiply, so a larger one is a fault of the document.
constexpr std::int64_t kMaxRange = 255;
// The most values one feature document may make: the ranges multiply what
// the text holds, so a small document could otherwise exhaust memory.
constexpr std::int64_t kMaxValues = 65536;

const char* const kIndexControl = "%indexControl%";
const char* const kIndex = "%index%";

enum class SettingKind { None, Enumeration, Edit };

struct SettingType {
  SettingKind kind = SettingKind::None;
  std::uint8_t code = 0;
  bool editable = false;
  bool visible = false;
};

SettingType TypeOf(const AnsiString& type) {
  if (type == "applyButton") return {SettingKind::Enumeration, UserControl::TypeNoControl, false, false};
  if (type == "CB") return {SettingKind::Enumeration, UserControl::TypeComboBox, true, true};
  if (type == "BoxCK" || type == "CK") return {SettingKind::Enumeration, UserControl::TypeCheckBox, true, true};
  if (type == "TB") return {SettingKind::Edit, UserControl::TypeEdit, true, true};
  if (type == "general") return {SettingKind::Edit, UserControl::TypeEdit, false, true};
  return {};
}

// Replaces a placeholder only where the text holds it, trimming the result.
void ReplaceIfPresent(AnsiString& text, const char* token, std::int32_t number) {
  if (text.find(token) == AnsiString::npos) return;
  text = TXMLContainer::ReplaceIndexToken(text, token, number);
  pxloader::TrimInPlace(text);
}

// A register claim's constant written in base 2 by the C library's rules:
// leading blanks and a sign, digits up to the first that is not 0 or 1, no
// digit gives 0. None when it overflows the signed 32-bit range. Read here
// rather than by strtol, whose newer versions also take a "0b" prefix.
std::optional<std::int32_t> ReadBase2(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t value = 0;
  for (; i < text.size() && (text[i] == '0' || text[i] == '1'); ++i) {
    value = value * 2 + (text[i] - '0');
    if (value > kLimit) return std::nullopt;
  }
  if (negative) return static_cast<std::int32_t>(-value);
  if (value == kLimit) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// One claim of a value element, read once and made for every copy and
// value index the element serves.
struct ClaimRule {
  XMLNode node;
  bool pin = false;
  bool indexed = false;  // the name may hold a placeholder
  AnsiString name;  // the pin, or the register field, placeholders kept
  std::uint8_t direction = kPinShared;
  AnsiString prefix;  // "i" + instance + "_" of a register claim
  AnsiString indexedValue;  // a value text holding "%index%"
  bool valueFromIndex = false;  // "%index%" in the value, or a 3Bit/4Bit method
  std::int64_t constant = 0;
};

// Reads the claims among the children of a value element.
bool ReadClaimRules(DocumentReader& reader, XMLNode valueElement, std::vector<ClaimRule>& rules) {
  const XMLNodeList children = valueElement.ChildNodes();
  rules.reserve(static_cast<std::size_t>(children.Count()));
  for (XMLNode child : children) {
    if (child.LocalNameIs("codeGen")) {
      if (!reader.Require(child, "type")) return false;
      continue;
    }
    if (!child.LocalNameIs("claimResource")) continue;
    std::string_view type;
    if (!reader.TrimmedView(child, "type", type)) return false;
    ClaimRule rule;
    rule.node = child;
    if (type == "pin") {
      std::string_view polarity;
      if (!reader.Trimmed(child, "pin", rule.name) || !reader.TrimmedView(child, "polarity", polarity)) return false;
      // A flagged pin claims nothing.
      if (child.HasAttribute("flag")) continue;
      rule.pin = true;
      rule.direction = polarity.find("Inp") != std::string_view::npos   ? kPinInput
                       : polarity.find("Out") != std::string_view::npos ? kPinOutput
                                                                        : kPinShared;
    } else if (type == "register") {
      if (!reader.Trimmed(child, "registerField", rule.name)) return false;
      std::string_view instance = "%instance%", text;
      if (child.GetAttributeView("instance", instance)) instance = TrimView(instance);
      rule.prefix.reserve(instance.size() + 2);
      rule.prefix = "i";
      rule.prefix += instance;
      rule.prefix += '_';
      if (child.GetAttributeView("value", text)) {
        const std::string_view trimmed = TrimView(text);
        if (trimmed.find(kIndex) != std::string_view::npos) {
          rule.valueFromIndex = true;
          rule.indexedValue = trimmed;
        } else if (trimmed == "1") {
          rule.constant = 1;
        } else if (std::optional<std::int32_t> bits = ReadBase2(trimmed)) {
          rule.constant = *bits;
        } else if (!reader.Number(child, "value", trimmed, INT32_MIN, INT32_MAX, rule.constant)) {
          return false;
        }
      } else {
        std::string_view method;
        rule.valueFromIndex = child.GetAttributeView("method", method) &&
                              (method.find("3Bit") != std::string_view::npos ||
                               method.find("4Bit") != std::string_view::npos);
      }
    } else {
      continue;
    }
    // Both placeholders begin so; a name without it is used as it stands.
    rule.indexed = rule.name.find("%index") != AnsiString::npos;
    rules.push_back(std::move(rule));
  }
  return true;
}

// Adds the value's claims for copy index k and value index v.
bool MakeClaims(DocumentReader& reader, const std::vector<ClaimRule>& rules, UserAction* value, std::int32_t k,
                std::int32_t v) {
  LinkedList<FeatureConstraint>& constraints = value->GetConstraints();
  // Each name is built in this one string, then copied into its claim: a
  // register field's prefix (no blank at its start, none left at the
  // name's end), then the name with its placeholders replaced.
  AnsiString name, replaced;
  for (const ClaimRule& rule : rules) {
    if (rule.indexed) {
      replaced = rule.name;
      ReplaceIfPresent(replaced, kIndexControl, k);
      ReplaceIfPresent(replaced, kIndex, v);
    }
    name = rule.prefix;
    name += rule.indexed ? replaced : rule.name;
    if (rule.pin) {
      constraints.Add(MakePinClaim(name, rule.direction));
      continue;
    }
    std::int64_t number = rule.constant;
    if (!rule.indexedValue.empty()) {
      if (!reader.Number(rule.node, "value", Trim(TXMLContainer::ReplaceIndexToken(rule.indexedValue, kIndex, v)),
                         INT32_MIN, INT32_MAX, number))
        return false;
    } else if (rule.valueFromIndex) {
      number = v;
    }
    constraints.Add(MakeRegisterClaim(name, static_cast<std::uint32_t>(number)));
  }
  return true;
}

// Builds the settings of one "userControl" into the feature: one setting,
// or one per copy index with "range"; made counts the values so far.
bool ReadUserControl(DocumentReader& reader, XMLNode control, const AnsiString& settingGroup, Feature& feature,
                     std::int64_t& made) {
  const std::int32_t highest = GetHighestInterruptPriority();
  const std::int32_t defaultPriority = GetDefaultInterruptPriority();
  AnsiString baseName;
  if (!reader.Trimmed(control, "name", baseName)) return false;
  std::int64_t range = 0;
  bool copied = control.HasAttribute("range");
  if (copied && !reader.Integer(control, "range", 0, kMaxRange, range)) return false;
  const std::int32_t copies = static_cast<std::int32_t>(range) + 1;

  XMLNodeList children = control.ChildNodes();
  XMLNode config;
  if (!reader.Child(control, children, "dialogConfig", config)) return false;
  const std::int32_t first = children.IndexOf("userAction");
  AnsiString typeText;
  if (!reader.Trimmed(config, "type", typeText)) return false;
  AnsiString baseCaption = Trim(config.GetAttribute("caption").value_or(AnsiString()));
  const bool priority = baseName.find("nterruptPriority") != AnsiString::npos;
  const bool generated = config.HasAttribute("range");
  std::int64_t valueRange = 0;
  if (generated && !reader.Integer(config, "range", 0, kMaxRange, valueRange)) return false;
  if (first < 0) return true;  // no values: no setting
  const SettingType type = TypeOf(typeText);
  if (type.kind == SettingKind::None) return true;

  const std::int32_t count = !generated ? children.Count() - first
                             : priority ? highest + 1
                                        : static_cast<std::int32_t>(valueRange) + 1;
  XMLNodeList options = config.ChildNodes();
  if (typeText == "CB" && options.Count() < (generated ? 1 : count))
    return reader.Fail(config, "the choice has " + IntToAnsiString(options.Count()) + " options for " +
                                   IntToAnsiString(count) + " values");

  made += static_cast<std::int64_t>(copies) * count;
  if (made > kMaxValues)
    return reader.Fail(control, "the document makes more than " + IntToAnsiString(kMaxValues) + " values");

  // The claims of each value element, read once for all copies.
  std::vector<std::vector<ClaimRule>> claims(static_cast<std::size_t>(generated ? 1 : count));
  // The name and shown text of each value, read in the first copy (in the
  // order its faults are reported) and kept for the others; a choice's
  // come from its options, the others show the setting's caption.
  struct ValueTexts {
    AnsiString name, shown;
  };
  std::vector<ValueTexts> texts(static_cast<std::size_t>(count));
  const bool fromOptions = typeText == "CB";
  for (std::size_t e = 0; e < claims.size(); ++e)
    if (!ReadClaimRules(reader, children.Get(first + static_cast<std::int32_t>(e)), claims[e])) return false;

  for (std::int32_t k = 0; k < copies; ++k) {
    AnsiString name = copied ? TXMLContainer::ReplaceIndexToken(baseName, kIndexControl, k) : baseName;
    const AnsiString settingCaption =
        copied ? TXMLContainer::ReplaceIndexToken(baseCaption, kIndexControl, k) : baseCaption;
    UserControl* setting = nullptr;
    UserControlEnumeration* choice = nullptr;
    UserControlEdit* edit = nullptr;
    if (type.kind == SettingKind::Enumeration)
      setting = choice = new UserControlEnumeration(std::move(name), settingGroup, type.code);
    else
      setting = edit = new UserControlEdit(std::move(name), settingGroup, type.code);
    setting->SetEditable(type.editable);
    setting->SetVisible(type.visible);
    setting->SetCaption(settingCaption);
    feature.GetUserControls().Add(setting);

    UserAction* remembered = nullptr;
    // Values are made from the highest value index down to 0, so that
    // each one's place in the setting's list is its value index.
    for (std::int32_t t = 0; t < count; ++t) {
      const std::int32_t v = count - 1 - t;
      ValueTexts& text = texts[static_cast<std::size_t>(t)];
      if (k == 0 && fromOptions) {
        XMLNode option = options.Get(generated ? 0 : v);
        if (!reader.Trimmed(option, "name", text.name) || !reader.Trimmed(option, "value", text.shown))
          return false;
        if (generated) {
          text.name = TXMLContainer::ReplaceIndexToken(text.name, kIndex, v);
          text.shown = TXMLContainer::ReplaceIndexToken(text.shown, kIndex, v);
        }
      } else if (k == 0) {
        std::string_view raw;
        if (children.Get(generated ? first : first + t).GetAttributeView("name", raw))
          text.name = TrimView(raw);
      }
      UserAction* value = new UserAction(text.name);
      value->SetText(fromOptions ? text.shown : settingCaption);
      if (choice) {
        choice->AddValue(value);
      } else {
        edit->SetText("0");
        edit->SetAction(value);
      }
      if (!MakeClaims(reader, claims[generated ? 0 : static_cast<std::size_t>(t)], value, k, v)) return false;
      if (priority && v == defaultPriority) remembered = value;
    }
    // A priority setting starts at the family's default priority; one
    // whose values lack that index starts at index 0, like any other.
    if (choice) choice->SetValue(remembered ? remembered : choice->GetValueAt(0));
  }
  return true;
}

}  // namespace

AnsiString TXMLContainer::ReplaceIndexToken(const AnsiString& text, const AnsiString& token, std::int32_t number) {
  std::size_t at = text.find(token);
  if (at == AnsiString::npos) return text;
  // Made in one string of its final length.
  char digits[16];
  const auto length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
  AnsiString out;
  out.reserve(text.size() - token.size() + length);
  out.append(text, 0, at).append(digits, length).append(text, at + token.size());
  return out;
}

bool TXMLContainer::ReadFeatureDocument(Repository* repository, const XMLDocument& document,
                                        const AnsiString& featureName, const AnsiString& imageFile,
                                        const AnsiString& caption, const AnsiString& groupName,
                                        const AnsiString& groupCaption, bool optional) {
  DocumentReader reader(document);
  XMLNode root = reader.Root();
  if (!reader.Require(root, "name")) return false;

  // Everything made below hangs on the feature at once, so a fault part-way
  // frees it all with the feature.
  auto feature = std::make_unique<Feature>(featureName);
  feature->SetImageFile(imageFile);
  feature->SetCaption(caption);
  feature->SetGroupName(groupName);
  feature->SetGroupCaption(groupCaption);
  feature->SetOptional(optional);
  std::int64_t made = 0;

  for (XMLNode group : root.ChildNodes()) {
    if (!group.LocalNameIs("userControlGroup")) continue;
    AnsiString settingGroup;
    if (!reader.Attribute(group, "name", settingGroup)) return false;
    for (XMLNode subGroup : group.ChildNodes()) {
      if (!subGroup.LocalNameIs("userControlSubGroup")) continue;
      if (!reader.Require(subGroup, "name")) return false;
      for (XMLNode control : subGroup.ChildNodes()) {
        if (!control.LocalNameIs("userControl")) continue;
        if (!ReadUserControl(reader, control, settingGroup, *feature, made)) return false;
      }
    }
  }
  repository->GetFeatures().Add(feature.release());
  return true;
}
