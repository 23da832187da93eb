#include "codegen/CodeCompiler.h"

#include "codegen/Sxteq41fCodeGenerator.h"
#include "codegen/Teq27fCodeGenerator.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"

namespace {

constexpr unsigned kFullMask = 0xFFFF;
constexpr std::uint32_t kRegisterWidth = 16;

bool Contains(const AnsiString& text, const char* part) { return text.find(part) != AnsiString::npos; }

std::unique_ptr<CodeGenerator> MakeEmitter(DeviceFamily family, CodeLines& output) {
  switch (family) {
    case DeviceFamily::Dsp:
      return std::make_unique<sxTEQ41FCodeGenerator>(&output);
    case DeviceFamily::EightBit:
      return std::make_unique<TEQ27FCodeGenerator>(&output);
    case DeviceFamily::None:
      break;
  }
  return nullptr;
}

}  // namespace

AnsiString FormatRegisterWord(const RegisterBits& bits) { return Format("0x%04X", bits.GetField(0, 15)); }

AnsiString FormatRegisterByte(const RegisterBits& bits, bool high) {
  return Format("0x%02X", high ? bits.GetField(8, 15) : bits.GetField(0, 7));
}

bool MaskIsFull(unsigned mask) { return (mask & kFullMask) == kFullMask; }

bool IsZeroValue(const AnsiString& text) {
  const std::size_t start = text.compare(0, 2, "0x") == 0 ? 2 : 0;
  return text.size() > start && text.find_first_not_of('0', start) == AnsiString::npos;
}

CodeCompiler::CodeCompiler(CodeLines& output, Repository& repository)
    : repository(repository),
      family(GetDeviceFamily(repository.GetDeviceInfo().GetPackageInfo().deviceName)),
      emitter(MakeEmitter(family, output)) {}

void CodeCompiler::Generate(const CodeTemplate& codeTemplate) {
  if (!emitter) return;
  CompileHeader();
  if (!codeTemplate.hasCodeBlock) return;
  const bool dsp = family == DeviceFamily::Dsp;
  for (std::size_t i = 0; i < codeTemplate.blocks.size(); ++i) {
    const CodeTemplateBlock& block = codeTemplate.blocks[i];
    // The first block stands before the code section and its entry label.
    if (i == 1) {
      CompileAction("", 'E', dsp ? ".text" : "PX_CODE\tCODE", 0, "");
      CompileAction("", 'E', dsp ? "_PelorinStartup:" : "PelorinStartup:", 0, "");
    }
    CompileAction("", 'E', "; Feature=" + block.name + " - " + block.caption, 0, "");
    for (const CodeTemplateLine& line : block.lines) CompileLine(line);
  }
  if (!dsp) {
    CompileAction("", 'E', "\tGLOBAL PelorinStartup", 0, "");
    CompileAction("", 'E', "\tEND", 0, "");
  }
}

void CodeCompiler::CompileHeader() {
  const DeviceInfo& device = repository.GetDeviceInfo();
  const AnsiString& name = device.GetPackageInfo().deviceName;
  CompileAction("", 'E',
                "; Initialization Code for " + name + ", Family: " + device.GetFamily() + " control," +
                    " Package: " + device.GetPackageType() + " " + IntToAnsiString(device.GetPinCount()) + "pins",
                0, "");
  CompileAction("", 'E', ";**Note 1: Release 1 does not check POR**", 0, "");
  // The processor include is named after the device, from just after "TEQ".
  const std::size_t teq = name.find("TEQ");
  const AnsiString rest = teq == AnsiString::npos ? AnsiString() : name.substr(teq + 3);
  if (family == DeviceFamily::Dsp) {
    CompileAction("", 'E', ".include \"p" + rest + ".inc\"", 0, "");
    CompileAction("", 'E', ".GLOBAL _PelorinStartup", 0, "");
  } else {
    CompileAction("", 'E', "#include P" + rest + ".inc", 0, "");
  }
}

void CodeCompiler::CompileLine(const CodeTemplateLine& line) {
  switch (line.kind) {
    case CodeTemplateLine::Kind::Action: {
      emitter->SetComment(line.comment);
      const AnsiString& a = line.action;
      if (a == "W") {
        CompileAction(line.reg, 'W', line.value, kFullMask, "0");
      } else if (a == "R") {
        CompileAction(line.reg, 'R', line.value, kFullMask, "0");
      } else if (a == "WREG") {
        CompileAction(line.reg, 'W', kRegisterValueToken, kFullMask, "0");
      } else if (a == "WCFG") {
        CompileAction(line.reg, 'D', kRegisterValueToken, kFullMask, "0");
      } else if (a == "LREG.b_L" || a == "LREG.b_H") {
        CompileAction(line.reg, a.back(), line.value, kFullMask, "0");
      } else if (a == "W.b_L" || a == "W.b_H") {
        // A working register as source stores into the register's byte; a
        // literal is loaded into the named (working) register as it stands.
        const AnsiString text = Contains(line.value, "W")
                                    ? "\tMOV.B " + line.value + ", " + line.reg + a.back()
                                    : "\tMOV.B #" + line.value + ", " + line.reg;
        CompileAction("", 'E', text, 0, "");
      }
      break;
    }
    case CodeTemplateLine::Kind::Label:
      CompileAction("", 'E',
                    line.label + ":" + (line.hasCode ? "\t" + line.code : "") +
                        (line.hasComment ? "\t\t; " + line.comment : ""),
                    0, "");
      break;
    case CodeTemplateLine::Kind::Code:
      CompileAction("", 'E', "\t" + line.code, 0, "");
      break;
    case CodeTemplateLine::Kind::Include:
      CompileAction("", 'E', "#include \"" + line.include + ".inc\"", 0, "");
      break;
    case CodeTemplateLine::Kind::Comment:
      CompileAction("", 'E', "; " + line.comment, 0, "");
      break;
  }
}

void CodeCompiler::CompileAction(const AnsiString& reg, char op, const AnsiString& value, unsigned mask,
                                 const AnsiString&) {
  if (!emitter) return;
  const bool dsp = family == DeviceFamily::Dsp;
  emitter->EmitLine("");
  switch (op) {
    case 'E':
      emitter->EmitLine(value);
      break;
    case 'R':
      emitter->ReadRegister(reg);
      break;
    case 'D':
      emitter->ConfigWord(reg, value == kRegisterValueToken ? RegisterValueText(reg) : value);
      break;
    case 'W':
      if (!MaskIsFull(mask)) {
        emitter->WriteMasked(reg, Format("%04X", mask & kFullMask), value);
      } else if (value == kRegisterValueToken) {
        const AnsiString text = RegisterValueText(reg);
        if (Contains(text, "0000")) {
          emitter->ClearRegister(reg);
        } else if (dsp) {
          emitter->WriteLiteral(reg, text);
        } else {
          emitter->WriteLiteralByte(reg, text);
        }
      } else if (IsZeroValue(value)) {
        dsp ? emitter->ClearRegister(reg) : emitter->ClearByte(reg);
      } else {
        dsp ? emitter->WriteLiteral(reg, value) : emitter->WriteLiteralByte(reg, value);
      }
      break;
    case 'L':
    case 'H': {
      const AnsiString name = reg + op;
      RegisterBits bits(kRegisterWidth);
      GetRegisterValue(reg, bits);
      const AnsiString text = FormatRegisterByte(bits, op == 'H');
      if (Contains(text, "00")) {
        emitter->ClearByte(name);
      } else {
        emitter->WriteLiteralByte(name, text);
      }
      break;
    }
    default:
      ShowMessageBox(MessageKind::Plain,
                     "Invalid operation '" + IntToAnsiString(static_cast<unsigned char>(op)) +
                         "' requested during compilation",
                     "Error");
      break;
  }
}

bool CodeCompiler::GetRegisterValue(const AnsiString& reg, RegisterBits& bits) const {
  RegisterResource* resource = repository.FindRegister(reg);
  if (!resource) return false;
  resource->GetInitValue(bits);
  return true;
}

AnsiString CodeCompiler::RegisterValueText(const AnsiString& reg) const {
  RegisterBits bits(kRegisterWidth);
  GetRegisterValue(reg, bits);
  return family == DeviceFamily::Dsp ? FormatRegisterWord(bits) : FormatRegisterByte(bits, false);
}

void Generate(CodeLines& output, Repository& repository, const CodeTemplate& codeTemplate) {
  CodeCompiler(output, repository).Generate(codeTemplate);
}
