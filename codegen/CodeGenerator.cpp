#include "codegen/CodeGenerator.h"

namespace {
constexpr std::size_t kCommentColumn = 40;     // the semicolon stands just after this
constexpr std::size_t kShortComment = 36;      // longest comment kept on the line
constexpr std::size_t kOwnLineIndent = 20;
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
