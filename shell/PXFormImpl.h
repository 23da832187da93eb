#pragma once
// The control object: the one class the module publishes. It creates the
// main form as its window, implements the host's plug-in interfaces and the
// stream persistence of the configuration, and keeps the host's IDE,
// device, project and menu interfaces.
#include <cstdint>
#include <functional>
#include <memory>

#include "ide/PluginInterfaces.h"
#include "platform/com/ComStream.h"
#include "platform/com/Dispatch.h"
#include "platform/core/Text.h"

class TPXForm;
class TavroProject;
struct PlacedPeripheral;

class TPXFormImpl final : public IPlugin,
                          public IDisplay,
                          public IPersistStreamInit,
                          public IPXDiagnostics,
                          public IPXForm,
                          public IConnectionPointContainer {
 public:
  // Made with a reference count of one; the last Release deletes it.
  TPXFormImpl();
  TPXFormImpl(const TPXFormImpl&) = delete;
  TPXFormImpl& operator=(const TPXFormImpl&) = delete;

  // IUnknown
  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  // IPlugin
  HRESULT GetName(LPOLESTR* name) override;
  HRESULT SetHost(IUnknown* host) override;
  HRESULT Start() override;
  HRESULT Stop() override;
  HRESULT Method7() override;

  // IDisplay
  HRESULT CheckDevice(IHostDevice* device) override;
  HRESULT Method4(std::int32_t value) override;
  HRESULT Show(std::int32_t value) override;
  HRESULT GetFlag(std::int32_t* flag) override;
  HRESULT Hide() override;

  // IPersistStreamInit: the configuration in the host project's stream.
  HRESULT GetClassID(CLSID* clsid) override;
  HRESULT IsDirty() override;
  HRESULT Load(IStream* stream) override;
  HRESULT Save(IStream* stream, int clearDirty) override;
  HRESULT GetSizeMax(std::uint64_t* size) override;
  HRESULT InitNew() override;

  // IPXDiagnostics
  HRESULT LoadDeviceReport(LPCOLESTR device, BSTR* report) override;

  // IDispatch: late binding is not offered.
  HRESULT GetTypeInfoCount(std::uint32_t* count) override;
  HRESULT GetTypeInfo(std::uint32_t index, std::uint32_t lcid, void** info) override;
  HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, std::uint32_t count, std::uint32_t lcid,
                        DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID iid, std::uint32_t lcid, std::uint16_t flags, void* params, void* result,
                 void* exception, std::uint32_t* argError) override;

  // IPXForm (PXFormProperties.cpp)
  HRESULT get_Visible(std::int16_t* value) override;
  HRESULT put_Visible(std::int16_t value) override;
  HRESULT get_AutoScroll(std::int16_t* value) override;
  HRESULT put_AutoScroll(std::int16_t value) override;
  HRESULT get_AutoSize(std::int16_t* value) override;
  HRESULT put_AutoSize(std::int16_t value) override;
  HRESULT get_AxBorderStyle(std::int32_t* value) override;
  HRESULT put_AxBorderStyle(std::int32_t value) override;
  HRESULT get_BorderWidth(std::int32_t* value) override;
  HRESULT put_BorderWidth(std::int32_t value) override;
  HRESULT get_Caption(BSTR* value) override;
  HRESULT put_Caption(BSTR value) override;
  HRESULT get_Color(std::int32_t* value) override;
  HRESULT put_Color(std::int32_t value) override;
  HRESULT get_Font(IPXFont** value) override;
  HRESULT put_Font(IPXFont* value) override;
  HRESULT putref_Font(IPXFont* value) override;
  HRESULT get_KeyPreview(std::int16_t* value) override;
  HRESULT put_KeyPreview(std::int16_t value) override;
  HRESULT get_PixelsPerInch(std::int32_t* value) override;
  HRESULT put_PixelsPerInch(std::int32_t value) override;
  HRESULT get_PrintScale(std::int32_t* value) override;
  HRESULT put_PrintScale(std::int32_t value) override;
  HRESULT get_Scaled(std::int16_t* value) override;
  HRESULT put_Scaled(std::int16_t value) override;
  HRESULT get_Active(std::int16_t* value) override;
  HRESULT get_DropTarget(std::int16_t* value) override;
  HRESULT put_DropTarget(std::int16_t value) override;
  HRESULT get_HelpFile(BSTR* value) override;
  HRESULT put_HelpFile(BSTR value) override;
  HRESULT get_DoubleBuffered(std::int16_t* value) override;
  HRESULT put_DoubleBuffered(std::int16_t value) override;
  HRESULT get_AlignDisabled(std::int16_t* value) override;
  HRESULT get_VisibleDockClientCount(std::int32_t* value) override;
  HRESULT get_Enabled(std::int16_t* value) override;
  HRESULT put_Enabled(std::int16_t value) override;

  // IConnectionPointContainer: the property-notification and event sinks.
  HRESULT EnumConnectionPoints(void** points) override;
  HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

  // Hooks the form's events to forwarders that fire them to the sinks.
  void InitializeControl();

  // The view rectangle: the form's Left, Top, Width and Height.
  HRESULT GetRect(std::int32_t rect[4]);

  TPXForm* Form() const { return form_.get(); }
  IHostIde* HostIde() const { return ide_; }
  IMenuHost* MenuHost() const { return menuHost_; }
  IHostDevice* HostDevice() const { return device_; }
  IHostProject* HostProject() const { return project_; }
  // A new wrapper of the host project, owned by the control; it replaces
  // the previous one.
  TavroProject* NewProjectWrapper();

  // Applying a placed peripheral's configuration (the workspace's).
  bool ApplyFeature(PlacedPeripheral* node, bool readControls = true);
  // Re-applies a restored peripheral's instance when it was saved in use.
  void ReapplyInstance(PlacedPeripheral* node);
  // The icon state of a peripheral from its instance's conflicts, an icon
  // state set directly, and the repainting of its pins (false when the pins
  // cannot be shown).
  void UpdateErrorState(PlacedPeripheral* node);
  void SetIconState(int state, PlacedPeripheral* node);
  bool RedrawPins(PlacedPeripheral* node);
  // The package chosen in the system parameters, for the next device load.
  void SetPendingPackage(const AnsiString& package);
  // Opens the document in another viewer.
  void ShowPdf(const AnsiString& path);

 private:
  ~TPXFormImpl();
  void ReleaseHostInterfaces();
  // Shows or removes this display through the host IDE's display host.
  HRESULT CallDisplayHost(bool show, std::int32_t value);
  // The stop's work, also done when the control goes without a stop.
  void Shutdown();

  // The change protocol of a put: every property-notification sink may
  // refuse the edit (S_FALSE, nothing changes); then the change and the
  // notice that the property changed.
  HRESULT ChangeProperty(DISPID id, const std::function<void()>& change);
  void FireEvent(const std::function<void(IPXFormEvents*)>& fire);

  std::uint32_t refs_ = 1;
  ConnectionPoint propertySinks_{*this, IID_IPropertyNotifySink};
  ConnectionPoint eventSinks_{*this, IID_IPXFormEvents};
  std::unique_ptr<TPXForm> form_;
  IHostIde* ide_ = nullptr;
  IHostDevice* device_ = nullptr;
  IMenuHost* menuHost_ = nullptr;
  IHostProject* project_ = nullptr;
  std::unique_ptr<TavroProject> projectWrapper_;
  // Set by a load that did not take the project's configuration (unreadable,
  // or another device's): a save then refuses to write over it until the
  // user changes something.
  bool keepProjectConfiguration_ = false;
};

// The one live control, or null once it is gone.
extern TPXFormImpl* ActiveFormImpl;
