#include "platform/xml/XmlDocument.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pugixml.hpp>

namespace {

// Attribute texts and names come from the parser as UTF-8; the system's
// text is 8-bit. ASCII passes unchanged; other characters become their
// Latin-1 code, or '?' when they have none.
// True when no character of the text is beyond ASCII: the characters are
// OR-ed eight at a time, the last eight read again for the tail.
bool IsAscii(const char* text, std::size_t length) {
  if (length < 8) {
    unsigned char any = 0;
    for (std::size_t i = 0; i < length; ++i) any |= static_cast<unsigned char>(text[i]);
    return !(any & 0x80);
  }
  std::uint64_t any = 0, word;
  std::size_t i = 0;
  // A whole document's text goes 64 at a time, in vector registers.
  using Block = std::uint64_t __attribute__((vector_size(16)));
  Block blocks = {};
  for (Block w[4]; i + sizeof w <= length; i += sizeof w) {
    std::memcpy(w, text + i, sizeof w);
    blocks |= (w[0] | w[1]) | (w[2] | w[3]);
  }
  any = blocks[0] | blocks[1];
  for (; i + 8 <= length; i += 8) {
    std::memcpy(&word, text + i, sizeof word);
    any |= word;
  }
  std::memcpy(&word, text + length - 8, sizeof word);
  return !((any | word) & 0x8080808080808080u);
}

void ToAnsi(const char* text, AnsiString& out) {
  const std::size_t length = std::strlen(text);
  out.assign(text, length);
  if (IsAscii(text, length)) return;
  std::size_t i = 0;
  while (static_cast<unsigned char>(text[i]) < 0x80) ++i;
  // Decode the rest: each UTF-8 sequence becomes one 8-bit character.
  std::size_t w = i;
  while (i < out.size()) {
    unsigned char c = static_cast<unsigned char>(out[i++]);
    if (c < 0x80) {
      out[w++] = static_cast<char>(c);
      continue;
    }
    int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : 0;
    std::uint32_t code = c & (0x3F >> extra);
    int k = 0;
    for (; k < extra && i < out.size() && (static_cast<unsigned char>(out[i]) & 0xC0) == 0x80; ++k)
      code = (code << 6) | (static_cast<unsigned char>(out[i++]) & 0x3F);
    // A sequence cut short (a byte of another encoding) has no character.
    out[w++] = code <= 0xFF && extra > 0 && k == extra ? static_cast<char>(code) : '?';
  }
  out.resize(w);
}

AnsiString ToAnsi(const char* text) {
  AnsiString out;
  ToAnsi(text, out);
  return out;
}

// Converts an attribute's text to 8-bit where the document holds it (the
// text never grows), so that every later read of it is a plain view; the
// text's length after.
std::size_t ConvertInPlace(const char* value) {
  const std::size_t length = std::strlen(value);
  if (IsAscii(value, length)) return length;
  AnsiString converted;
  ToAnsi(value, converted);
  // A text beyond ASCII lies in the parsed buffer, which is writable.
  char* text = const_cast<char*>(value);
  std::memcpy(text, converted.data(), converted.size());
  text[converted.size()] = '\0';
  return converted.size();
}

// True when every text the parser makes of the buffer is ASCII: no byte
// beyond ASCII and no character reference (the encodings that keep ASCII
// as it is are checked after the parse). `amp` is the first "&".
bool IsPlainText(std::string_view b, std::size_t amp) {
  if (!IsAscii(b.data(), b.size())) return false;
  for (; amp != std::string_view::npos; amp = b.find('&', amp + 1))
    if (amp + 1 < b.size() && b[amp + 1] == '#') return false;
  return true;
}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The parser skips what stands outside the document element without a
// word. Before the first element and after the last, only blanks, the
// declaration, processing instructions and comments may stand; anything
// else there (text, a CDATA section) is caught here (8-bit encodings only;
// a UTF-16 text is left to the parser).
bool HasStrayText(std::string_view b) {
  if (b.size() >= 2 && ((b[0] == '\xFF' && b[1] == '\xFE') || (b[0] == '\xFE' && b[1] == '\xFF') || b[0] == 0 || b[1] == 0))
    return false;
  constexpr std::size_t npos = std::string_view::npos;
  std::size_t i = b.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // Forward over the prolog to the first element (or DOCTYPE, refused later).
  for (;;) {
    while (i < b.size() && IsXmlSpace(b[i])) ++i;
    if (i >= b.size()) return false;  // no element: the parser says so
    if (b[i] != '<' || b.compare(i, 9, "<![CDATA[") == 0) return true;
    std::size_t close = b.compare(i, 4, "<!--") == 0 ? b.find("-->", i + 4)
                        : b.compare(i, 2, "<?") == 0 ? b.find("?>", i + 2)
                                                     : npos - 1;
    if (close == npos - 1) break;
    if (close == npos) return false;  // unclosed: the parser says so
    i = close + (b[close] == '-' ? 3 : 2);
  }
  // Back over the epilog to the end of the document element.
  std::size_t end = b.size();
  for (;;) {
    while (end > i && IsXmlSpace(b[end - 1])) --end;
    if (end <= i) return false;
    if (b[end - 1] != '>') {
      // Still text of an instruction whose own text holds "<?": the last
      // "<?" before it opens an instruction not closed before it.
      std::size_t open = b.rfind("<?", end - 1);
      if (open == npos || open < i || b.find("?>", open + 2) < end) return true;
      end = open;
      continue;
    }
    std::string_view head = b.substr(0, end);
    if (head.ends_with("]]>")) return true;
    std::size_t open = head.ends_with("-->") ? head.rfind("<!--", end - 3)
                       : head.ends_with("?>") ? head.rfind("<?", end - 2)
                                              : npos - 1;
    if (open == npos - 1 || open == npos || open < i) return false;
    end = open;
  }
}

// True for the name of a reference that XML knows without a DOCTYPE: the
// five predefined entities, and a character reference to a character that
// a document may hold.
bool IsKnownReference(std::string_view name) {
  if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") return true;
  if (name.size() < 2 || name[0] != '#') return false;
  const bool hex = name[1] == 'x';
  std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 8) return false;
  std::uint32_t code = 0;
  for (char c : digits) {
    int d = c >= '0' && c <= '9' ? c - '0' : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10 : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
  }
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// pugixml keeps a reference to an entity it does not know as text, and a
// lone "&" too; neither is well-formed. Comments, CDATA sections and
// processing instructions may hold any "&". The offset of the first bad
// "&", or npos; only a text that holds an "&" (the first at `amp`) is
// walked (8-bit encodings only, as above).
std::size_t BadReference(std::string_view b, std::size_t amp) {
  constexpr std::size_t npos = std::string_view::npos;
  if (amp == npos) return npos;
  if (b.size() >= 2 && ((b[0] == '\xFF' && b[1] == '\xFE') || (b[0] == '\xFE' && b[1] == '\xFF') || b[0] == 0 || b[1] == 0))
    return npos;
  // From one "&" to the next, stepping over the markup before it that may
  // hold one.
  std::size_t i = 0;
  while (amp != npos) {
    std::size_t open = b.find('<', i);
    if (open < amp) {
      const char* close = b.compare(open, 4, "<!--") == 0        ? "-->"
                          : b.compare(open, 9, "<![CDATA[") == 0 ? "]]>"
                          : b.compare(open, 2, "<?") == 0        ? "?>"
                                                                 : nullptr;
      if (!close) {
        i = open + 1;
        continue;
      }
      i = b.find(close, open + 2);  // unclosed: the parser says so
      if (i == npos) return npos;
      if (i > amp) amp = b.find('&', i);
      continue;
    }
    std::size_t semi = b.find(';', amp + 1);
    if (semi == npos || !IsKnownReference(b.substr(amp + 1, semi - amp - 1))) return amp;
    i = semi + 1;
    amp = b.find('&', i);
  }
  return npos;
}

// The names of one element's attributes, once it has many: open addressing
// in one small array of hashes and places in the element's list of names,
// so that the test for a name given twice stays constant in time without
// an allocation per name.
class NameSet {
 public:
  void Clear() {
    slots_.clear();
    used_ = 0;
  }
  // Adds names[index]; false when the set held that name already.
  bool Insert(const pxxml::Attribute* names, std::uint32_t index) {
    if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
    const char* name = names[index].name;
    const Slot slot{Hash(name), index + 1};
    for (std::size_t i = slot.hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      if (!slots_[i].place) {
        slots_[i] = slot;
        ++used_;
        return true;
      }
      if (slots_[i].hash == slot.hash && pxxml::SameName(names[slots_[i].place - 1].name, name)) return false;
    }
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t place = 0;  // index + 1; 0 when free
  };
  static std::uint32_t Hash(const char* name) {
    std::uint32_t h = 2166136261u;
    for (; *name; ++name) h = (h ^ static_cast<unsigned char>(*name)) * 16777619u;
    return h;
  }
  // Twice the room (a power of two), the names kept.
  void Grow() {
    std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (!slot.place) continue;
      std::size_t i = slot.hash & (slots_.size() - 1);
      while (slots_[i].place) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

// A document's text. Its room is kept from one document to the next, and
// a file is read into it without clearing the room first.
class TextBuffer {
 public:
  char* data() { return data_.get(); }
  std::size_t size() const { return size_; }
  std::size_t Room() const { return capacity_; }
  std::string_view View() const { return {data_.get(), size_}; }
  // Room for at least n characters, the text kept.
  void Reserve(std::size_t n) {
    if (n <= capacity_ && data_) return;
    std::size_t room = std::max({n, capacity_ * 2, std::size_t{64}});
    std::unique_ptr<char[]> grown(new char[room]);
    if (size_) std::memcpy(grown.get(), data_.get(), size_);
    data_ = std::move(grown);
    capacity_ = room;
  }
  // The size, within the room.
  void SetSize(std::size_t n) { size_ = n; }
  void Append(const char* text, std::size_t n) {
    Reserve(size_ + n);
    if (n) std::memcpy(data_.get() + size_, text, n);
    size_ += n;
  }
  void Assign(std::string_view text) {
    size_ = 0;
    Append(text.data(), text.size());
  }
  void Clear() { size_ = 0; }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// pugixml's handles hold the pointer to the parser's record and nothing
// else: the walk tests them, and makes a node's handle from its record,
// without a call into the library.
static_assert(sizeof(pugi::xml_node) == sizeof(pugi::xml_node_struct*) &&
              std::is_trivially_copyable_v<pugi::xml_node>);
static_assert(sizeof(pugi::xml_attribute) == sizeof(pugi::xml_attribute_struct*) &&
              std::is_trivially_copyable_v<pugi::xml_attribute>);

pugi::xml_node_struct* RecordOf(pugi::xml_node n) { return std::bit_cast<pugi::xml_node_struct*>(n); }
pugi::xml_node NodeOf(pugi::xml_node_struct* record) { return std::bit_cast<pugi::xml_node>(record); }
bool Exists(pugi::xml_node n) { return RecordOf(n) != nullptr; }
bool Exists(pugi::xml_attribute a) { return std::bit_cast<pugi::xml_attribute_struct*>(a) != nullptr; }

// One of 64 classes of names, by their head: a name whose class an element
// has not shown yet is not among its names so far.
std::uint64_t NameClass(std::uint16_t head) {
  return std::uint64_t{1} << (((head & 0xFFu) * 7u + (head >> 8)) & 63u);
}

}  // namespace

struct XMLDocument::Impl {
  // Records every element and attribute of the parsed document and checks
  // what pugixml leaves to the application: an attribute given twice, a
  // second document element; a DOCTYPE is refused. Attribute texts become
  // 8-bit on the way, unless the whole text is plain ASCII.
  const char* Index(bool plain, pugi::xml_node& where);
  // Adds an element, its name read once for both its forms.
  void Add(pugi::xml_node n, const char* name, bool plain);
  // Adds the name of the element's attribute k (from 32 on) to the set of
  // its names, made at the 32nd from the names before; true when the set
  // held it already.
  bool InSet(std::size_t first, std::uint32_t k);

  TextBuffer buffer;
  pugi::xml_document doc;
  // In breadth-first order, so that each element's children lie side by
  // side; the document element first.
  std::vector<pxxml::Element> elements;
  std::vector<pxxml::Attribute> attributes;
  NameSet names;  // of an element with many attributes
};

void XMLDocument::Impl::Add(pugi::xml_node n, const char* name, bool plain) {
  const std::size_t length = std::strlen(name);
  const char* colon = std::memchr(name, ':', length) ? std::strrchr(name, ':') : nullptr;
  const char* local = colon ? colon + 1 : name;
  const std::size_t localLength = length - static_cast<std::size_t>(local - name);
  elements.push_back({RecordOf(n), name, local, nullptr, nullptr, 0, 0, static_cast<std::uint32_t>(length),
                      static_cast<std::uint32_t>(localLength), plain || IsAscii(local, localLength)});
}

bool XMLDocument::Impl::InSet(std::size_t first, std::uint32_t k) {
  const pxxml::Attribute* listed = attributes.data() + first;
  if (k == 32) {
    names.Clear();
    for (std::uint32_t j = 0; j < 32; ++j) names.Insert(listed, j);
  }
  return !names.Insert(listed, k);
}

const char* XMLDocument::Impl::Index(bool plain, pugi::xml_node& where) {
  elements.clear();
  attributes.clear();
  // Room from the text's length: a device description holds about one
  // element in 70 characters and one attribute in 30; a denser text grows
  // the arrays.
  elements.reserve(buffer.size() / 48 + 1);
  attributes.reserve(buffer.size() / 16 + 1);
  int count = 0;
  pugi::xml_node root;
  for (pugi::xml_node n = doc.first_child(); Exists(n); n = n.next_sibling()) {
    const pugi::xml_node_type type = n.type();
    if (type == pugi::node_element && count++ == 0) root = n;
    if (type == pugi::node_doctype) {
      where = n;
      return "a DOCTYPE is not allowed";
    }
  }
  if (count > 1) return "more than one document element";
  if (Exists(root)) Add(root, root.name(), plain);
  // An element with an attribute given twice: the first in document order.
  pugi::xml_node twice;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const pugi::xml_node n = NodeOf(elements[i].node);
    const std::size_t first = attributes.size();
    std::uint32_t k = 0;        // the element's attributes so far
    std::uint64_t classes = 0;  // of their names
    bool repeated = false;
    for (pugi::xml_attribute a = n.first_attribute(); Exists(a); a = a.next_attribute(), ++k) {
      const char* name = a.name();
      const char* value = a.value();
      const std::uint16_t head = pxxml::Head(name);
      attributes.push_back({name, value, plain ? std::strlen(value) : ConvertInPlace(value), head});
      if (repeated) continue;
      // An element rarely has more than a few names: only one of a class
      // seen before is compared with those before it. Past those, a set of
      // the names keeps the test constant in time.
      if (k < 32) {
        const std::uint64_t c = NameClass(head);
        if (classes & c) {
          for (std::size_t j = first; j < first + k && !repeated; ++j)
            repeated = attributes[j].head == head && pxxml::SameName(attributes[j].name, name);
        }
        classes |= c;
      } else {
        repeated = InSet(first, k);
      }
    }
    if (repeated && (!Exists(twice) || n.offset_debug() < twice.offset_debug())) twice = n;
    elements[i].attributeCount = k;
    const std::size_t before = elements.size();
    // Below the document element only elements have a name: the parse
    // keeps no comments, instructions or declarations, and text and CDATA
    // nodes have none.
    for (pugi::xml_node c = n.first_child(); Exists(c); c = c.next_sibling())
      if (const char* name = c.name(); *name) Add(c, name, plain);
    elements[i].childCount = static_cast<std::uint32_t>(elements.size() - before);
  }
  if (Exists(twice)) {
    where = twice;
    return "an attribute is given twice";
  }
  // The arrays stand still now: each element's attributes follow those of
  // the element before it, and its children those of the element before it.
  const pxxml::Attribute* a = attributes.data();
  const pxxml::Element* c = elements.data() + 1;
  for (pxxml::Element& e : elements) {
    e.attributes = a;
    a += e.attributeCount;
    e.children = c;
    c += e.childCount;
  }
  return nullptr;
}

AnsiString XMLNode::NodeName() const { return element_ ? ToAnsi(element_->name) : AnsiString(); }

AnsiString XMLNode::LocalName() const { return element_ ? ToAnsi(element_->localName) : AnsiString(); }

// Attribute texts were converted to 8-bit when the document was parsed.
std::optional<AnsiString> XMLNode::GetAttribute(const char* name) const {
  std::string_view text;
  if (!GetAttributeView(name, text)) return std::nullopt;
  return AnsiString(text);
}

bool XMLNode::GetAttributeInto(const char* name, AnsiString& out) const {
  std::string_view text;
  if (!GetAttributeView(name, text)) return false;
  out.assign(text);
  return true;
}

std::ptrdiff_t XMLNode::Offset() const { return element_ ? pugi::xml_node(element_->node).offset_debug() : -1; }

std::int32_t XMLNodeList::IndexOf(std::string_view name) const {
  for (std::uint32_t i = 0; i < count_; ++i)
    if (pxxml::SameName(name, first_[i].name, first_[i].nameLength)) return static_cast<std::int32_t>(i);
  return -1;
}

XMLDocument::XMLDocument() : impl_(std::make_unique<Impl>()) {}

XMLDocument::~XMLDocument() = default;

bool XMLDocument::LoadFromFile(const std::string& hostPath) {
  Close();
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    fileName_ = hostPath;
    error_ = "cannot open the file";
    return false;
  }
  // Read whole into the document's own buffer (its room is kept from one
  // document to the next), straight from the file: sized from the file's
  // length and one more, so that the read that finds the end needs no more
  // room, then grown if the file was longer.
  TextBuffer& buffer = impl_->buffer;
  struct stat st;
  buffer.Reserve(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
  bool failed = false;
  for (;;) {
    if (buffer.size() == buffer.Room()) buffer.Reserve(buffer.size() + 1);
    const ssize_t n = ::read(fd, buffer.data() + buffer.size(), buffer.Room() - buffer.size());
    if (n > 0) {
      buffer.SetSize(buffer.size() + static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      failed = n < 0;
      break;
    }
  }
  ::close(fd);
  if (failed) {
    fileName_ = hostPath;
    error_ = "cannot read the file";
    return false;
  }
  return Parse(hostPath);
}

bool XMLDocument::LoadFromText(std::string_view text, const std::string& name) {
  Close();
  impl_->buffer.Assign(text);
  return Parse(name);
}

bool XMLDocument::Parse(const std::string& name) {
  fileName_ = name;
  // Parsed in place over our own copy of the text, which stays for line
  // numbers. parse_doctype keeps a DOCTYPE as a node so it can be refused;
  // pugixml never resolves external entities.
  TextBuffer& b = impl_->buffer;
  b.Reserve(0);  // the parser is always given room, even for no text
  // Checked before the parse changes the text; reported after the parser's
  // own faults, which say more about a truncated file.
  const bool stray = HasStrayText(b.View());
  // A text without an "&" byte holds no reference in any encoding: it is
  // parsed without looking for them.
  const std::size_t amp = b.View().find('&');
  bool plain = IsPlainText(b.View(), amp);
  const std::size_t badReference = BadReference(b.View(), amp);
  const std::int32_t badReferenceLine = badReference == std::string_view::npos ? 0 : LineOf(static_cast<std::ptrdiff_t>(badReference));
  const unsigned options = pugi::parse_default | pugi::parse_doctype;
  pugi::xml_parse_result r = impl_->doc.load_buffer_inplace(
      b.data(), b.size(), amp == std::string_view::npos ? options & ~pugi::parse_escapes : options);
  if (!r) {
    error_ = AnsiString(r.description()) + " at line " + IntToAnsiString(LineOf(r.offset));
    impl_->doc.reset();
    return false;
  }
  if (stray) {
    error_ = "text outside the document element";
    impl_->doc.reset();
    return false;
  }
  plain = plain && (r.encoding == pugi::encoding_utf8 || r.encoding == pugi::encoding_latin1);
  pugi::xml_node where;
  if (const char* fault = impl_->Index(plain, where)) {
    error_ = AnsiString(fault) + (where ? " at line " + IntToAnsiString(LineOf(where.offset_debug())) : "");
    impl_->doc.reset();
    return false;
  }
  if (badReferenceLine > 0) {
    error_ = "an \"&\" that starts no known reference at line " + IntToAnsiString(badReferenceLine);
    impl_->doc.reset();
    return false;
  }
  error_.clear();
  active_ = true;
  return true;
}

void XMLDocument::Close() {
  impl_->doc.reset();
  impl_->elements.clear();
  impl_->attributes.clear();
  impl_->buffer.Clear();
  active_ = false;
  error_.clear();
}

XMLNode XMLDocument::DocumentElement() const {
  return active_ && !impl_->elements.empty() ? XMLNode(impl_->elements.data()) : XMLNode();
}

std::int32_t XMLDocument::LineOf(std::ptrdiff_t offset) const {
  const std::string_view b = impl_->buffer.View();
  if (offset < 0) return 1;
  std::size_t end = std::min(static_cast<std::size_t>(offset), b.size());
  return 1 + static_cast<std::int32_t>(std::count(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}
