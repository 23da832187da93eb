#pragma once
// The main form: the chip picture with its pin markers and placed-peripheral
// icons, the palette beside it, and the state that ties them to the
// Repository. Large steps are deferred: a handler or a host call leaves a
// one-byte request code, and the 50 ms timer performs it on its next tick.
// The palette, chip view, placed peripherals, paging and zoom are the
// form's workspace (Workspace.h), which the request loop drives.
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>

#include "model/Vector.h"
#include "platform/core/Text.h"
#include "platform/forms/Application.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Timer.h"
#include "shell/Workspace.h"

class FeatureInstance;
class Repository;
class TPXFormImpl;

// The teardown's modes: the plug-in's stop, and before the reload of a
// package change (the palette's bar stays to be filled again).
enum class TeardownMode { Stop = 0, Reload = 1 };

// The module-wide running flag: set once a device is accepted and shown,
// cleared by the plug-in's Stop.
bool IsPluginRunning();
void SetPluginRunning(bool running);

class TPXForm : public TForm, private WorkspaceHost {
 public:
  // control: the control object whose window this form is (it holds the
  // host's device and project interfaces); may be null in tests.
  TPXForm(TComponent* owner, TPXFormImpl* control);
  ~TPXForm() override;

  TPanel* ChipPanel;
  TImage* SimChipImage;
  TPanel* PalPanel;
  TTimer* SystemTimer;
  TImageList* MiscImageList;
  TPopupMenu* ChipMenu;
  TMenuItem* SysParamMenu;
  TMenuItem* ChgPkgMenu;
  TMenuItem* ChipHelpMenu;
  TSaveDialog* CodeGenSaveDlg;
  TImageList* ImageList1;

  // The published properties of the control's form beside every form's own.
  bool AutoScroll = false;
  bool AutoSize = false;
  std::int32_t AxBorderStyle = 0;  // afbNone
  std::int32_t BorderWidth = 0;
  bool KeyPreview = false;
  std::int32_t PixelsPerInch = 96;
  std::int32_t PrintScale = 1;  // poProportional
  bool Scaled = false;
  bool DropTarget = false;
  AnsiString HelpFile;
  // The form's events besides OnClick (the control forwards them to its sinks).
  TNotifyEvent OnActivate, OnCreate, OnDblClick, OnDestroy, OnDeactivate, OnPaint;
  TKeyPressEvent OnKeyPress;
  // Shows the form and makes it the active one.
  void Activate();
  void Deactivate();
  // A user's key press: OnKeyPress may change the key; returns the key.
  char UserKeyPress(char key);
  void UserDblClick();

  Request requestCode = Request::None;
  // The package chosen in the system parameters dialog, for the next load.
  AnsiString pendingPackage;
  Repository* repository = nullptr;
  // Filled by a configuration load, consumed by request 7.
  Vector<PaletteReference>* restoreList = nullptr;

  TPXFormImpl* Control() const { return control_; }
  PXWorkspace& Workspace() { return *workspace_; }

  void SystemTimerTimer(TObject* sender);
  // mode 0: the host stops the plug-in; mode 1: before a package reload.
  // Every modal showing ends as Cancel; mode 0 also closes the message
  // forms.
  void Teardown(TeardownMode mode);
  bool LoadDeviceDescription();
  bool IsDeviceSupported(Repository* repository);
  void SetupCodeFileName();
  // The host device's name; false when the host gives none.
  bool HostDeviceName(AnsiString& name) const;
  // True once a first load or a rebuild has put a device on the form and
  // no teardown has happened since.
  bool HasDevice() const { return hasDevice_; }
  void DropRestoreList();
  // Visits the instance of every placed peripheral that has one, from the
  // head of the placed list; the visit returns false to stop.
  void ForEachPlacedInstance(const std::function<bool(FeatureInstance*)>& visit) const;
  // Leaves a request for the next tick; a request left while another is
  // pending waits for its turn.
  void PostRequest(Request code) override;

  // Every hint the application shows: at most 160 pixels wide, shown
  // again after 500 ms.
  void PXAppEventsShowHint(THintInfo& hint);

  void SysParamMenuClick(TObject* sender);
  void ChgPkgMenuClick(TObject* sender);
  void ChipHelpMenuClick(TObject* sender);

 private:
  AnsiString DataFolder() const override;
  void WriteOutput(const AnsiString& text) override;
  void ClearOutput() override;
  AnsiString PendingPackage() const override { return pendingPackage; }
  void SetPendingPackage(const AnsiString& package) override { pendingPackage = package; }

  void Initialise();
  void FirstLoad();
  void Rebuild();
  void PackageReload();
  // Tears the device down and loads it again with the pending package.
  bool ReloadDevice();
  void StoreDeviceName(const AnsiString& name);
  // The code becomes the request that waited longest when it is one of
  // those given, else none (and that request goes on waiting).
  void TakeWaitingRequest(std::initializer_list<Request> acceptable);
  // The message forms shown and not yet closed close (and free themselves).
  void CloseMessageForms();

  TPXFormImpl* control_;
  std::unique_ptr<PXWorkspace> workspace_;
  std::deque<Request> waiting_;
  bool hasDevice_ = false;
};
