#pragma once
// A small read-only DOM over the platform's XML parser, with just what the
// device loader and the code templates use: load a document from a file and
// close it, the document element, a node's element children, names and
// attributes. Only elements are nodes here: comments, processing
// instructions and text never appear in a child list, so they never shift a
// count or an index. A document with a DOCTYPE is refused and nothing is
// ever fetched from outside the file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

namespace pugi {
struct xml_node_struct;
}

class XMLNode;
class XMLNodeList;

namespace pxxml {

// What the document's one walk after parsing records of each element, so
// that reading a node never goes back to the parser: the names and texts
// point into the parsed text, an element's attributes and its element
// children each lie side by side in the document's arrays.
struct Attribute {
  const char* name;
  const char* value;  // 8-bit text
  std::size_t valueLength;
  std::uint16_t head;  // the name's first two characters (see Head)
};

// The first two characters of a name that is not empty, the second its end
// when it has one character: names that differ here are not the same.
inline std::uint16_t Head(const char* name) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(name[0]) | static_cast<unsigned char>(name[1]) << 8);
}

struct Element {
  pugi::xml_node_struct* node;  // the parser's node, for offsets
  const char* name;             // as written, with its prefix
  const char* localName;        // after the last ':'
  const Attribute* attributes;
  const Element* children;
  std::uint32_t attributeCount;
  std::uint32_t childCount;
  std::uint32_t nameLength;
  std::uint32_t localNameLength;
  bool asciiLocalName;  // the local name is its own 8-bit text
};

// The text equals the name of that length.
inline bool SameName(std::string_view text, const char* name, std::uint32_t length) {
  return text.size() == length && std::memcmp(text.data(), name, length) == 0;
}

// Equal NUL-terminated names. A name the compiler knows (a literal in an
// inlined look-up) is compared for its known length, unrolled; the compare
// stops at the first difference, so it never reads past the end of a.
inline bool SameName(const char* a, const char* b) {
  if (__builtin_constant_p(std::strlen(b))) {
    const std::size_t length = std::strlen(b);
    for (std::size_t i = 0; i < length; ++i)
      if (a[i] != b[i]) return false;
    return a[length] == 0;
  }
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

}  // namespace pxxml

// A handle on one element of a loaded document; null when it stands for no
// element. Valid while its document stays loaded.
class XMLNode {
 public:
  XMLNode() = default;
  explicit XMLNode(const pxxml::Element* element) : element_(element) {}

  bool IsNull() const { return element_ == nullptr; }
  explicit operator bool() const { return element_ != nullptr; }

  // The element's name as written, with its prefix if it has one.
  AnsiString NodeName() const;
  // The element's name without a prefix.
  AnsiString LocalName() const;
  // LocalName() == name, without making the name's text.
  bool LocalNameIs(std::string_view name) const {
    if (!element_) return name.empty();
    if (element_->asciiLocalName) return pxxml::SameName(name, element_->localName, element_->localNameLength);
    return LocalName() == name;
  }
  // The look-ups are always inline, so that a name written where it is
  // looked up is compared for its known length (see SameName).
  [[gnu::always_inline]] bool HasAttribute(const char* name) const { return Find(name) != nullptr; }
  bool HasAttribute(std::string_view name) const { return HasAttribute(std::string(name).c_str()); }
  // The attribute's text; none when the element has no such attribute.
  std::optional<AnsiString> GetAttribute(const char* name) const;
  std::optional<AnsiString> GetAttribute(std::string_view name) const { return GetAttribute(std::string(name).c_str()); }
  // The same into `out` (reusing its room); false, leaving `out` alone,
  // when the element has no such attribute.
  bool GetAttributeInto(const char* name, AnsiString& out) const;
  // The attribute's text where the document holds it, valid while the
  // document stays loaded; false, leaving `out` alone, when there is none.
  [[gnu::always_inline]] bool GetAttributeView(const char* name, std::string_view& out) const {
    const pxxml::Attribute* a = Find(name);
    if (!a) return false;
    out = std::string_view(a->value, a->valueLength);
    return true;
  }
  // The element children, in document order.
  XMLNodeList ChildNodes() const;
  // Byte offset of the element in its file (for messages).
  std::ptrdiff_t Offset() const;

  bool operator==(const XMLNode& other) const = default;

 private:
  // The first attribute of that name, or null.
  // An attribute's name is never empty; the rest of a name past its head
  // is compared only where the heads are the same.
  [[gnu::always_inline]] const pxxml::Attribute* Find(const char* name) const {
    if (!element_ || !name[0]) return nullptr;
    const std::uint16_t head = pxxml::Head(name);
    const pxxml::Attribute* a = element_->attributes;
    for (const pxxml::Attribute* end = a + element_->attributeCount; a != end; ++a)
      if (a->head == head && (!name[1] || pxxml::SameName(a->name + 2, name + 2))) return a;
    return nullptr;
  }

  const pxxml::Element* element_ = nullptr;
};

// The element children of a node: a view of the document's record of them.
class XMLNodeList {
 public:
  // Visits the children, giving each as a node.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = XMLNode;
    using difference_type = std::ptrdiff_t;
    using pointer = const XMLNode*;
    using reference = XMLNode;

    explicit Iterator(const pxxml::Element* at = nullptr) : at_(at) {}
    XMLNode operator*() const { return XMLNode(at_); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) { return Iterator(at_++); }
    bool operator==(const Iterator& other) const = default;

   private:
    const pxxml::Element* at_;
  };

  XMLNodeList() = default;
  XMLNodeList(const pxxml::Element* first, std::uint32_t count) : first_(first), count_(count) {}

  std::int32_t Count() const { return static_cast<std::int32_t>(count_); }
  // The child at the index, null outside the list.
  XMLNode Get(std::int32_t index) const {
    if (index < 0 || index >= Count()) return XMLNode();
    return XMLNode(first_ + index);
  }
  // The first child whose node name equals the text exactly, null when none.
  XMLNode FindNode(std::string_view name) const { return Get(IndexOf(name)); }
  // Index of the first child of that name, -1 when none.
  std::int32_t IndexOf(std::string_view name) const;

  // A copy of the children.
  std::vector<XMLNode> Nodes() const { return std::vector<XMLNode>(begin(), end()); }
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(first_ + count_); }

 private:
  const pxxml::Element* first_ = nullptr;
  std::uint32_t count_ = 0;
};

inline XMLNodeList XMLNode::ChildNodes() const {
  return element_ ? XMLNodeList(element_->children, element_->childCount) : XMLNodeList();
}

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
