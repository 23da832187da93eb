// The IDE's own commands: install folder, registration, the control's life,
// the selected device and project, start and stop, the clock, saving and
// loading the configuration, the Tools menu, the output channel, message
// boxes, and checks of what happened.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>

#include "host/Commands.h"
#include "host/Devices.h"
#include "host/DialogCommands.h"
#include "host/FileWriting.h"
#include "host/FormLookup.h"
#include "host/Nearest.h"
#include "host/Session.h"
#include "platform/core/Text.h"
#include "platform/files/FileBytes.h"
#include "platform/files/ReplaceFile.h"
#include "platform/forms/Application.h"
#include "platform/forms/Forms.h"

namespace {

// Every peripheral of the largest device configured makes some tens of
// kilobytes; a larger file is no configuration.
constexpr std::size_t kLargestConfiguration = 1u << 20;
// What the Tools menu's Execute answers for an id it does not handle.
constexpr HRESULT kNotHandled = -1;

// Prints the result of a call to the plug-in; a failure gets a line with
// the reason, when one is given.
bool Report(Session& s, const char* what, HRESULT hr, const std::string& reason = "") {
  s.lastResult = hr;
  s.out << "  " << what << ": " << ResultName(hr) << "\n";
  if (FAILED(hr) && !reason.empty()) s.out << "    why: " << reason << "\n";
  return true;
}

// The text of the last message box shown since `shown` message boxes, else
// the fallback: why a call that showed its reason failed.
std::string ShownSince(const Session& s, std::size_t shown, const std::string& fallback) {
  return s.AllMessages().size() > shown ? s.AllMessages().back().text : fallback;
}

// Why the plug-in has no IDE object to call.
std::string NoIdeObject(const Session& s) {
  return s.stopped ? "stop gave the IDE object back: a stopped control does not start again (release it and create "
                     "a new one)"
                   : "the plug-in has no IDE object: run sethost, then start";
}

bool NeedControl(Session& s, std::string& why) {
  if (s.Plugin()) return true;
  why = "no control (run create first)";
  return false;
}

bool ParseCount(const std::string& text, long long& n, std::string& why) {
  std::optional<long long> value = TryStrToInt64(text);
  if (!value || *value < 0) {
    why = "not a count: " + text;
    return false;
  }
  n = *value;
  return true;
}

bool InstallDir(Session& s, const Args& a, std::string&) {
  s.SetInstallDir(a[0]);
  return true;
}

bool RegisterCmd(Session& s, const Args& a, std::string& why) {
  if (!s.Register(a.empty() ? DefaultPluginPath() : a[0], why)) return false;
  return Report(s, "register", s.lastResult);
}

bool UnregisterCmd(Session& s, const Args&, std::string& why) {
  if (!s.Unregister(why)) return false;
  return Report(s, "unregister", s.lastResult);
}

bool Create(Session& s, const Args&, std::string& why) {
  if (!s.CreateControl(why)) return false;
  s.out << "  control created\n";
  return true;
}

bool ReleaseCmd(Session& s, const Args&, std::string& why) {
  s.ReleaseControl();
  s.out << "  control released; the plug-in holds " << s.ide.AllRefs() << " host references\n";
  s.UnloadLibrary();
  return true;
}

bool Device(Session& s, const Args& a, std::string&) {
  if (a.empty() || a[0].empty()) {
    s.ide.device.Deselect();
    return true;
  }
  s.ide.device.SetName(a[0]);
  // The IDE takes any name; the plug-in takes it as given for the family.
  if (std::string warning = NotBundled(a[0]); !warning.empty()) {
    const std::string other = BundledInOtherCase(a[0]);
    s.out << "  warning: " << warning << (other.empty() ? "" : " (device " + other + ")") << "\n";
  }
  // The control loads its device once, on its first tick.
  if (s.HasControl() && s.ticked && !s.stopped)
    s.out << "  the control took its device at its first tick and keeps it: a new control (release, create, "
             "sethost, start, tick) loads "
          << a[0] << "\n";
  return true;
}

bool Project(Session& s, const Args& a, std::string& why) {
  if (a[0].empty()) {
    why = "an empty project folder";
    return false;
  }
  if (a[0] == "none") {
    s.ide.hasProject = false;
    s.ide.project.directory.clear();
    return true;
  }
  if (a[0] == "closed") {
    s.ide.hasProject = true;
    s.ide.project.directory.clear();
    return true;
  }
  std::string dir = a[0];
  if (dir.back() != '/') dir += '/';
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error))
    s.out << "  the folder " << a[0] << " does not exist; the project is opened on it all the same\n";
  s.ide.hasProject = true;
  s.ide.project.directory = dir;
  return true;
}

bool SetHost(Session& s, const Args&, std::string& why) {
  if (!NeedControl(s, why)) return false;
  const HRESULT hr = s.Plugin()->SetHost(static_cast<IHostIde*>(&s.ide));
  s.hostGiven = SUCCEEDED(hr);
  return Report(s, "sethost", hr);
}

bool Start(Session& s, const Args&, std::string& why) {
  if (!NeedControl(s, why)) return false;
  const HRESULT hr = s.Plugin()->Start();
  // After a stop the form keeps no first load: the control shows no
  // device again, whatever start answers.
  if (s.stopped) {
    Report(s, "start", hr);
    why = "a stopped control does not start again: release it and create a new one (release, create, sethost, "
          "start, tick)";
    return false;
  }
  Report(s, "start", hr, s.hostGiven ? "the IDE refused a call of the start" : "");
  s.started = s.started || SUCCEEDED(hr);
  if (s.hostGiven || SUCCEEDED(hr)) return true;
  why = NoIdeObject(s);
  return false;
}

bool Stop(Session& s, const Args&, std::string& why) {
  if (!NeedControl(s, why)) return false;
  s.stopped = true;
  return Report(s, "stop", s.Plugin()->Stop());
}

bool GetName(Session& s, const Args&, std::string& why) {
  if (!NeedControl(s, why)) return false;
  LPOLESTR name = nullptr;
  HRESULT hr = s.Plugin()->GetName(&name);
  if (SUCCEEDED(hr)) s.out << "  name: " << AnsiFromWide(name) << "\n";
  CoTaskMemFree(name);
  return Report(s, "getname", hr);
}

bool CheckDevice(Session& s, const Args& a, std::string& why) {
  if (!NeedControl(s, why) || !s.Display()) return false;
  HostDevice probe;
  probe.SetName(a[0]);
  return Report(s, "check-device", s.Display()->CheckDevice(&probe));
}

bool ShowCmd(Session& s, const Args& a, std::string& why) {
  long long value = 0;
  if (!NeedControl(s, why) || (!a.empty() && !ParseCount(a[0], value, why))) return false;
  return Report(s, "show", s.Display()->Show(static_cast<std::int32_t>(value)), NoIdeObject(s));
}

bool HideCmd(Session& s, const Args&, std::string& why) {
  if (!NeedControl(s, why)) return false;
  return Report(s, "hide", s.Display()->Hide(), NoIdeObject(s));
}

// Moves the clock on by ms, refusing time that would run it past its end.
bool AdvanceBy(const std::string& count, std::uint64_t ms, std::uint64_t& fired, std::string& why) {
  if (!TApplication::Instance().CanAdvance(ms)) {
    why = "the clock cannot advance by " + count + ": its time would overflow";
    return false;
  }
  fired = TApplication::Instance().AdvanceClock(ms);
  return true;
}

bool Tick(Session& s, const Args& a, std::string& why) {
  long long n = 1;
  if (!a.empty() && !ParseCount(a[0], n, why)) return false;
  // A tick before start would run the first load without the IDE's
  // device and leave the control empty for good.
  if (s.HasControl() && !s.started && !s.stopped) {
    why = "the plug-in is not started: its first tick loads the device, and only after start (run sethost, then "
          "start)";
    return false;
  }
  const auto ticks = static_cast<std::uint64_t>(n);
  constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t ms = ticks <= kMost / kTickMs ? ticks * kTickMs : kMost;  // the most: refused
  std::uint64_t fired = 0;
  if (!AdvanceBy(std::to_string(ticks) + " ticks", ms, fired, why)) return false;
  s.out << "  clock at " << TApplication::Instance().Now() << " ms, " << fired << " timer ticks\n";
  // The first tick after start loads the device; when it shows none, why.
  const bool first = s.started && !s.stopped && !s.ticked && ticks > 0;
  s.ticked = s.ticked || (s.started && ticks > 0);
  if (std::string reason; first && !DeviceShown(reason)) s.out << "  no device is shown: " << reason << "\n";
  return true;
}

bool Advance(Session& s, const Args& a, std::string& why) {
  long long ms = 0;
  std::uint64_t fired = 0;
  if (!ParseCount(a[0], ms, why)) return false;
  return AdvanceBy(a[0] + " ms", static_cast<std::uint64_t>(ms), fired, why);
}

bool Save(Session& s, const Args& a, std::string& why) {
  if (!NeedControl(s, why) || !s.Persist()) return false;
  bool keepDirty = !a.empty() && a[0] == "keep-dirty";
  MemoryStream mem;
  IStream* stream = ComStreamAdapter::Create(mem);
  const std::size_t shown = s.AllMessages().size();
  HRESULT hr = s.Persist()->Save(stream, keepDirty ? 0 : 1);
  stream->Release();
  if (SUCCEEDED(hr)) {
    s.projectStream = mem.Data();
    s.out << "  the project holds " << s.projectStream.size()
          << " bytes of configuration (kept in this session's project, as the IDE keeps them in its project file; "
             "save-file FILE writes them to a file)\n";
  }
  return Report(s, "save", hr, ShownSince(s, shown, "the plug-in gave no reason"));
}

// Why the control refused a load: it takes one, between start and its first
// tick.
std::string LoadRefused(const Session& s) {
  if (s.stopped) return "the plug-in is stopped: a new control takes the configuration (release, create, sethost, start, load)";
  if (s.ticked)
    return "the control shows a device already: a configuration is loaded only after start and before the first tick "
           "(release, create, sethost, start, load, then tick)";
  if (s.loaded) return "the control took a configuration already: it takes one, before its first tick";
  return "the control takes a configuration only after start and before its first tick";
}

bool Load(Session& s, const Args&, std::string& why) {
  if (!NeedControl(s, why) || !s.Persist()) return false;
  const bool again = s.loaded;
  s.loaded = true;
  // A project that holds no configuration of the control yet is new: the
  // IDE starts the control empty, as for a new project.
  if (s.projectStream.empty() && !again && !s.ticked && !s.stopped) {
    s.out << "  the project holds no configuration: the control starts empty\n";
    return Report(s, "init-new", s.Persist()->InitNew());
  }
  MemoryStream mem(s.projectStream);
  IStream* stream = ComStreamAdapter::Create(mem);
  const std::size_t shown = s.AllMessages().size();
  HRESULT hr = s.Persist()->Load(stream);
  stream->Release();
  return Report(s, "load", hr, hr == E_UNEXPECTED ? LoadRefused(s) : ShownSince(s, shown, "the plug-in gave no reason"));
}

bool SaveFile(Session& s, const Args& a, std::string& why) {
  MakeFolderFor(a[0]);
  const SaveResult saved = ReplaceFileBytes(a[0], s.projectStream.data(), s.projectStream.size());
  return ReportWrite(s, a[0], saved, a[0] + ": " + std::to_string(s.projectStream.size()) + " bytes", why);
}

bool LoadFile(Session& s, const Args& a, std::string& why) {
  std::string reason;
  if (!ReadFileBytes(a[0], kLargestConfiguration, s.projectStream, reason)) {
    why = "cannot read " + a[0] + ": " + reason;
    return false;
  }
  s.out << "  the project holds the " << s.projectStream.size() << " bytes of " << a[0]
        << ": load gives them to a control (after its start, before its first tick)\n";
  return true;
}

bool Dirty(Session& s, const Args&, std::string& why) {
  if (!NeedControl(s, why) || !s.Persist()) return false;
  const HRESULT hr = s.Persist()->IsDirty();
  s.lastResult = hr;
  s.out << "  dirty: " << ResultName(hr)
        << (hr == S_OK ? " (yes: the configuration has changes that are not saved)\n" : " (no: nothing to save)\n");
  return true;
}

bool Menu(Session& s, const Args&, std::string&) {
  if (s.ide.menu.items.empty()) s.out << "  (the Tools menu holds nothing of the plug-in)\n";
  for (const HostMenuSink::Item& item : s.ide.menu.items) {
    s.out << "  " << item.id << "\t";
    if (item.kind == 1)
      s.out << "----";
    else
      s.out << StripAccelerator(item.text) << (item.kind == 2 ? " >" : "") << "\t" << item.hint;
    s.out << "\n";
  }
  return true;
}

// Why no Tools menu row is a[0]: the rows there are, by id or by text as
// it was asked.
bool NoMenuRow(Session& s, const std::string& idOrText, bool byId, std::string& why) {
  if (s.ide.menu.items.empty()) {
    why = s.stopped ? NoDeviceReason(s)
                    : "the Tools menu holds nothing of the plug-in: it adds its rows on start (run start)";
    return false;
  }
  std::vector<std::string> rows;
  for (const HostMenuSink::Item& item : s.ide.menu.items)
    if (item.kind != 1) rows.push_back(byId ? std::to_string(item.id) : StripAccelerator(item.text));
  why = "no Tools menu row " + idOrText + (byId ? " that the plug-in handles" : "") +
        NamesThereAre(idOrText, rows, "menu");
  return false;
}

bool MenuRun(Session& s, const Args& a, std::string& why) {
  HRESULT hr = S_OK;
  if (!s.ide.RunMenuItem(a[0], hr)) {
    // A command without a row still reaches the plug-in by its id; one the
    // plug-in does not handle either is no command.
    long long id = 0;
    std::string ignored;
    if (s.ide.menus.empty() || !ParseCount(a[0], id, ignored)) return NoMenuRow(s, a[0], false, why);
    hr = s.ide.menus.front()->Execute(0, static_cast<std::uint32_t>(id));
    if (hr == kNotHandled) {
      Report(s, "menu-run", hr);
      return NoMenuRow(s, a[0], true, why);
    }
  }
  return Report(s, "menu-run", hr);
}

bool Output(Session& s, const Args&, std::string&) {
  const std::string text = s.ide.output.TextOf("Pelorin");
  s.out << "  --- output channel \"Pelorin\" (" << s.ide.output.OpenCount() << " open) ---\n";
  if (!text.empty()) s.out << text << (text.back() == '\n' ? "" : "\n");
  s.out << "  ---\n";
  return true;
}

bool Messages(Session& s, const Args&, std::string&) {
  std::vector<MessageRecord> shown = s.TakeMessages();
  s.out << "  " << shown.size() << " message box(es) since the last look\n";
  for (const MessageRecord& m : shown)
    s.out << "  [" << MessageKindName(m.kind) << "] " << m.caption << ": " << m.text << "\n";
  return true;
}

bool Answer(Session& s, const Args& a, std::string& why) {
  const std::pair<const char*, MessageAnswer> answers[] = {
      {"ok", MessageAnswer::Ok}, {"cancel", MessageAnswer::Cancel}, {"yes", MessageAnswer::Yes}, {"no", MessageAnswer::No}};
  for (const auto& [name, answer] : answers)
    if (a[0] == name) {
      s.QueueAnswer(answer);
      return true;
    }
  why = "answer ok, cancel, yes or no";
  return false;
}

bool Echo(Session& s, const Args& a, std::string&) {
  for (std::size_t i = 0; i < a.size(); ++i) s.out << (i ? " " : "  ") << a[i];
  s.out << "\n";
  return true;
}

bool Quit(Session& s, const Args&, std::string&) {
  s.EndLines();
  return true;
}

bool Help(Session& s, const Args& a, std::string& why) {
  if (!a.empty()) return PrintCommandUsage(s.out, a[0], why);
  PrintCommandHelp(s.out);
  return true;
}

// ---- Checks ----

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool Expect(Session& s, const Args& a, std::string& why) {
  const std::string& what = a[0];
  const std::string arg = a.size() > 1 ? a[1] : "";
  auto fail = [&](const std::string& reason) {
    why = reason;
    return false;
  };
  if (what == "result") {
    HRESULT hr = 0;
    if (!ParseResult(arg, hr)) return fail("unknown result " + arg);
    return s.lastResult == hr || fail("the last result was " + ResultName(s.lastResult));
  }
  if (what == "output")
    return Contains(s.ide.output.TextOf("Pelorin"), arg) || fail("the output channel does not show \"" + arg + "\"");
  if (what == "channels") {
    long long n = 0;
    if (!ParseCount(arg, n, why)) return false;
    return s.ide.output.OpenCount() == n || fail(std::to_string(s.ide.output.OpenCount()) + " channels are open");
  }
  if (what == "message") {
    for (const MessageRecord& m : s.AllMessages())
      if (Contains(m.caption + ": " + m.text, arg)) return true;
    return fail("no message box showed \"" + arg + "\"");
  }
  if (what == "no-messages") {
    std::vector<MessageRecord> shown = s.TakeMessages();
    if (shown.empty()) return true;
    return fail(std::to_string(shown.size()) + " message box(es) were shown, the first: " + shown[0].text);
  }
  if (what == "menu-items") {
    long long n = 0;
    if (!ParseCount(arg, n, why)) return false;
    return static_cast<long long>(s.ide.menu.items.size()) == n ||
           fail("the Tools menu holds " + std::to_string(s.ide.menu.items.size()) + " rows");
  }
  if (what == "host-refs") {
    long long n = 0;
    if (!ParseCount(arg, n, why)) return false;
    return s.ide.AllRefs() == n || fail("the plug-in holds " + std::to_string(s.ide.AllRefs()) + " host references");
  }
  if (what == "project-file") {
    for (const std::string& f : s.ide.project.files)
      if (Contains(f, arg)) return true;
    return fail("no file like \"" + arg + "\" was added to the project");
  }
  if (what == "stream-equals") {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!ReadFileBytes(arg, kLargestConfiguration, bytes, reason)) return fail("cannot read " + arg + ": " + reason);
    return bytes == s.projectStream || fail("the project's configuration differs from " + arg);
  }
  if (what == "control") {
    if (a.size() != 3) return fail("usage: expect control NAME TEXT");
    return ExpectControl(s, a[1], a[2], why);
  }
  if (what == "help") return ExpectHelp(s, arg, why);
  return fail(
      "expect result|output|channels|message|no-messages|menu-items|host-refs|project-file|stream-equals|control|help");
}

const CommandGroup kSessionCommands = {
    {"install-dir", "DIR", "sets the IDE's install folder (the plug-in's data is in DIR/dlls)", 1, 1, InstallDir},
    {"register", "[LIBRARY]", "loads the plug-in library and lets it register its class", 0, 1, RegisterCmd},
    {"unregister", "", "lets the loaded library remove its registration", 0, 0, UnregisterCmd},
    {"create", "", "creates the control registered as PXActiveXForm.PXForm", 0, 0, Create},
    {"release", "", "releases the control (and unloads the library when it may)", 0, 0, ReleaseCmd},
    {"device", "[NAME]",
     "selects the IDE's device (none: no device), which the control takes on its first tick; a name no bundled "
     "device has is warned of",
     0, 1, Device},
    {"project", "DIR|closed|none", "opens a project folder, a closed project, or no project object", 1, 1, Project},
    {"sethost", "", "hands the IDE object to the plug-in", 0, 0, SetHost},
    {"start", "", "starts the plug-in", 0, 0, Start},
    {"stop", "", "stops the plug-in", 0, 0, Stop},
    {"getname", "", "asks the plug-in for its name", 0, 0, GetName},
    {"check-device", "NAME", "asks whether the plug-in supports a device", 1, 1, CheckDevice},
    {"show", "[VALUE]", "asks the plug-in to show its view", 0, 1, ShowCmd},
    {"hide", "", "asks the plug-in to hide its view", 0, 0, HideCmd},
    {"tick", "[N]", "advances the clock by N x 50 ms (default 1)", 0, 1, Tick},
    {"advance", "MS", "advances the clock by MS milliseconds", 1, 1, Advance},
    {"save", "[keep-dirty]", "saves the configuration into the project", 0, 1, Save},
    {"load", "", "loads the configuration the project holds into a new control, before its first tick (none: the "
     "control starts empty)", 0, 0, Load},
    {"save-file", "FILE", "writes the project's configuration bytes to a file", 1, 1, SaveFile},
    {"load-file", "FILE", "reads the project's configuration bytes from a file", 1, 1, LoadFile},
    {"dirty", "", "asks whether the configuration has unsaved changes", 0, 0, Dirty},
    {"menu", "", "lists the Tools menu rows the plug-in added", 0, 0, Menu},
    {"menu-run", "ID|TEXT", "runs a Tools menu command", 1, 1, MenuRun},
    {"output", "", "prints the plug-in's output channel", 0, 0, Output},
    {"messages", "", "prints the message boxes shown since the last look", 0, 0, Messages},
    {"answer", "ok|cancel|yes|no", "answers the next message box", 1, 1, Answer},
    {"echo", "TEXT...", "prints the text", 0, -1, Echo},
    {"help", "[COMMAND]", "lists the commands, or prints one command's usage and what it does", 0, 1, Help},
    {"quit", "", "ends the session's lines, as the end of the input does", 0, 0, Quit},
    {"exit", "", "the same as quit", 0, 0, Quit},
    {"expect", "WHAT [ARG]", "checks: result CODE, output TEXT, channels N, message TEXT, no-messages, "
                             "menu-items N, host-refs N, project-file NAME, stream-equals FILE, control NAME TEXT "
                             "(the open dialog's), help N",
     1, 3, Expect},
};

}  // namespace
