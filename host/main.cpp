// pelorin: the headless host that plays the IDE's side of the plug-in.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/Commands.h"
#include "host/Devices.h"
#include "host/Session.h"
#include "platform/files/FileBytes.h"

namespace {

// A script is a few hundred lines; a file larger than this is none.
constexpr std::size_t kLargestScript = 16u << 20;

void PrintUsage(std::ostream& out) {
  out << "usage: pelorin COMMAND [ARGS]\n"
         "\n"
         "  --help                               show this text\n"
         "  check [--install-dir DIR] DEVICE     load a device as the plug-in's first load does and\n"
         "                                       print its report (exit 0 whole, 1 failed or damaged)\n"
         "  run [--install-dir DIR] SCRIPT       play a session script; stops at the first failing\n"
         "                                       line (exit 1)\n"
         "  shell [--install-dir DIR]            read the same commands interactively until quit, exit\n"
         "                                       or the end of the input (exit 1 when a line failed)\n"
         "\n"
         "The install folder defaults to the bundled data/install.\n"
         "The program is build/normal/host/pelorin in the repository's folder; from there\n"
         "./pelorin.sh run SCRIPT and ./pelorin.sh shell build it when needed and run it.\n"
         "\n";
  PrintCommandHelp(out);
}

bool IsProgramCommand(const std::string& word) {
  return word == "check" || word == "run" || word == "shell";
}

struct Options {
  std::string installDir;
  std::vector<std::string> rest;
};

// The --install-dir option anywhere among the arguments; false on misuse.
bool ParseOptions(int argc, char** argv, Options& o) {
  o.installDir = DefaultInstallDir();
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--install-dir") == 0) {
      if (i + 1 >= argc) return false;
      o.installDir = argv[++i];
    } else if (argv[i][0] == '-' && argv[i][1] == '-') {
      return false;
    } else {
      o.rest.push_back(argv[i]);
    }
  }
  return true;
}

int Check(const Options& o) {
  Session session(std::cout);
  session.quiet = true;  // the report lists the message boxes itself
  session.SetInstallDir(o.installDir);
  std::string why;
  if (!session.Register(DefaultPluginPath(), why) || !session.CreateControl(why)) {
    std::cerr << "pelorin check: " << why << "\n";
    return 1;
  }
  if (!session.Diagnostics()) {
    std::cerr << "pelorin check: the control offers no diagnostics\n";
    return 1;
  }
  std::u16string device = WideFromAnsi(o.rest[0]);
  BSTR report = nullptr;
  HRESULT hr = session.Diagnostics()->LoadDeviceReport(device.c_str(), &report);
  std::cout << AnsiFromWide(std::u16string_view(report ? report : u"", SysStringLen(report)));
  SysFreeString(report);
  // What the install folder lacks, which the report's empty fields show.
  if (std::string missing = DeviceMissing(o.installDir, o.rest[0]); !missing.empty())
    std::cout << "Why: " << missing << "\n";
  else if (std::string other = BundledInOtherCase(o.rest[0]); !other.empty())
    std::cout << "Warning: " << NotBundled(o.rest[0]) << " (check " << other
              << "); a session with this name generates no code\n";
  return hr == S_OK ? 0 : 1;
}

int Run(const Options& o) {
  std::vector<std::uint8_t> bytes;
  std::string why;
  if (!ReadFileBytes(o.rest[0], kLargestScript, bytes, why)) {
    std::cerr << "pelorin run: cannot read " << o.rest[0] << ": " << why << "\n";
    return 1;
  }
  std::istringstream script(std::string(bytes.begin(), bytes.end()));
  Session session(std::cout);
  session.SetInstallDir(o.installDir);
  return RunScript(session, script, o.rest[0]) ? 0 : 1;
}

int Shell(const Options& o) {
  Session session(std::cout);
  session.SetInstallDir(o.installDir);
  return RunInteractive(session, std::cin, isatty(0) != 0) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::string& name : RefusedCommands()) {
    std::cerr << "pelorin: more than one command is named " << name << "\n";
    return 1;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage(std::cout);
    return 0;
  }
  Options o;
  if (argc >= 2 && ParseOptions(argc, argv, o)) {
    const std::string command = argv[1];
    if (command == "check" && o.rest.size() == 1) return Check(o);
    if (command == "run" && o.rest.size() == 1) return Run(o);
    if (command == "shell" && o.rest.empty()) return Shell(o);
  }
  if (argc >= 2 && !IsProgramCommand(argv[1])) std::cerr << "pelorin: unknown command \"" << argv[1] << "\"\n\n";
  PrintUsage(std::cerr);
  return 2;
}
