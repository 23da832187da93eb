#pragma once
// What the loader's readers share: required attributes, elements and numbers
// of one document, each failure shown once as a message that names the file,
// the element and the attribute; and the checks of file names taken from
// outside before they are joined under the data folder.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"
#include "platform/xml/XmlDocument.h"

namespace pxloader {

// Caption and icon of every loader message.
void ShowLoaderMessage(const AnsiString& text, const AnsiString& caption);

// The damage a load goes on past without a word (the load's own rules take
// such a document as it stands): one text each, for the install's check.
using LoadFindings = std::vector<AnsiString>;

// Reads one document; the first problem is shown and every later call fails.
class DocumentReader {
 public:
  explicit DocumentReader(const XMLDocument& document, LoadFindings* findings = nullptr)
      : document_(document), findings_(findings) {}

  XMLNode Root() const { return document_.DocumentElement(); }
  // A required attribute whose text is not used.
  bool Require(XMLNode node, const char* name);
  // A required attribute's text, as written.
  bool Attribute(XMLNode node, const char* name, AnsiString& out);
  // A required attribute's text, trimmed.
  bool Trimmed(XMLNode node, const char* name, AnsiString& out);
  // The same as views of the document's text, valid while it stays loaded.
  // Always inline: the readers look up most of the attributes they read so,
  // and a name known where it is looked up is compared faster.
  [[gnu::always_inline]] bool View(XMLNode node, const char* name, std::string_view& out) {
    if (failed_) return false;
    return node.GetAttributeView(name, out) || Missing(node, name);
  }
  [[gnu::always_inline]] bool TrimmedView(XMLNode node, const char* name, std::string_view& out) {
    if (!View(node, name, out)) return false;
    out = TrimView(out);
    return true;
  }
  // A required attribute holding an integer between low and high.
  bool Integer(XMLNode node, const char* name, std::int64_t low, std::int64_t high, std::int64_t& out);
  bool Integer32(XMLNode node, const char* name, std::int32_t& out);
  // Checks that text is an integer between low and high (for computed texts).
  bool Number(XMLNode node, const char* name, std::string_view text, std::int64_t low, std::int64_t high,
              std::int64_t& out);
  // A required child element of that name (the first one).
  bool Child(XMLNode node, const XMLNodeList& children, const char* name, XMLNode& out);
  // Shows the problem (only the first one) and returns false.
  bool Fail(XMLNode node, const AnsiString& problem);
  // Keeps the damage, named with the file and the element, among the
  // findings when the reader has them; the load goes on.
  void Note(XMLNode node, const AnsiString& problem);
  bool Failed() const { return failed_; }

 private:
  AnsiString Where(XMLNode node) const;
  // Fails for the required attribute the node lacks.
  bool Missing(XMLNode node, const char* name);

  const XMLDocument& document_;
  LoadFindings* findings_;
  bool failed_ = false;
};

// Loads a document from a host path (FindDataFile); shows the parser's
// problem and returns false when the text is not well-formed XML.
bool LoadDocument(XMLDocument& document, const AnsiString& hostPath);

// Trims the text where it is (the blanks of Trim).
void TrimInPlace(AnsiString& text);

// The trimmed integer text: decimal with an optional sign, or hexadecimal
// after "0x".
std::optional<std::int64_t> ParseInteger(std::string_view text);

// True when the file name that a link element of the document gives may be
// joined under the data folder; otherwise shows a message that names the
// document, the link's element and line, and the refused name.
bool IsSafeLinkName(const XMLDocument& document, XMLNode link, const AnsiString& name);

// The host path of the file that the composed path names, when the name
// taken from outside may be joined under the data folder and the file
// exists; none otherwise.
std::optional<AnsiString> FindDataFile(const AnsiString& name, const AnsiString& path);

// The name when it is safe to join under the data folder, else empty text
// (so the composed path names nothing).
AnsiString SafeNameOrEmpty(const AnsiString& name);

}  // namespace pxloader
