#pragma once
// The code template: blocks of line elements that say, per peripheral, which
// registers to write and which literal lines to copy. Read once from the XML
// document into this plain form, then compiled.
#include <vector>

#include "platform/core/Text.h"

class XMLDocument;

struct CodeTemplateLine {
  enum class Kind { Action, Label, Code, Include, Comment };
  Kind kind = Kind::Code;
  AnsiString action;    // the keyword as it stands (Action)
  AnsiString reg;       // register name (Action)
  AnsiString value;     // value text (Action)
  AnsiString label;     // label name (Label)
  AnsiString code;      // instruction (Label, Code)
  AnsiString include;   // file stem (Include)
  AnsiString comment;   // comment (Action, Label, Comment)
  bool hasCode = false;     // the Label element has "code"
  bool hasComment = false;  // the Label element has "comment"
};

struct CodeTemplateBlock {
  AnsiString name;
  AnsiString caption;
  std::vector<CodeTemplateLine> lines;
};

struct CodeTemplate {
  bool hasCodeBlock = false;              // the document has a "codeBlock" element
  std::vector<CodeTemplateBlock> blocks;  // its children, in document order
};

// Reads the template document: the blocks of the document element's first
// "codeBlock" child, each block's line elements in document order.
CodeTemplate ReadCodeTemplate(const XMLDocument& document);
