#include "host/Session.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <ostream>
#include <sys/stat.h>

#include "host/Commands.h"
#include "platform/registry/Registry.h"

namespace {

const char kInstallKey[] = "Software\\Thrennox\\TAVRO IDE";
const char kInstallValue[] = "InstallDir";

struct NamedResult {
  const char* name;
  HRESULT hr;
};
const NamedResult kResults[] = {
    {"S_OK", S_OK},
    {"S_FALSE", S_FALSE},
    {"E_FAIL", E_FAIL},
    {"E_UNEXPECTED", E_UNEXPECTED},
    {"E_NOTIMPL", E_NOTIMPL},
    {"E_NOINTERFACE", E_NOINTERFACE},
    {"E_POINTER", E_POINTER},
    {"E_OUTOFMEMORY", E_OUTOFMEMORY},
    {"E_INVALIDARG", E_INVALIDARG},
    {"STG_E_READFAULT", STG_E_READFAULT},
    {"STG_E_WRITEFAULT", STG_E_WRITEFAULT},
    {"CLASS_E_NOAGGREGATION", CLASS_E_NOAGGREGATION},
    {"CLASS_E_CLASSNOTAVAILABLE", CLASS_E_CLASSNOTAVAILABLE},
    {"SELFREG_E_CLASS", SELFREG_E_CLASS},
    {"NOT_HANDLED", -1},
};

bool IsDir(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ExeDir() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/'));
}

const Session* current = nullptr;

template <class T>
void Query(IUnknown* from, REFIID iid, T*& to) {
  if (FAILED(from->QueryInterface(iid, reinterpret_cast<void**>(&to)))) to = nullptr;
}

}  // namespace

std::string ResultName(HRESULT hr) {
  for (const NamedResult& r : kResults)
    if (r.hr == hr) return r.name;
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(hr));
  return buf;
}

bool ParseResult(const std::string& text, HRESULT& hr) {
  for (const NamedResult& r : kResults)
    if (text == r.name) {
      hr = r.hr;
      return true;
    }
  if (text.size() > 2 && text.compare(0, 2, "0x") == 0) {
    char* end = nullptr;
    unsigned long v = std::strtoul(text.c_str() + 2, &end, 16);
    if (*end == 0 && v <= 0xFFFFFFFFul) {
      hr = static_cast<HRESULT>(static_cast<std::uint32_t>(v));
      return true;
    }
  }
  return false;
}

std::string DefaultInstallDir() {
  // Beside the executable's tree (a fresh clone's build folders), else the
  // source tree the program was built from.
  std::string dir = ExeDir();
  for (int up = 0; up < 5; ++up) {
    if (IsDir(dir + "/data/install/dlls")) return dir + "/data/install";
    dir += "/..";
  }
#ifdef PX_SOURCE_DIR
  return std::string(PX_SOURCE_DIR) + "/data/install";
#else
  return "data/install";
#endif
}

std::string DefaultPluginPath() {
  std::string beside = ExeDir() + "/../shell/libpelorin.so";
  if (access(beside.c_str(), R_OK) == 0) return beside;
#ifdef PX_PLUGIN_PATH
  return PX_PLUGIN_PATH;
#else
  return "libpelorin.so";
#endif
}

SessionModalDriver::SessionModalDriver(Session& session) : session_(session), previous_(SetModalDriver(this)) {}

SessionModalDriver::~SessionModalDriver() { SetModalDriver(previous_); }

void SessionModalDriver::RunModal(TForm& form) {
  LineSource* source = session_.Lines();
  if (!source) return;  // no one to work it: it is cancelled
  open_.push_back(&form);
  session_.out << "  dialog \"" << form.Caption << "\" is open\n";
  if (watch_) watch_(form);
  std::string line;
  while (form.ModalRunning() && !session_.LinesStopped() && !session_.LinesEnded()) {
    if (!source->Next(line, session_.DialogPrompt())) {
      session_.out << source->Place() << ": the input ended while the dialog \"" << form.Caption
                   << "\" was open; it is cancelled\n";
      session_.StopLines();
      break;
    }
    RunSourceLine(session_, *source, line);
  }
  // quit ends the lines as the end of the input does: the dialog is
  // cancelled, and the session fails as a script left in a dialog does.
  if (form.ModalRunning() && session_.LinesEnded()) {
    session_.out << source->Place() << ": the session quit while the dialog \"" << form.Caption
                 << "\" was open; it is cancelled\n";
    session_.MarkFailed();
  }
  if (watch_) watch_(form);
  open_.pop_back();
  lastCaption_ = form.Caption;
  lastResult_ = form.ModalRunning() ? mrCancel : form.ModalResult;
  session_.out << "  dialog \"" << form.Caption << "\" closed\n";
}

bool SessionModalDriver::RunSaveDialog(TSaveDialog& dialog) {
  session_.out << "  save dialog \"" << dialog.Title << "\" cancelled: no file name is typed into it here "
               << "(report-save FILE and code-save [FOLDER [NAME]] give one)\n";
  return false;
}

Session::Session(std::ostream& o) : out(o), previousSink_(SetMessageSink(this)), previousSession_(current) {
  current = this;
}

Session::~Session() {
  ReleaseControl();
  UnloadLibrary();
  SetMessageSink(previousSink_);
  current = previousSession_;
}

const Session* CurrentSession() { return current; }

void Session::SetInstallDir(const std::string& dir) {
  Registry().WriteString(RegistryHive::LocalMachine, kInstallKey, kInstallValue, dir);
}

std::string Session::InstallDir() const {
  return Registry().ReadString(RegistryHive::LocalMachine, kInstallKey, kInstallValue).value_or("");
}

bool Session::LoadLibrary(const std::string& path, std::string& why) {
  if (library_ && path == libraryPath_) return true;
  if (library_) {
    why = "another plug-in library is loaded: " + libraryPath_;
    return false;
  }
  library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library_) {
    const char* err = dlerror();
    why = "cannot load " + path + ": " + (err ? err : "unknown error");
    return false;
  }
  libraryPath_ = path;
  return true;
}

bool Session::Register(const std::string& path, std::string& why) {
  if (!LoadLibrary(path, why)) return false;
  auto fn = reinterpret_cast<DllRegisterServerFn>(dlsym(library_, "DllRegisterServer"));
  if (!fn) {
    why = "the library exports no DllRegisterServer";
    return false;
  }
  lastResult = fn();
  return true;
}

bool Session::Unregister(std::string& why) {
  if (!library_) {
    why = "no plug-in library is loaded";
    return false;
  }
  auto fn = reinterpret_cast<DllUnregisterServerFn>(dlsym(library_, "DllUnregisterServer"));
  if (!fn) {
    why = "the library exports no DllUnregisterServer";
    return false;
  }
  lastResult = fn();
  return true;
}

void Session::UnloadLibrary() {
  if (!library_ || control_) return;
  auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(dlsym(library_, "DllCanUnloadNow"));
  if (canUnload && canUnload() != S_OK) return;  // something of it is still alive
  dlclose(library_);
  library_ = nullptr;
  libraryPath_.clear();
}

bool Session::CreateControl(std::string& why) {
  if (control_) {
    why = "a control exists already (release it first to make a new one)";
    return false;
  }
  RegistryStore& r = Registry();
  auto clsidText = r.ReadString(RegistryHive::ClassesRoot, std::string(kPXFormProgID) + "\\CLSID", "");
  auto clsid = clsidText ? GuidFromString(*clsidText) : std::nullopt;
  if (!clsid) {
    why = std::string("the class ") + kPXFormProgID + " is not registered (run register first)";
    return false;
  }
  auto path = r.ReadString(RegistryHive::ClassesRoot, "CLSID\\" + *clsidText + "\\InprocServer32", "");
  if (!path || path->empty()) {
    why = "the class " + *clsidText + " names no server";
    return false;
  }
  if (!LoadLibrary(*path, why)) return false;
  auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(library_, "DllGetClassObject"));
  if (!getClassObject) {
    why = "the library exports no DllGetClassObject";
    return false;
  }
  IClassFactory* factory = nullptr;
  lastResult = getClassObject(*clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (FAILED(lastResult) || !factory) {
    why = "DllGetClassObject failed: " + ResultName(lastResult);
    return false;
  }
  lastResult = factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&control_));
  factory->Release();
  if (FAILED(lastResult) || !control_) {
    control_ = nullptr;
    why = "CreateInstance failed: " + ResultName(lastResult);
    return false;
  }
  hostGiven = started = ticked = loaded = stopped = false;
  Query(control_, IID_IPlugin, plugin_);
  Query(control_, IID_IDisplay, display_);
  Query(control_, IID_IPersistStreamInit, persist_);
  Query(control_, IID_IPXDiagnostics, diagnostics_);
  return true;
}

void Session::ReleaseControl() {
  SafeRelease(plugin_);
  SafeRelease(display_);
  SafeRelease(persist_);
  SafeRelease(diagnostics_);
  SafeRelease(control_);
}

LineSource* Session::SetLineSource(LineSource* source) {
  LineSource* previous = lines_;
  lines_ = source;
  if (!previous) linesStopped_ = ended_ = failed_ = false;  // a new run of lines starts afresh
  return previous;
}

std::string Session::DialogPrompt() const {
  TForm* dialog = modal.Dialog();
  return dialog ? "[" + dialog->Caption + "]" : std::string();
}

std::vector<MessageRecord> Session::TakeMessages() {
  std::vector<MessageRecord> m;
  m.swap(fresh_);
  return m;
}

MessageAnswer Session::Show(const MessageRecord& message) {
  fresh_.push_back(message);
  all_.push_back(message);
  MessageAnswer answer = DefaultAnswer(message.buttons);
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  if (!quiet)
    out << "[message " << MessageKindName(message.kind) << "] " << message.caption << ": " << message.text << "\n";
  return answer;
}
