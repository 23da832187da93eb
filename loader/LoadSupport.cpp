#include "loader/LoadSupport.h"

#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"

namespace pxloader {

void ShowLoaderMessage(const AnsiString& text, const AnsiString& caption) {
  // The loader's boxes carry the exclamation icon and an OK button.
  ShowMessageBox(MessageKind::Warning, text, caption, MessageButtons::Ok);
}

AnsiString DocumentReader::Where(XMLNode node) const {
  return "element \"" + node.NodeName() + "\" at line " + IntToAnsiString(document_.LineOf(node.Offset()));
}

bool DocumentReader::Fail(XMLNode node, const AnsiString& problem) {
  if (failed_) return false;
  failed_ = true;
  AnsiString where = node.IsNull() ? AnsiString() : Where(node) + ": ";
  ShowLoaderMessage("Error in XML file " + document_.GetFileName() + ": " + where + problem + ".", "Error");
  return false;
}

void DocumentReader::Note(XMLNode node, const AnsiString& problem) {
  if (findings_) findings_->push_back("XML file " + document_.GetFileName() + ": " + Where(node) + ": " + problem + ".");
}

bool DocumentReader::Missing(XMLNode node, const char* name) {
  return Fail(node, AnsiString("attribute \"") + name + "\" is missing");
}

bool DocumentReader::Require(XMLNode node, const char* name) {
  if (failed_) return false;
  return node.HasAttribute(name) || Missing(node, name);
}

bool DocumentReader::Attribute(XMLNode node, const char* name, AnsiString& out) {
  std::string_view text;
  if (!View(node, name, text)) return false;
  out.assign(text);
  return true;
}

bool DocumentReader::Trimmed(XMLNode node, const char* name, AnsiString& out) {
  std::string_view text;
  if (!TrimmedView(node, name, text)) return false;
  out.assign(text);
  return true;
}

bool DocumentReader::Number(XMLNode node, const char* name, std::string_view text, std::int64_t low,
                            std::int64_t high, std::int64_t& out) {
  if (failed_) return false;
  std::optional<std::int64_t> value = ParseInteger(text);
  if (!value)
    return Fail(node, AnsiString("attribute \"") + name + "\" is not a number: \"" + AnsiString(text) + "\"");
  if (*value < low || *value > high)
    return Fail(node, AnsiString("attribute \"") + name + "\" is out of range (" + IntToAnsiString(low) + " to " +
                          IntToAnsiString(high) + "): \"" + AnsiString(text) + "\"");
  out = *value;
  return true;
}

bool DocumentReader::Integer(XMLNode node, const char* name, std::int64_t low, std::int64_t high,
                             std::int64_t& out) {
  std::string_view text;
  return View(node, name, text) && Number(node, name, text, low, high, out);
}

bool DocumentReader::Integer32(XMLNode node, const char* name, std::int32_t& out) {
  std::int64_t value = 0;
  if (!Integer(node, name, INT32_MIN, INT32_MAX, value)) return false;
  out = static_cast<std::int32_t>(value);
  return true;
}

bool DocumentReader::Child(XMLNode node, const XMLNodeList& children, const char* name, XMLNode& out) {
  if (failed_) return false;
  out = children.FindNode(name);
  if (out.IsNull()) return Fail(node, AnsiString("element \"") + name + "\" is missing");
  return true;
}

bool LoadDocument(XMLDocument& document, const AnsiString& hostPath) {
  if (document.LoadFromFile(hostPath)) return true;
  ShowLoaderMessage("Error in XML file " + document.GetFileName() + ": " + document.GetError() + ".", "Error");
  return false;
}

void TrimInPlace(AnsiString& text) {
  const std::string_view kept = TrimView(text);
  const std::size_t start = static_cast<std::size_t>(kept.data() - text.data());
  text.erase(start + kept.size());
  text.erase(0, start);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  // Read in one pass over the trimmed text. Hexadecimal after "0x" may have
  // blanks before its digits and takes no sign; decimal takes a "+", then a
  // "-", before its digits. Too many digits for 64 bits is no number.
  const std::string_view t = TrimView(text);
  std::uint64_t value = 0;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    constexpr std::uint64_t kMost = INT64_MAX;
    for (char c : TrimView(t.substr(2))) {
      const unsigned digit = c >= '0' && c <= '9'   ? unsigned(c - '0')
                             : c >= 'a' && c <= 'f' ? unsigned(c - 'a' + 10)
                             : c >= 'A' && c <= 'F' ? unsigned(c - 'A' + 10)
                                                    : 16u;
      if (digit > 15 || value > kMost >> 4) return std::nullopt;
      value = value << 4 | digit;
    }
    return static_cast<std::int64_t>(value);
  }
  std::size_t i = 0;
  if (i < t.size() && t[i] == '+') ++i;
  const bool negative = i < t.size() && t[i] == '-';
  if (negative) ++i;
  if (i == t.size()) return std::nullopt;
  const std::uint64_t most = negative ? std::uint64_t{1} << 63 : std::uint64_t{INT64_MAX};
  for (; i < t.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(t[i]) - unsigned('0');
    if (digit > 9 || value > (most - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return static_cast<std::int64_t>(negative ? 0 - value : value);
}

bool IsSafeLinkName(const XMLDocument& document, XMLNode link, const AnsiString& name) {
  if (IsSafeFileName(name)) return true;
  DocumentReader(document).Fail(link, "the linked file name \"" + name + "\" is refused: a link names a file of the XML folder without any path");
  return false;
}

std::optional<AnsiString> FindDataFile(const AnsiString& name, const AnsiString& path) {
  if (!IsSafeFileName(name)) return std::nullopt;
  return FindFile(path);
}

AnsiString SafeNameOrEmpty(const AnsiString& name) { return IsSafeFileName(name) ? name : AnsiString(); }

}  // namespace pxloader
