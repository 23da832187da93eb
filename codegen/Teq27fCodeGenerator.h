#pragma once
// Emitter of the 8-bit family: byte moves through the working register W.
#include "codegen/CodeGenerator.h"

class TEQ27FCodeGenerator : public CodeGenerator {
 public:
  explicit TEQ27FCodeGenerator(CodeLines* output) : CodeGenerator(output) {}

  void ReadRegister(const AnsiString& reg) override;
  void ClearRegister(const AnsiString& reg) override;
  void ClearByte(const AnsiString& reg) override;
  void ConfigWord(const AnsiString& name, const AnsiString& value) override;
  void WriteLiteral(const AnsiString& reg, const AnsiString& value) override;
  void WriteLiteralByte(const AnsiString& reg, const AnsiString& value) override;
  void WriteMasked(const AnsiString& reg, const AnsiString& mask, const AnsiString& value) override;
  void BitClear(const AnsiString& reg, const AnsiString& bit) override;
  void BitSet(const AnsiString& reg, const AnsiString& bit) override;
  void EmitLine(const AnsiString& text) override;
};
