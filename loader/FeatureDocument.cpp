#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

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

constexpr std::string_view kIndexControl = "%indexControl%";
constexpr std::string_view kIndex = "%index%";

enum class SettingKind { None, Enumeration, Edit };

struct SettingType {
  SettingKind kind = SettingKind::None;
  std::uint8_t code = 0;
  bool editable = false;
  bool visible = false;
};

SettingType TypeOf(std::string_view type) {
  if (type == "applyButton") return {SettingKind::Enumeration, UserControl::TypeNoControl, false, false};
  if (type == "CB") return {SettingKind::Enumeration, UserControl::TypeComboBox, true, true};
  if (type == "BoxCK" || type == "CK") return {SettingKind::Enumeration, UserControl::TypeCheckBox, true, true};
  if (type == "TB") return {SettingKind::Edit, UserControl::TypeEdit, true, true};
  if (type == "general") return {SettingKind::Edit, UserControl::TypeEdit, false, true};
  return {};
}

// Appends the text with the first occurrence of the placeholder replaced by
// the number in decimal; a text without it is appended as it stands.
void AppendReplaced(AnsiString& out, std::string_view text, std::string_view token, std::int32_t number) {
  const std::size_t at = text.find(token);
  if (at == std::string_view::npos) {
    out += text;
    return;
  }
  char digits[16];
  const auto length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
  out.reserve(out.size() + text.size() - token.size() + length);
  out.append(text.substr(0, at)).append(digits, length).append(text.substr(at + token.size()));
}

// A register claim's constant written in base 2 by the C library's rules:
// leading blanks and a sign, digits up to the first that is not 0 or 1, no
// digit gives 0. None when it overflows the signed 32-bit range. Read here
// rather than by strtol, whose newer versions also take a "0b" prefix.
// whole tells whether the reading took the text to its end.
std::optional<std::int32_t> ReadBase2(std::string_view text, bool& whole) {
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
  whole = i == text.size();
  if (negative) return static_cast<std::int32_t>(-value);
  if (value == kLimit) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// One claim of a value element, read once and made for every copy and
// value index the element serves. The texts are views of the document,
// which stays loaded while its settings are made.
struct ClaimRule {
  XMLNode node;
  bool pin = false;
  bool indexed = false;  // the name may hold a placeholder
  std::string_view name;  // the pin, or the register field, placeholders kept
  std::uint8_t direction = kPinShared;
  std::string_view instance;  // of a register claim, named "i" + instance + "_" + name
  std::string_view indexedValue;  // a value text holding "%index%"
  bool valueFromIndex = false;  // "%index%" in the value, or a 3Bit/4Bit method
  std::int64_t constant = 0;
};

// What the settings of one document are made with, kept from one
// "userControl" to the next so that their room is taken once.
struct Scratch {
  // The claims of every value element of a setting, each element's after
  // those of the one before; ends[e] is where element e's claims end.
  std::vector<ClaimRule> rules;
  std::vector<std::size_t> ends;
  // The name and shown text of each value, read in the first copy (in the
  // order its faults are reported) and kept for the others.
  struct ValueTexts {
    AnsiString name, shown;
  };
  std::vector<ValueTexts> texts;
  AnsiString name, replaced;
  // The name of a claim without placeholders, joined a piece at a time.
  std::vector<char> joined;
};

// A register field's name joined to its instance prefix, "i" + instance +
// "_" + name, in the scratch room: a view valid until the next join.
std::string_view JoinRegisterName(Scratch& scratch, std::string_view instance, std::string_view name) {
  const std::size_t length = instance.size() + name.size() + 2;
  if (scratch.joined.size() < length) scratch.joined.resize(length);
  char* out = scratch.joined.data();
  out[0] = 'i';
  std::memcpy(out + 1, instance.data(), instance.size());
  out[1 + instance.size()] = '_';
  std::memcpy(out + 2 + instance.size(), name.data(), name.size());
  return {out, length};
}

// Reads the claims among the children of a value element.
bool ReadClaimRules(DocumentReader& reader, XMLNode valueElement, std::vector<ClaimRule>& rules) {
  for (XMLNode child : valueElement.ChildNodes()) {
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
      if (!reader.TrimmedView(child, "pin", rule.name) || !reader.TrimmedView(child, "polarity", polarity))
        return false;
      // A flagged pin claims nothing.
      if (child.HasAttribute("flag")) continue;
      rule.pin = true;
      rule.direction = polarity.find("Inp") != std::string_view::npos   ? kPinInput
                       : polarity.find("Out") != std::string_view::npos ? kPinOutput
                                                                        : kPinShared;
    } else if (type == "register") {
      if (!reader.TrimmedView(child, "registerField", rule.name)) return false;
      std::string_view text;
      bool whole = true;
      rule.instance = "%instance%";
      if (child.GetAttributeView("instance", rule.instance)) rule.instance = TrimView(rule.instance);
      if (child.GetAttributeView("value", text)) {
        const std::string_view trimmed = TrimView(text);
        if (trimmed.find(kIndex) != std::string_view::npos) {
          rule.valueFromIndex = true;
          rule.indexedValue = trimmed;
        } else if (trimmed == "1") {
          rule.constant = 1;
        } else if (std::optional<std::int32_t> bits = ReadBase2(trimmed, whole)) {
          rule.constant = *bits;
          if (!whole)
            reader.Note(child, "attribute \"value\" \"" + AnsiString(trimmed) +
                                   "\" is no base-2 number: the claim sets " + IntToAnsiString(*bits));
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
    rule.indexed = rule.name.find("%index") != std::string_view::npos;
    rules.push_back(rule);
  }
  return true;
}

// Adds the value's claims for copy index k and value index v.
bool MakeClaims(DocumentReader& reader, std::span<const ClaimRule> rules, UserAction* value, std::int32_t k,
                std::int32_t v, Scratch& scratch, ObjectPool& pool) {
  LinkedList<FeatureConstraint>& constraints = value->GetConstraints();
  // Each name is built in the scratch room, then copied into its claim: a
  // register field's prefix, then the name with its placeholders replaced.
  for (const ClaimRule& rule : rules) {
    std::string_view name = rule.name;
    if (rule.indexed) {
      AnsiString& built = scratch.name;
      built.clear();
      if (!rule.pin) {
        built += 'i';
        built += rule.instance;
        built += '_';
      }
      scratch.replaced.clear();
      AppendReplaced(scratch.replaced, rule.name, kIndexControl, k);
      AppendReplaced(built, scratch.replaced, kIndex, v);
      name = built;
    } else if (!rule.pin) {
      name = JoinRegisterName(scratch, rule.instance, rule.name);
    }
    if (rule.pin) {
      constraints.AddNew(MakePinClaim(name, rule.direction, &pool));
      continue;
    }
    std::int64_t number = rule.constant;
    if (!rule.indexedValue.empty()) {
      scratch.replaced.clear();
      AppendReplaced(scratch.replaced, rule.indexedValue, kIndex, v);
      if (!reader.Number(rule.node, "value", scratch.replaced, INT32_MIN, INT32_MAX, number)) return false;
    } else if (rule.valueFromIndex) {
      number = v;
    }
    constraints.AddNew(MakeRegisterClaim(name, static_cast<std::uint32_t>(number), &pool));
  }
  return true;
}

// The text of a setting's copy k: the placeholder replaced when the setting
// is copied.
AnsiString CopyText(std::string_view text, bool copied, std::int32_t k) {
  AnsiString out;
  if (copied) AppendReplaced(out, text, kIndexControl, k);
  else out = text;
  return out;
}

// Builds the settings of one "userControl" into the feature: one setting,
// or one per copy index with "range"; made counts the values so far.
bool ReadUserControl(DocumentReader& reader, XMLNode control, const AnsiString& settingGroup, Feature& feature,
                     std::int64_t& made, Scratch& scratch) {
  const std::int32_t highest = GetHighestInterruptPriority();
  const std::int32_t defaultPriority = GetDefaultInterruptPriority();
  std::string_view baseName;
  if (!reader.TrimmedView(control, "name", baseName)) return false;
  std::int64_t range = 0;
  bool copied = control.HasAttribute("range");
  if (copied && !reader.Integer(control, "range", 0, kMaxRange, range)) return false;
  const std::int32_t copies = static_cast<std::int32_t>(range) + 1;

  XMLNodeList children = control.ChildNodes();
  XMLNode config;
  if (!reader.Child(control, children, "dialogConfig", config)) return false;
  const std::int32_t first = children.IndexOf("userAction");
  std::string_view typeText, baseCaption;
  if (!reader.TrimmedView(config, "type", typeText)) return false;
  if (config.GetAttributeView("caption", baseCaption)) baseCaption = TrimView(baseCaption);
  const bool priority = baseName.find("nterruptPriority") != std::string_view::npos;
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
  scratch.rules.clear();
  scratch.ends.clear();
  const std::size_t elements = generated ? 1 : static_cast<std::size_t>(count);
  for (std::size_t e = 0; e < elements; ++e) {
    if (!ReadClaimRules(reader, children.Get(first + static_cast<std::int32_t>(e)), scratch.rules)) return false;
    scratch.ends.push_back(scratch.rules.size());
  }
  // A choice's value texts come from its options, the others' values show
  // the setting's caption.
  if (scratch.texts.size() < static_cast<std::size_t>(count)) scratch.texts.resize(static_cast<std::size_t>(count));
  const bool fromOptions = typeText == "CB";

  for (std::int32_t k = 0; k < copies; ++k) {
    UserControl* setting = nullptr;
    UserControlEnumeration* choice = nullptr;
    UserControlEdit* edit = nullptr;
    ObjectPool& pool = feature.GetPool();
    if (type.kind == SettingKind::Enumeration)
      setting = choice =
          new (pool) UserControlEnumeration(CopyText(baseName, copied, k), settingGroup, type.code, &pool);
    else
      setting = edit = new (pool) UserControlEdit(CopyText(baseName, copied, k), settingGroup, type.code, &pool);
    setting->SetEditable(type.editable);
    setting->SetVisible(type.visible);
    setting->SetCaption(CopyText(baseCaption, copied, k));
    const AnsiString& settingCaption = setting->GetCaption();
    feature.GetUserControls().AddNew(setting);

    UserAction* remembered = nullptr;
    // Values are made from the highest value index down to 0, so that
    // each one's place in the setting's list is its value index.
    for (std::int32_t t = 0; t < count; ++t) {
      const std::int32_t v = count - 1 - t;
      Scratch::ValueTexts& text = scratch.texts[static_cast<std::size_t>(t)];
      if (k == 0 && fromOptions) {
        XMLNode option = options.Get(generated ? 0 : v);
        std::string_view name, shown;
        if (!reader.TrimmedView(option, "name", name) || !reader.TrimmedView(option, "value", shown)) return false;
        text.name.clear();
        text.shown.clear();
        if (generated) {
          AppendReplaced(text.name, name, kIndex, v);
          AppendReplaced(text.shown, shown, kIndex, v);
        } else {
          text.name = name;
          text.shown = shown;
        }
      } else if (k == 0) {
        std::string_view raw;
        text.name.clear();
        if (children.Get(generated ? first : first + t).GetAttributeView("name", raw)) text.name = TrimView(raw);
      }
      UserAction* value = new (feature.GetPool()) UserAction(text.name);
      value->SetText(fromOptions ? text.shown : settingCaption);
      if (choice) {
        choice->AddValue(value);
      } else {
        edit->SetText("0");
        edit->SetAction(value);
      }
      const std::size_t e = generated ? 0 : static_cast<std::size_t>(t);
      const std::size_t from = e == 0 ? 0 : scratch.ends[e - 1];
      const std::span<const ClaimRule> rules(scratch.rules.data() + from, scratch.ends[e] - from);
      if (!MakeClaims(reader, rules, value, k, v, scratch, feature.GetPool())) return false;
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
  AnsiString out;
  AppendReplaced(out, text, token, number);
  return out;
}

bool TXMLContainer::ReadFeatureDocument(Repository* repository, const XMLDocument& document,
                                        const AnsiString& featureName, const AnsiString& imageFile,
                                        const AnsiString& caption, const AnsiString& groupName,
                                        const AnsiString& groupCaption, bool optional) {
  DocumentReader reader(document, &findings_);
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
  Scratch scratch;

  for (XMLNode group : root.ChildNodes()) {
    if (!group.LocalNameIs("userControlGroup")) continue;
    AnsiString settingGroup;
    if (!reader.Attribute(group, "name", settingGroup)) return false;
    for (XMLNode subGroup : group.ChildNodes()) {
      if (!subGroup.LocalNameIs("userControlSubGroup")) continue;
      if (!reader.Require(subGroup, "name")) return false;
      for (XMLNode control : subGroup.ChildNodes()) {
        if (!control.LocalNameIs("userControl")) continue;
        if (!ReadUserControl(reader, control, settingGroup, *feature, made, scratch)) return false;
      }
    }
  }
  repository->GetFeatures().Add(feature.release());
  return true;
}
