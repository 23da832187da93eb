#pragma once
// The interfaces between the host IDE and the plug-in, shared by both sides.
// Each interface lists its entries in slot order: slots 0 to 2 are
// QueryInterface, AddRef and Release; the slots that neither side uses keep
// their place as Reserved entries. Results are HRESULTs unless stated.
#include <cstdint>

#include "platform/com/Com.h"
#include "platform/com/Dispatch.h"

class IHostDevice;
class IHostProject;
class IHostOutput;
class IMenuSink;
class IExtendMenu;
class IDisplay;

// ---- The control class ----
inline constexpr CLSID CLSID_PXForm = MakeGuid("{FAEFC920-F93A-455E-BD86-87ADFA81D9CC}");
inline constexpr char kPXFormProgID[] = "PXActiveXForm.PXForm";

// ---- Implemented by the plug-in ----
inline constexpr IID IID_IPlugin = MakeGuid("{CAEAA2BF-C591-4C36-8361-0DD891E79436}");
class IPlugin : public IUnknown {
 public:
  // A task-allocated copy of the display name; the caller frees it.
  virtual HRESULT GetName(LPOLESTR* name) = 0;
  virtual HRESULT SetHost(IUnknown* host) = 0;
  virtual HRESULT Start() = 0;
  virtual HRESULT Stop() = 0;
  virtual HRESULT Method7() = 0;

 protected:
  ~IPlugin() = default;
};

inline constexpr IID IID_IDisplay = MakeGuid("{EF44DA65-EEB3-11D3-9D8F-006008368E4D}");
class IDisplay : public IUnknown {
 public:
  // S_OK when the device is supported, S_FALSE when not.
  virtual HRESULT CheckDevice(IHostDevice* device) = 0;
  virtual HRESULT Method4(std::int32_t value) = 0;
  virtual HRESULT Show(std::int32_t value) = 0;
  virtual HRESULT GetFlag(std::int32_t* flag) = 0;
  virtual HRESULT Hide() = 0;

 protected:
  ~IDisplay() = default;
};

// One row of the plug-in's menu, handed to the host by address and read as
// is. The fields keep the order of the 32-bit layout; the two text pointers
// take the platform's pointer size.
struct MenuRow {
  std::uint32_t id;     // the command id that Execute receives
  std::uint32_t flags;
  std::uint32_t kind;   // 0 command item, 1 separator, 2 submenu head
  std::uint32_t two;    // 2 in every row
  std::uint32_t zero1;  // 0 in every row
  const WCHAR* text;    // zero-terminated
  const WCHAR* hint;    // zero-terminated
  std::uint32_t zero2;  // 0 in every row
};

// The Tools menu object; it answers no interface query.
class IExtendMenu : public IUnknown {
 public:
  virtual HRESULT AddItems(IMenuSink* sink) = 0;
  virtual HRESULT RemoveItems(IMenuSink* sink) = 0;
  // 0 when the command was handled, -1 when not.
  virtual HRESULT Execute(std::int32_t value, std::uint32_t id) = 0;
  virtual HRESULT Method6(std::int32_t a, std::int32_t b) = 0;

 protected:
  ~IExtendMenu() = default;
};

// Our own: loads a device as the first load does and reports it, for the
// host's `check` command.
inline constexpr IID IID_IPXDiagnostics = MakeGuid("{5B0E7C8A-3F41-4D2B-9A6E-1C7D2E4F8A13}");
class IPXDiagnostics : public IUnknown {
 public:
  // The install folder comes from the registry. S_OK when the device
  // loaded without a message, S_FALSE when the load failed, showed a
  // message or went on past a damage of the install; *report (a BSTR the
  // caller frees) holds the report with the message boxes the load showed
  // and each damage found.
  // E_UNEXPECTED, and no report, once the control shows a device.
  virtual HRESULT LoadDeviceReport(LPCOLESTR device, BSTR* report) = 0;

 protected:
  ~IPXDiagnostics() = default;
};

// The form's font as an object of its own: name, size in points, bold.
inline constexpr IID IID_IPXFont = MakeGuid("{2A6C4E11-8B3D-4F7A-9C52-6E1D0B7F3A24}");
class IPXFont : public IUnknown {
 public:
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT put_Name(BSTR name) = 0;
  virtual HRESULT get_Size(std::int32_t* points) = 0;
  virtual HRESULT put_Size(std::int32_t points) = 0;
  virtual HRESULT get_Bold(std::int16_t* bold) = 0;
  virtual HRESULT put_Bold(std::int16_t bold) = 0;

 protected:
  ~IPXFont() = default;
};

// The control's dual interface: the form's published properties. Flags are
// the 16-bit values 0 and 1 (a put takes any non-zero value as 1). A put
// first asks the connected property-notification sinks whether the
// property may change; when one refuses, S_FALSE and nothing changes.
inline constexpr IID IID_IPXForm = MakeGuid("{54343021-CFB8-4FBF-8CF2-35752B72B28D}");
class IPXForm : public IDispatch {
 public:
  virtual HRESULT get_Visible(std::int16_t* value) = 0;
  virtual HRESULT put_Visible(std::int16_t value) = 0;
  virtual HRESULT get_AutoScroll(std::int16_t* value) = 0;
  virtual HRESULT put_AutoScroll(std::int16_t value) = 0;
  virtual HRESULT get_AutoSize(std::int16_t* value) = 0;
  virtual HRESULT put_AutoSize(std::int16_t value) = 0;
  virtual HRESULT get_AxBorderStyle(std::int32_t* value) = 0;  // TxActiveFormBorderStyle
  virtual HRESULT put_AxBorderStyle(std::int32_t value) = 0;
  virtual HRESULT get_BorderWidth(std::int32_t* value) = 0;
  virtual HRESULT put_BorderWidth(std::int32_t value) = 0;
  virtual HRESULT get_Caption(BSTR* value) = 0;
  virtual HRESULT put_Caption(BSTR value) = 0;
  virtual HRESULT get_Color(std::int32_t* value) = 0;
  virtual HRESULT put_Color(std::int32_t value) = 0;
  virtual HRESULT get_Font(IPXFont** value) = 0;
  virtual HRESULT put_Font(IPXFont* value) = 0;
  virtual HRESULT putref_Font(IPXFont* value) = 0;
  virtual HRESULT get_KeyPreview(std::int16_t* value) = 0;
  virtual HRESULT put_KeyPreview(std::int16_t value) = 0;
  virtual HRESULT get_PixelsPerInch(std::int32_t* value) = 0;
  virtual HRESULT put_PixelsPerInch(std::int32_t value) = 0;
  virtual HRESULT get_PrintScale(std::int32_t* value) = 0;  // TxPrintScale
  virtual HRESULT put_PrintScale(std::int32_t value) = 0;
  virtual HRESULT get_Scaled(std::int16_t* value) = 0;
  virtual HRESULT put_Scaled(std::int16_t value) = 0;
  virtual HRESULT get_Active(std::int16_t* value) = 0;
  virtual HRESULT get_DropTarget(std::int16_t* value) = 0;
  virtual HRESULT put_DropTarget(std::int16_t value) = 0;
  virtual HRESULT get_HelpFile(BSTR* value) = 0;
  virtual HRESULT put_HelpFile(BSTR value) = 0;
  virtual HRESULT get_DoubleBuffered(std::int16_t* value) = 0;
  virtual HRESULT put_DoubleBuffered(std::int16_t value) = 0;
  virtual HRESULT get_AlignDisabled(std::int16_t* value) = 0;
  virtual HRESULT get_VisibleDockClientCount(std::int32_t* value) = 0;
  virtual HRESULT get_Enabled(std::int16_t* value) = 0;
  virtual HRESULT put_Enabled(std::int16_t value) = 0;

 protected:
  ~IPXForm() = default;
};

// Property DISPIDs of IPXForm.
enum : DISPID {
  kDispVisible = 1, kDispAutoScroll = 2, kDispAutoSize = 3, kDispAxBorderStyle = 4, kDispBorderWidth = 5,
  kDispCaption = -517, kDispColor = -501, kDispFont = -512, kDispKeyPreview = 6, kDispPixelsPerInch = 7,
  kDispPrintScale = 8, kDispScaled = 9, kDispActive = 10, kDispDropTarget = 11, kDispHelpFile = 12,
  kDispDoubleBuffered = 13, kDispAlignDisabled = 14, kDispVisibleDockClientCount = 15, kDispEnabled = -514,
};

// The form's events, fired to every sink connected at the control's
// connection point for this interface. OnKeyPress passes the key by
// reference; the value a sink leaves becomes the form's key.
inline constexpr IID IID_IPXFormEvents = MakeGuid("{840721DD-7FC5-42DF-A9D2-B2232829FE65}");
class IPXFormEvents : public IUnknown {
 public:
  virtual HRESULT OnActivate() = 0;
  virtual HRESULT OnClick() = 0;
  virtual HRESULT OnCreate() = 0;
  virtual HRESULT OnDblClick() = 0;
  virtual HRESULT OnDestroy() = 0;
  virtual HRESULT OnDeactivate() = 0;
  virtual HRESULT OnKeyPress(std::int16_t* key) = 0;
  virtual HRESULT OnPaint() = 0;

 protected:
  ~IPXFormEvents() = default;
};

// ---- Implemented by the host ----
inline constexpr IID IID_IHostIde = MakeGuid("{DC17FA21-6909-11D7-8509-006008368E4D}");
class IHostIde : public IUnknown {
 public:
  virtual HRESULT GetDevice(IHostDevice** device) = 0;
  virtual HRESULT Reserved4() = 0;
  virtual HRESULT Reserved5() = 0;
  // Fails when the host has no project.
  virtual HRESULT GetProject(IHostProject** project) = 0;
  virtual HRESULT GetOutput(IHostOutput** output) = 0;

 protected:
  ~IHostIde() = default;
};

inline constexpr IID IID_IMenuHost = MakeGuid("{4DDB9E89-24A5-4F5F-BCF0-7381496D0A5E}");
class IMenuHost : public IUnknown {
 public:
  virtual HRESULT AddMenu(IExtendMenu* menu) = 0;
  virtual HRESULT RemoveMenu(IExtendMenu* menu) = 0;

 protected:
  ~IMenuHost() = default;
};

inline constexpr IID IID_IDisplayHost = MakeGuid("{09AF5DFE-C9A7-4BBE-A3E2-0856E786BE68}");
class IDisplayHost : public IUnknown {
 public:
  virtual HRESULT Reserved3() = 0;
  virtual HRESULT RemoveDisplay(IDisplay* display) = 0;
  virtual HRESULT ShowDisplay(IDisplay* display, std::int32_t value, std::int32_t zero) = 0;

 protected:
  ~IDisplayHost() = default;
};

class IHostDevice : public IUnknown {
 public:
  virtual HRESULT Reserved3() = 0;
  // The selected device's name; the text stays the host's (not freed).
  virtual HRESULT GetName(LPCOLESTR* name) = 0;

 protected:
  ~IHostDevice() = default;
};

class IHostProject : public IUnknown {
 public:
  // S_OK when a project is open.
  virtual HRESULT IsOpen() = 0;
  virtual HRESULT Reserved4() = 0;
  virtual HRESULT Reserved5() = 0;
  virtual HRESULT Reserved6() = 0;
  // A task-allocated copy of the project directory; the caller frees it.
  virtual HRESULT GetDirectory(LPOLESTR* directory) = 0;
  // Not negative when the file was added.
  virtual HRESULT AddFile(LPCOLESTR path) = 0;

 protected:
  ~IHostProject() = default;
};

class IHostOutput : public IUnknown {
 public:
  virtual HRESULT OpenChannel(std::int32_t* handle, LPCOLESTR name, std::int32_t zero) = 0;
  virtual HRESULT CloseChannel(std::int32_t handle) = 0;
  // The third value is the longest piece of text that WritePiece accepts.
  virtual HRESULT GetInfo(std::int32_t* a, std::int32_t* b, std::int32_t* maxPiece, std::int32_t* d) = 0;
  virtual HRESULT WritePiece(std::int32_t handle, BSTR piece, std::int32_t argA, std::int32_t argB,
                             std::int32_t zero1, std::int32_t zero2) = 0;
  virtual HRESULT Clear(std::int32_t handle) = 0;
  virtual HRESULT EndWrite(std::int32_t handle) = 0;
  virtual HRESULT GetWriteArgA(std::int32_t handle, std::int32_t* value) = 0;
  virtual HRESULT GetWriteArgB(std::int32_t handle, std::int32_t* value) = 0;

 protected:
  ~IHostOutput() = default;
};

class IMenuSink : public IUnknown {
 public:
  virtual HRESULT AddItem(const MenuRow* row) = 0;
  virtual HRESULT Reserved4() = 0;
  virtual HRESULT RemoveItem(std::uint32_t id) = 0;

 protected:
  ~IMenuSink() = default;
};

// ---- The plug-in library's exports ----
using DllGetClassObjectFn = HRESULT (*)(REFCLSID clsid, REFIID iid, void** out);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();
