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

bool DocumentReader::Require(XMLNode node, const char* name) {
  if (failed_) return false;
  return node.HasAttribute(name) || Fail(node, AnsiString("attribute \"") + name + "\" is missing");
}

bool DocumentReader::Attribute(XMLNode node, const char* name, AnsiString& out) {
  if (failed_) return false;
  if (!node.GetAttributeInto(name, out)) return Fail(node, AnsiString("attribute \"") + name + "\" is missing");
  return true;
}

bool DocumentReader::Trimmed(XMLNode node, const char* name, AnsiString& out) {
  if (!Attribute(node, name, out)) return false;
  TrimInPlace(out);
  return true;
}

bool DocumentReader::Number(XMLNode node, const char* name, const AnsiString& text, std::int64_t low,
                            std::int64_t high, std::int64_t& out) {
  if (failed_) return false;
  std::optional<std::int64_t> value = ParseInteger(text);
  if (!value) return Fail(node, AnsiString("attribute \"") + name + "\" is not a number: \"" + text + "\"");
  if (*value < low || *value > high)
    return Fail(node, AnsiString("attribute \"") + name + "\" is out of range (" + IntToAnsiString(low) + " to " +
                          IntToAnsiString(high) + "): \"" + text + "\"");
  out = *value;
  return true;
}

bool DocumentReader::Integer(XMLNode node, const char* name, std::int64_t low, std::int64_t high,
                             std::int64_t& out) {
  AnsiString text;
  return Attribute(node, name, text) && Number(node, name, text, low, high, out);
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
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t end = text.size();
  while (end > 0 && blank(text[end - 1])) --end;
  std::size_t start = 0;
  while (start < end && blank(text[start])) ++start;
  if (end < text.size()) text.erase(end);
  if (start > 0) text.erase(0, start);
}

std::optional<std::int64_t> ParseInteger(const AnsiString& text) {
  AnsiString t = Trim(text);
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    std::optional<unsigned long long> hex = TryHexToUInt(std::string_view(t).substr(2));
    if (!hex || *hex > static_cast<unsigned long long>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(*hex);
  }
  std::optional<long long> value = TryStrToInt64(t);
  if (!value) return std::nullopt;
  return static_cast<std::int64_t>(*value);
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
