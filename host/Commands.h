#pragma once
// The session's commands, as one table that each group of commands adds its
// rows to from its own file (SessionCommands.cpp, ...): a static
// CommandGroup in that file registers the rows when the program starts.
#include <istream>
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

class CommandGroup {
 public:
  CommandGroup(std::initializer_list<Command> commands);
};

// Every command, sorted by name.
std::vector<const Command*> AllCommands();
const Command* FindCommand(const std::string& name);

// Splits a script line into words: blanks separate, double quotes keep
// blanks together, a backslash in quotes escapes the next character; a line
// whose first word starts with "#" is a comment. False for an unclosed quote.
bool SplitLine(const std::string& line, Args& words, std::string& why);

// Runs one line; comments and empty lines succeed.
bool RunLine(Session& session, const std::string& line, std::string& why);

// Runs a script: stops at the first failing line, printing where and why.
// Returns whether every line succeeded.
bool RunScript(Session& session, std::istream& in, const std::string& name);
// Reads commands until the end of the input, printing failures and going on.
void RunInteractive(Session& session, std::istream& in, bool prompt);

void PrintCommandHelp(std::ostream& out);
