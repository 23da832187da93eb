#include "codegen/CodeTemplate.h"

#include "platform/xml/XmlDocument.h"

namespace {

// Attribute texts lose leading and trailing blanks and control characters.
AnsiString TrimControls(const AnsiString& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

AnsiString Raw(const XMLNode& node, const char* name) { return node.GetAttribute(name).value_or(AnsiString()); }
AnsiString Trimmed(const XMLNode& node, const char* name) { return TrimControls(Raw(node, name)); }

// A line element is of the kind of the first of these attributes it has.
bool ReadLine(const XMLNode& node, CodeTemplateLine& line) {
  using Kind = CodeTemplateLine::Kind;
  if (node.HasAttribute("action")) {
    line.kind = Kind::Action;
    line.action = Raw(node, "action");
    line.reg = Trimmed(node, "register");
    line.value = Trimmed(node, "value");
    line.comment = Trimmed(node, "comment");
  } else if (node.HasAttribute("label")) {
    line.kind = Kind::Label;
    line.label = Trimmed(node, "label");
    line.hasCode = node.HasAttribute("code");
    line.code = Trimmed(node, "code");
    line.hasComment = node.HasAttribute("comment");
    line.comment = Trimmed(node, "comment");
  } else if (node.HasAttribute("code")) {
    line.kind = Kind::Code;
    line.code = Trimmed(node, "code");
  } else if (node.HasAttribute("include")) {
    line.kind = Kind::Include;
    line.include = Trimmed(node, "include");
  } else if (node.HasAttribute("comment")) {
    line.kind = Kind::Comment;
    line.comment = Trimmed(node, "comment");
  } else {
    return false;
  }
  return true;
}

}  // namespace

CodeTemplate ReadCodeTemplate(const XMLDocument& document) {
  CodeTemplate result;
  const XMLNode root = document.DocumentElement();
  if (!root) return result;
  const XMLNode codeBlock = root.ChildNodes().FindNode("codeBlock");
  if (!codeBlock) return result;
  result.hasCodeBlock = true;
  for (const XMLNode& blockNode : codeBlock.ChildNodes().Nodes()) {
    CodeTemplateBlock block{Raw(blockNode, "name"), Raw(blockNode, "caption"), {}};
    for (const XMLNode& lineNode : blockNode.ChildNodes().Nodes()) {
      CodeTemplateLine line;
      if (ReadLine(lineNode, line)) block.lines.push_back(std::move(line));
    }
    result.blocks.push_back(std::move(block));
  }
  return result;
}
