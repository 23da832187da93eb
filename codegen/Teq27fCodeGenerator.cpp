#include "codegen/Teq27fCodeGenerator.h"

void TEQ27FCodeGenerator::ReadRegister(const AnsiString& reg) { AppendComment("\tmovf " + reg + ", W"); }

void TEQ27FCodeGenerator::ClearRegister(const AnsiString& reg) { AppendComment("\tclrf " + reg); }

void TEQ27FCodeGenerator::ClearByte(const AnsiString& reg) { AppendComment("\tclrf " + reg); }

void TEQ27FCodeGenerator::ConfigWord(const AnsiString& name, const AnsiString& value) {
  AppendComment("\t__CONFIG _" + name + ", " + value);
}

void TEQ27FCodeGenerator::WriteLiteral(const AnsiString& reg, const AnsiString& value) {
  AppendComment("\tmovlw " + value);
  Append("\tmovwf " + reg);
}

void TEQ27FCodeGenerator::WriteLiteralByte(const AnsiString& reg, const AnsiString& value) {
  WriteLiteral(reg, value);
}

// reg ^= (reg ^ value) & mask: the bits under the mask take the value's, the
// others keep theirs, with the working register as the only scratch.
void TEQ27FCodeGenerator::WriteMasked(const AnsiString& reg, const AnsiString& mask, const AnsiString& value) {
  AppendComment("\tmovf " + reg + ", W");
  Append("\txorlw " + value);
  Append("\tandlw " + mask);
  Append("\txorwf " + reg + ", F");
}

void TEQ27FCodeGenerator::BitClear(const AnsiString& reg, const AnsiString& bit) {
  AppendComment("\tbcf " + reg + ", " + bit);
}

void TEQ27FCodeGenerator::BitSet(const AnsiString& reg, const AnsiString& bit) {
  AppendComment("\tbsf " + reg + ", " + bit);
}

void TEQ27FCodeGenerator::EmitLine(const AnsiString& text) { Append(text); }
