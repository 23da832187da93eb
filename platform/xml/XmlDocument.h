#pragma once
// A small read-only DOM over the platform's XML parser, with just what the
// device loader and the code templates use: load a document from a file and
// close it, the document element, a node's element children, names and
// attributes. Only elements are nodes here: comments, processing
// instructions and text never appear in a child list, so they never shift a
// count or an index. A document with a DOCTYPE is refused and nothing is
// ever fetched from outside the file.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

namespace pugi {
struct xml_node_struct;
}

class XMLNodeList;

// A handle on one element of a loaded document; null when it stands for no
// element. Valid while its document stays loaded.
class XMLNode {
 public:
  XMLNode() = default;
  explicit XMLNode(pugi::xml_node_struct* node) : node_(node) {}

  bool IsNull() const { return node_ == nullptr; }
  explicit operator bool() const { return node_ != nullptr; }

  // The element's name as written, with its prefix if it has one.
  AnsiString NodeName() const;
  // The element's name without a prefix.
  AnsiString LocalName() const;
  // LocalName() == name, without making the name's text.
  bool LocalNameIs(std::string_view name) const;
  bool HasAttribute(const char* name) const;
  bool HasAttribute(std::string_view name) const { return HasAttribute(std::string(name).c_str()); }
  // The attribute's text; none when the element has no such attribute.
  std::optional<AnsiString> GetAttribute(const char* name) const;
  std::optional<AnsiString> GetAttribute(std::string_view name) const { return GetAttribute(std::string(name).c_str()); }
  // The same into `out` (reusing its room); false, leaving `out` alone,
  // when the element has no such attribute.
  bool GetAttributeInto(const char* name, AnsiString& out) const;
  // The attribute's text where the document holds it, valid while the
  // document stays loaded; false, leaving `out` alone, when there is none.
  bool GetAttributeView(const char* name, std::string_view& out) const;
  // The element children, in document order.
  XMLNodeList ChildNodes() const;
  // Byte offset of the element in its file (for messages).
  std::ptrdiff_t Offset() const;

  bool operator==(const XMLNode& other) const = default;

 private:
  friend class XMLNodeList;
  pugi::xml_node_struct* node_ = nullptr;
};

// The element children of a node, taken once. Short lists (most are) are
// held in the list itself, longer ones on the heap.
class XMLNodeList {
 public:
  XMLNodeList() = default;
  explicit XMLNodeList(std::vector<XMLNode> nodes);

  std::int32_t Count() const { return static_cast<std::int32_t>(count_); }
  // The child at the index, null outside the list.
  XMLNode Get(std::int32_t index) const;
  // The first child whose node name equals the text exactly, null when none.
  XMLNode FindNode(std::string_view name) const;
  // Index of the first child of that name, -1 when none.
  std::int32_t IndexOf(std::string_view name) const;

  // A copy of the children (safe to iterate on a temporary list).
  std::vector<XMLNode> Nodes() const { return std::vector<XMLNode>(begin(), end()); }
  const XMLNode* begin() const { return count_ <= kHeld ? held_ : more_.data(); }
  const XMLNode* end() const { return begin() + count_; }

 private:
  friend class XMLNode;
  static constexpr std::size_t kHeld = 8;
  void Append(XMLNode node);

  XMLNode held_[kHeld];
  std::vector<XMLNode> more_;  // every child, once there are more than kHeld
  std::size_t count_ = 0;
};

class XMLDocument {
 public:
  XMLDocument();
  ~XMLDocument();
  XMLDocument(const XMLDocument&) = delete;
  XMLDocument& operator=(const XMLDocument&) = delete;

  // Loads the file at a host path, replacing the current document. False
  // when the file cannot be read or is not well-formed XML, or holds a
  // DOCTYPE; GetError then describes the problem with its line.
  bool LoadFromFile(const std::string& hostPath);
  // The same for text in memory (the file name only names it in errors).
  bool LoadFromText(std::string_view text, const std::string& name = "<text>");
  // Drops the document; its nodes become invalid.
  void Close();
  bool IsActive() const { return active_; }

  XMLNode DocumentElement() const;
  const AnsiString& GetError() const { return error_; }
  const std::string& GetFileName() const { return fileName_; }
  // The 1-based line of a byte offset in the loaded text (1 when unknown).
  std::int32_t LineOf(std::ptrdiff_t offset) const;

 private:
  bool Parse(const std::string& name);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool active_ = false;
  AnsiString error_;
  std::string fileName_;
};
