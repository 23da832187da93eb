#include "host/Commands.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <ostream>
#include <set>

#include "host/Nearest.h"
#include "host/Session.h"
#include "platform/forms/Forms.h"

namespace {

CommandTable& Table() {
  static CommandTable table;
  return table;
}

std::vector<std::string>& Refused() {
  static std::vector<std::string> refused;
  return refused;
}

// What a person cannot do while a dialog is shown modally: act on the IDE,
// its menus and project, or on the main form behind the dialog. The rest
// works the dialog in front, reads what is shown, or is the host's own
// (the clock, the IDE stopping the plug-in, the session's lines).
const std::set<std::string, std::less<>> kBehindDialog = {
    "install-dir", "register", "unregister", "create",     "release", "device",    "project",   "sethost",
    "start",       "show",     "hide",       "check-device", "save",  "load",      "save-file", "load-file",
    "menu-run",    "code-show", "code-save", "drag",       "drag-icon", "click",   "popup",     "icon-menu",
    "configure",   "system-parameters", "page", "zoom",    "hint",
};

std::string UsageOf(const Command& c) { return std::string(c.name) + (*c.usage ? " " : "") + c.usage; }

// The usage's argument words, without their brackets: "[FOLDER [NAME]]"
// gives FOLDER and NAME.
std::vector<std::string> UsageWords(const Command& c) {
  std::vector<std::string> words;
  std::string word;
  for (const char* p = c.usage;; ++p) {
    if (*p && *p != ' ') {
      if (*p != '[' && *p != ']') word += *p;
      continue;
    }
    if (!word.empty()) words.push_back(word);
    word.clear();
    if (!*p) return words;
  }
}

// Whether an argument word of a usage stands for a name, which may hold
// blanks: one of its choices is a word in capitals (ICON, TEXT, FILE.png),
// not N.
bool StandsForName(const std::string& usageWord) {
  std::size_t from = 0;
  while (from <= usageWord.size()) {
    std::size_t to = std::min(usageWord.find('|', from), usageWord.size());
    const std::string choice = usageWord.substr(from, to - from);
    if (choice.size() >= 2 && std::isupper(static_cast<unsigned char>(choice[0])) &&
        std::isupper(static_cast<unsigned char>(choice[1])))
      return true;
    from = to + 1;
  }
  return false;
}

// Too many words: most often a name with blanks that was not quoted. When
// the last argument is the only one that can hold blanks (the earlier ones
// are the Names of dialog controls, which hold none), the line as it is
// meant; else an example; nothing for a command whose arguments hold no
// blanks.
std::string TooManyWordsHint(const Command& c, const Args& args) {
  const std::vector<std::string> usage = UsageWords(c);
  const std::size_t last = static_cast<std::size_t>(c.maxArgs) - 1;
  const bool onlyLast = c.maxArgs >= 1 && usage.size() == static_cast<std::size_t>(c.maxArgs) &&
                        StandsForName(usage[last]) &&
                        std::all_of(usage.begin(), usage.begin() + static_cast<long>(last),
                                    [](const std::string& w) { return w == "NAME"; });
  if (!onlyLast)
    return std::any_of(usage.begin(), usage.end(), [](const std::string& w) { return w != "NAME" && StandsForName(w); })
               ? " (quote a name with blanks: \"16-bit Timer 4\")"
               : "";
  std::string line = c.name;
  for (std::size_t i = 0; i < last; ++i) line += " " + args[i];
  std::string name;
  for (std::size_t i = last; i < args.size(); ++i) name += (i == last ? "" : " ") + args[i];
  return " (quote a name with blanks: " + line + " " + AsWord(name) + ")";
}

}  // namespace

std::vector<std::string> AddCommands(CommandTable& table, std::initializer_list<Command> rows) {
  std::vector<std::string> refused;
  for (const Command& c : rows)
    if (!table.emplace(c.name, c).second) refused.push_back(c.name);
  return refused;
}

CommandGroup::CommandGroup(std::initializer_list<Command> commands) {
  for (std::string& name : AddCommands(Table(), commands)) Refused().push_back(std::move(name));
}

const std::vector<std::string>& RefusedCommands() { return Refused(); }

std::vector<const Command*> AllCommands() {
  std::vector<const Command*> all;
  for (const auto& [name, command] : Table()) all.push_back(&command);
  return all;
}

const Command* FindCommand(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

bool SplitLine(const std::string& line, Args& words, std::string& why) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    if (words.empty() && line[i] == '#') break;
    std::string word;
    bool quoted = false;
    while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t' && line[i] != '\r'))) {
      char c = line[i++];
      if (c == '"') {
        quoted = !quoted;
      } else if (quoted && c == '\\' && i < line.size()) {
        char e = line[i++];
        word.push_back(e == 'n' ? '\n' : e);
      } else {
        word.push_back(c);
      }
    }
    if (quoted) {
      why = "unclosed quote";
      return false;
    }
    words.push_back(word);
  }
  return true;
}

bool RunLine(Session& session, const std::string& line, std::string& why) {
  Args words;
  if (!SplitLine(line, words, why)) return false;
  if (words.empty()) return true;
  const Command* command = FindCommand(words[0]);
  if (!command) {
    why = "unknown command \"" + words[0] + "\" (see help)";
    return false;
  }
  Args args(words.begin() + 1, words.end());
  int n = static_cast<int>(args.size());
  if (n < command->minArgs || (command->maxArgs >= 0 && n > command->maxArgs)) {
    why = "usage: " + UsageOf(*command);
    if (command->maxArgs >= 0 && n > command->maxArgs) why += TooManyWordsHint(*command, args);
    return false;
  }
  if (const TForm* dialog = session.modal.Dialog(); dialog && kBehindDialog.count(command->name)) {
    why = "dialog \"" + dialog->Caption + "\" is open: press OK, Cancel or Close first";
    return false;
  }
  // Whatever a command meets fails its line; the program goes on to say where.
  try {
    return command->run(session, args, why);
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
}

bool LineSource::Next(std::string& line, const std::string& prefix) {
  if (prompt_) *prompt_ << (prefix.empty() ? "" : prefix + " ") << "pelorin> " << std::flush;
  if (!std::getline(in_, line)) return false;
  ++number_;
  return true;
}

bool RunSourceLine(Session& session, LineSource& source, const std::string& line) {
  Args words;
  std::string why;
  if (!source.Interactive() && SplitLine(line, words, why) && !words.empty()) session.out << "> " << line << "\n";
  if (RunLine(session, line, why)) return true;
  session.out.flush();
  session.MarkFailed();
  if (source.Interactive()) {
    session.out << "  failed: " << why << "\n";
  } else {
    session.out << source.Place() << ": " << line << "\n  failed: " << why << "\n";
    session.StopLines();
  }
  return false;
}

bool RunLines(Session& session, LineSource& source) {
  LineSource* outer = session.SetLineSource(&source);
  bool all = true;
  std::string line;
  while (!session.LinesStopped() && !session.LinesEnded() && source.Next(line, session.DialogPrompt()))
    all = RunSourceLine(session, source, line) && all;
  session.SetLineSource(outer);
  return all && !session.LinesStopped() && !session.AnyFailed();
}

bool RunScript(Session& session, std::istream& in, const std::string& name) {
  LineSource source(in, name, false, nullptr);
  return RunLines(session, source);
}

bool RunInteractive(Session& session, std::istream& in, bool prompt) {
  LineSource source(in, "input", true, prompt ? &session.out : nullptr);
  return RunLines(session, source);
}

void PrintCommandHelp(std::ostream& out) {
  // The lines every session starts with, in their order.
  const std::pair<const char*, const char*> firstSession[] = {
      {"register", "loads the plug-in library and lets it register its control"},
      {"create", "creates the control; its main form waits for the first tick"},
      {"device sxTEQ41F7250", "selects the IDE's device (a bundled one)"},
      {"sethost", "hands the IDE's object to the plug-in"},
      {"start", "starts the plug-in: its output channel and its Tools menu"},
      {"tick", "runs the clock by 50 ms: the first tick loads the device"},
  };
  out << "A first session, line by line:\n";
  for (const auto& [line, what] : firstSession)
    out << "  " << line << std::string(22 - std::string(line).size(), ' ') << what << "\n";
  out << "\nA line's words are separated by blanks; a name with blanks is quoted (configure \"16-bit Timer 4\"),\n"
         "and a line that starts with # is a comment.\n";
  out << "\nSession commands:\n";
  std::size_t width = 0;
  for (const Command* c : AllCommands())
    width = std::max(width, std::string(c->name).size() + std::string(c->usage).size() + 1);
  for (const Command* c : AllCommands()) {
    const std::string head = UsageOf(*c);
    out << "  " << head << std::string(width + 2 - head.size(), ' ') << c->help << "\n";
  }
}

bool PrintCommandUsage(std::ostream& out, const std::string& name, std::string& why) {
  const Command* command = FindCommand(name);
  if (!command) {
    std::vector<std::string> names;
    for (const Command* c : AllCommands()) names.push_back(c->name);
    why = "no command " + name + NamesThereAre(name, names, "help");
    return false;
  }
  out << "  usage: " << UsageOf(*command) << "\n  " << command->help << "\n";
  return true;
}
