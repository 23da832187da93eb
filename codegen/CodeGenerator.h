#pragma once
// Instruction emitters: one abstract initialisation step (read, clear, write a
// literal, write under a mask, set or clear a bit, configuration word, or a
// line copied through) becomes one or more assembly lines of one chip family.
// The first line of every step carries the current comment, laid out so that
// comments line up in one column.
#include <cstddef>
#include <vector>

#include "platform/core/Text.h"

// The line list the generated source is appended to.
using CodeLines = std::vector<AnsiString>;

class CodeGenerator {
 public:
  static constexpr std::size_t kMaxComment = 80;

  virtual ~CodeGenerator() = default;
  CodeGenerator(const CodeGenerator&) = delete;
  CodeGenerator& operator=(const CodeGenerator&) = delete;

  // Keeps at most the first 80 characters; the comment applies to the first
  // line of every following step until it is set again.
  void SetComment(const AnsiString& text);
  const AnsiString& GetComment() const { return comment; }

  virtual void ReadRegister(const AnsiString& reg) = 0;
  virtual void ClearRegister(const AnsiString& reg) = 0;
  virtual void ClearByte(const AnsiString& reg) = 0;
  virtual void ConfigWord(const AnsiString& name, const AnsiString& value) = 0;
  virtual void WriteLiteral(const AnsiString& reg, const AnsiString& value) = 0;
  virtual void WriteLiteralByte(const AnsiString& reg, const AnsiString& value) = 0;
  virtual void WriteMasked(const AnsiString& reg, const AnsiString& mask, const AnsiString& value) = 0;
  virtual void BitClear(const AnsiString& reg, const AnsiString& bit) = 0;
  virtual void BitSet(const AnsiString& reg, const AnsiString& bit) = 0;
  virtual void EmitLine(const AnsiString& text) = 0;

 protected:
  // The output list is not owned; it outlives the emitter.
  explicit CodeGenerator(CodeLines* output) : output(output) {}

  // Appends the first line of a step with the comment laid out on it: short
  // comments go in column 41 (or after " ; " on a long line), long ones on a
  // line of their own before the instruction.
  void AppendComment(const AnsiString& line);
  // Appends a line unchanged.
  void Append(const AnsiString& line) { output->push_back(line); }

 private:
  CodeLines* output;
  AnsiString comment;
};
