#include "codegen/CodeGenerator.h"

namespace {
constexpr std::size_t kCommentColumn = 40;  // short comments' semicolon stands in the next column
constexpr std::size_t kShortComment = 36;   // the longest comment kept on its instruction's line
constexpr std::size_t kOwnLineIndent = 20;  // blanks before a long comment on its own line
}  // namespace

void CodeGenerator::SetComment(const AnsiString& text) { comment = text.substr(0, kMaxComment); }

void CodeGenerator::AppendComment(const AnsiString& line) {
  if (comment.empty()) {
    output->push_back(line);
  } else if (comment.size() <= kShortComment) {
    AnsiString laid = line;
    if (laid.size() <= kCommentColumn) {
      laid.resize(kCommentColumn, ' ');
      laid += "; ";
    } else {
      laid += " ; ";
    }
    output->push_back(laid + comment);
  } else {
    output->push_back(AnsiString(kOwnLineIndent, ' ') + "; " + comment);
    output->push_back(line);
  }
}
