#pragma once
// The code template compiler: turns the template's blocks into the
// initialisation source of the configured device. Literal lines are copied;
// each register step takes the register's configured value (the claimed bits
// over its power-on value) from the Repository and lets the emitter of the
// device's family write the instructions.
#include <memory>

#include "codegen/CodeGenerator.h"
#include "codegen/CodeTemplate.h"
#include "model/DeviceFamily.h"
#include "model/RegisterBits.h"

class Repository;

// The value that stands for "the register's configured value".
inline constexpr const char* kRegisterValueToken = "REG";

// "0x" and bits 0-15 in at least four upper-case hexadecimal digits.
AnsiString FormatRegisterWord(const RegisterBits& bits);
// "0x" and bits 0-7 (or 8-15 when high) in at least two digits.
AnsiString FormatRegisterByte(const RegisterBits& bits, bool high);
// True when the low 16 bits of the mask are all 1.
bool MaskIsFull(unsigned mask);
// True for one or more "0" after an optional leading "0x"; "" and "0x" are not.
bool IsZeroValue(const AnsiString& text);

// One generation run: the family, its emitter, the repository.
class CodeCompiler {
 public:
  // A device of neither family gives a compiler that emits nothing.
  CodeCompiler(CodeLines& output, Repository& repository);

  // Appends the whole source: the header lines, then every block.
  void Generate(const CodeTemplate& codeTemplate);

  // One step through the emitter, preceded by an empty line. The op is one of
  // E (line), R (read), D (configuration word), W (write), L/H (low/high byte).
  void CompileAction(const AnsiString& reg, char op, const AnsiString& value, unsigned mask,
                     const AnsiString& por);

  // The register's configured value into bits (left as given when the
  // repository holds no such register; the result is then false).
  bool GetRegisterValue(const AnsiString& reg, RegisterBits& bits) const;

 private:
  void CompileHeader();
  void CompileLine(const CodeTemplateLine& line);
  // The configured value as the family writes a full register.
  AnsiString RegisterValueText(const AnsiString& reg) const;

  Repository& repository;
  DeviceFamily family;
  std::unique_ptr<CodeGenerator> emitter;
};

// Appends the initialisation source of the repository's device to output.
void Generate(CodeLines& output, Repository& repository, const CodeTemplate& codeTemplate);
