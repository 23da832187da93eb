#pragma once
// What the Tools menu's commands open. Each subsystem that owns a command
// defines its function in ToolsCommands.cpp.

// Code generation: shows the generated code and offers to save it.
void ShowGeneratedCode();
// The reports: 3 pins, 4 registers by name, 5 by address, 6 interrupts, 7 setup.
void ShowReport(int command);
// The device's data sheet or errata in the document viewer.
void ViewDataSheet();
void ViewErrata();
// The developer view of the Repository, shown modally.
void ShowRepositoryDebugView();
