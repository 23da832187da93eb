#include "codegen/Sxteq41fCodeGenerator.h"

void sxTEQ41FCodeGenerator::ReadRegister(const AnsiString& reg) { AppendComment("\tMOV " + reg + ", W0"); }

void sxTEQ41FCodeGenerator::ClearRegister(const AnsiString& reg) { AppendComment("\tCLR " + reg); }

// Clears the low byte of W0; storing it into a register byte is a step of its own.
void sxTEQ41FCodeGenerator::ClearByte(const AnsiString&) { AppendComment("\tCLR.B W0"); }

void sxTEQ41FCodeGenerator::ConfigWord(const AnsiString& name, const AnsiString& value) {
  AppendComment("\tconfig __" + name + ", " + value);
}

void sxTEQ41FCodeGenerator::WriteLiteral(const AnsiString& reg, const AnsiString& value) {
  AppendComment("\tMOV #" + value + ", W0");
  Append("\tMOV W0, " + reg);
}

// Loads the byte into the low byte of W0 only.
void sxTEQ41FCodeGenerator::WriteLiteralByte(const AnsiString&, const AnsiString& value) {
  AppendComment("\tMOV.B #" + value + ", W0");
}

void sxTEQ41FCodeGenerator::WriteMasked(const AnsiString& reg, const AnsiString& mask, const AnsiString& value) {
  AppendComment("");
  Append("\tMOV #" + mask + ", W0  ; put mask in W0");
  Append("\tMOV #" + value + ",  W1  ; put value in W1");
  Append("\tAND  W0, W1, W1     ; AND mask and value to clear extra bits");
  Append("");
  Append("\tCOM  W0, W0         ; COMPLIMENT the mask");
  Append("\tAND " + reg + ", W0  ; AND out the bits we don't want");
  Append("");
  Append("\tIOR W1, W0, W0      ; OR in the bits we do want");
  Append("\tMOV W0, " + reg + " ; put the whole value back to the register");
}

void sxTEQ41FCodeGenerator::BitClear(const AnsiString& reg, const AnsiString& bit) {
  AppendComment("\tBCLR " + reg + ", #" + bit);
}

void sxTEQ41FCodeGenerator::BitSet(const AnsiString& reg, const AnsiString& bit) {
  AppendComment("\tBSET " + reg + ", #" + bit);
}

void sxTEQ41FCodeGenerator::EmitLine(const AnsiString& text) { Append(text); }
