#include "shell/Pxmenus.h"

#include "shell/ToolsCommands.h"

namespace {

struct RowText {
  std::uint32_t id, flags, kind;
  const char16_t* text;
  const char16_t* hint;
};

// The menu table; the last row only marks the end and is never handed out.
constexpr RowText kTable[] = {
    {1, 0x80000012u, 2, u"P&elorin", u"Pelorin Tools Menu"},
    {2, 0x1, 0, u"&Code Generation", u"Generate code for configuration."},
    {14, 0x1, 1, u"", u""},
    {3, 0x1, 0, u"&Pin Assignment Report", u"Generate report of pin assignments."},
    {4, 0x1, 0, u"SFR Usage by &Name Report", u"Generate report of registers used.  Listed by name."},
    {5, 0x1, 0, u"SFR Usage by &Address Report", u"Generate report of registers used.  Listed by address."},
    {6, 0x1, 0, u"I&nterrupt Usage Report", u"Generate report of interrupts used."},
    {7, 0x1, 0, u"S&etup Report", u"Generate report."},
    {15, 0x1, 1, u"", u""},
    {8, 0x1, 0, u"View &Data Sheet", u"View device data sheets."},
    {9, 0x1, 0, u"View E&rrata", u"View device errata sheet."},
    {11, 0x80000022u, 0, u"NOT A VALID MENU ITEM", u"NOT A VALID MENU ITEM.  Please note."},
};

IMenuHost* g_menuHost = nullptr;

}  // namespace

const std::vector<MenuRow>& ToolsMenuRows() {
  static const std::vector<MenuRow> rows = [] {
    std::vector<MenuRow> r;
    for (std::size_t i = 0; i + 1 < std::size(kTable); ++i) {
      const RowText& t = kTable[i];
      r.push_back(MenuRow{t.id, t.flags, t.kind, 2, 0, t.text, t.hint, 0});
    }
    return r;
  }();
  return rows;
}

PXExtendMenu& ToolsMenu() {
  static PXExtendMenu menu;
  return menu;
}

HRESULT PXExtendMenu::QueryInterface(REFIID, void**) { return -1; }

HRESULT PXExtendMenu::AddItems(IMenuSink* sink) {
  if (!sink) return E_POINTER;
  for (const MenuRow& row : ToolsMenuRows()) sink->AddItem(&row);
  return 0;
}

HRESULT PXExtendMenu::RemoveItems(IMenuSink* sink) {
  if (!sink) return E_POINTER;
  for (const MenuRow& row : ToolsMenuRows()) sink->RemoveItem(row.id);
  return 0;
}

HRESULT PXExtendMenu::Execute(std::int32_t, std::uint32_t id) {
  switch (id) {
    case kCmdCodeGeneration:
      ShowGeneratedCode();
      return 0;
    case kCmdPinReport:
    case kCmdSfrByNameReport:
    case kCmdSfrByAddressReport:
    case kCmdInterruptReport:
    case kCmdSetupReport:
      ShowReport(static_cast<int>(id));
      return 0;
    case kCmdDataSheet:
      ViewDataSheet();
      return 0;
    case kCmdErrata:
      ViewErrata();
      return 0;
    case kCmdRepositoryDebug:
      ShowRepositoryDebugView();
      return 0;
    default:
      return -1;
  }
}

HRESULT PXExtendMenu::Method6(std::int32_t, std::int32_t) { return 0; }

void RegisterMenu(IMenuHost* host) {
  if (!host || host == g_menuHost) return;  // the host keeps at most one copy of the menu
  UnregisterMenu();
  host->AddRef();
  g_menuHost = host;
  host->AddMenu(&ToolsMenu());
}

void UnregisterMenu() {
  if (!g_menuHost) return;
  IMenuHost* host = g_menuHost;
  g_menuHost = nullptr;
  host->RemoveMenu(&ToolsMenu());
  host->Release();
}

bool IsMenuRegistered() { return g_menuHost != nullptr; }
