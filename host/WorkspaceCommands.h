#pragma once
// Script commands that work the main form's workspace as a person would:
// through the forms' automation only, without the plug-in's classes.
#include <string>
#include <vector>

struct WorkspaceCommand {
  const char* name;
  const char* usage;  // the arguments
  const char* help;
  // Runs with the arguments after the name; writes what it shows to out,
  // and returns false (with the reason in out) when it could not be done.
  bool (*run)(const std::vector<std::string>& args, std::string& out);
};

const std::vector<WorkspaceCommand>& WorkspaceCommands();
