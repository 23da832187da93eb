#pragma once
// The plug-in's submenu of the host's Tools menu: one static menu object,
// registered with the host's menu host at start and removed at teardown.
#include <cstdint>
#include <vector>

#include "ide/PluginInterfaces.h"

class PXExtendMenu : public IExtendMenu {
 public:
  // Answers no interface, not even IUnknown: -1 and nothing written.
  HRESULT QueryInterface(REFIID iid, void** out) override;
  // The count goes up and down; the static object is never deleted.
  std::uint32_t AddRef() override { return ++refs_; }
  std::uint32_t Release() override { return --refs_; }
  HRESULT AddItems(IMenuSink* sink) override;
  HRESULT RemoveItems(IMenuSink* sink) override;
  HRESULT Execute(std::int32_t value, std::uint32_t id) override;
  HRESULT Method6(std::int32_t a, std::int32_t b) override;

  std::uint32_t Refs() const { return refs_; }

 private:
  std::uint32_t refs_ = 0;
};

PXExtendMenu& ToolsMenu();

// The rows handed to the host, in order (the end row excluded).
const std::vector<MenuRow>& ToolsMenuRows();

// Adds the menu to the host's menu host and keeps it (with a reference).
void RegisterMenu(IMenuHost* host);
// Removes the menu from the kept menu host, if any, and lets it go.
void UnregisterMenu();
bool IsMenuRegistered();

// Command ids of the Tools menu.
enum : std::uint32_t {
  kCmdSubmenu = 1,
  kCmdCodeGeneration = 2,
  kCmdPinReport = 3,
  kCmdSfrByNameReport = 4,
  kCmdSfrByAddressReport = 5,
  kCmdInterruptReport = 6,
  kCmdSetupReport = 7,
  kCmdDataSheet = 8,
  kCmdErrata = 9,
  kCmdRepositoryDebug = 10,
};
