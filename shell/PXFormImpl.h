#pragma once
// The control object: the one class the module publishes. It creates the
// main form as its window, implements the host's plug-in interfaces and the
// stream persistence of the configuration, and keeps the host's IDE,
// device, project and menu interfaces.
#include <cstdint>
#include <memory>

#include "host/PluginInterfaces.h"
#include "platform/com/ComStream.h"
#include "platform/core/Text.h"

class TPXForm;
class TavroProject;
struct PlacedPeripheral;

class TPXFormImpl final : public IPlugin, public IDisplay, public IPersistStreamInit, public IPXDiagnostics {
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

  std::uint32_t refs_ = 1;
  std::unique_ptr<TPXForm> form_;
  IHostIde* ide_ = nullptr;
  IHostDevice* device_ = nullptr;
  IMenuHost* menuHost_ = nullptr;
  IHostProject* project_ = nullptr;
  std::unique_ptr<TavroProject> projectWrapper_;
  // Set by a configuration load that failed: a save then refuses to write
  // over the project's configuration until the user changes something.
  bool loadFailed_ = false;
};

// The one live control, or null once it is gone.
extern TPXFormImpl* ActiveFormImpl;
