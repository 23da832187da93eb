#pragma once
// The session's commands, as one table that each group of commands adds its
// rows to from its own file (SessionCommands.cpp, ...): a static
// CommandGroup in that file registers the rows when the program starts.
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

class Session;

using Args = std::vector<std::string>;
// Runs one command; on failure returns false with the reason in why.
using CommandFn = bool (*)(Session& session, const Args& args, std::string& why);

struct Command {
  const char* name;
  const char* usage;  // the arguments, as shown in the help
  const char* help;
  int minArgs;
  int maxArgs;  // -1: no limit
  CommandFn run;
};

// Commands by name.
using CommandTable = std::map<std::string, Command>;

// Adds the rows to the table, refusing a row whose name is taken already
// (the first row of a name stays); returns the names refused.
std::vector<std::string> AddCommands(CommandTable& table, std::initializer_list<Command> rows);

// Adds its rows to the program's table; the names it could not add are
// kept for the program to report (RefusedCommands).
class CommandGroup {
 public:
  CommandGroup(std::initializer_list<Command> commands);
};

// The names that more than one row of the program's table took.
const std::vector<std::string>& RefusedCommands();

// Every command, sorted by name.
std::vector<const Command*> AllCommands();
const Command* FindCommand(const std::string& name);

// Splits a script line into words: blanks separate, double quotes keep
// blanks together, a backslash in quotes escapes the next character; a line
// whose first word starts with "#" is a comment. False for an unclosed quote.
bool SplitLine(const std::string& line, Args& words, std::string& why);

// Runs one line; comments and empty lines succeed.
bool RunLine(Session& session, const std::string& line, std::string& why);

// Where a session's lines come from: a script, with its name for the place
// of a failing line, or typed input. A dialog shown modally takes the next
// lines from the same source until it closes.
class LineSource {
 public:
  // prompt: where typed input is asked for (null: no prompt).
  LineSource(std::istream& in, std::string name, bool interactive, std::ostream* prompt)
      : in_(in), name_(std::move(name)), interactive_(interactive), prompt_(prompt) {}
  // The next line; false at the end of the input. prefix goes before the
  // prompt (the open dialog's caption).
  bool Next(std::string& line, const std::string& prefix = "");
  std::string Place() const { return name_ + ":" + std::to_string(number_); }
  bool Interactive() const { return interactive_; }

 private:
  std::istream& in_;
  std::string name_;
  bool interactive_;
  std::ostream* prompt_;
  int number_ = 0;
};

// Runs the source's next lines until it ends or, for a script, one fails.
// Returns whether every line succeeded.
bool RunLines(Session& session, LineSource& source);
// Runs one line of the source: a script's line is echoed, a failing one is
// told with its place and, in a script, stops the session's lines.
bool RunSourceLine(Session& session, LineSource& source, const std::string& line);

// Runs a script: stops at the first failing line, printing where and why.
// Returns whether every line succeeded.
bool RunScript(Session& session, std::istream& in, const std::string& name);
// Reads commands until the end of the input or quit, printing failures and
// going on. Returns whether every line succeeded.
bool RunInteractive(Session& session, std::istream& in, bool prompt);

void PrintCommandHelp(std::ostream& out);
// One command's usage and what it does; false with why for no such command.
bool PrintCommandUsage(std::ostream& out, const std::string& name, std::string& why);
