#pragma once
// The IDE's side of the plug-in contract: the IDE object with its menu and
// display hosts, the selected device, the project, the output window and the
// Tools menu. The host program's session and the plug-in's tests use them
// (the tests through a recording layer, testsupport/HostFakes.h). They live
// on their owner's stack or in it: Release never deletes; references are
// counted so that the owner can tell whether the plug-in gave back all it
// took.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ide/PluginInterfaces.h"
#include "platform/com/ComObject.h"

class HostDevice : public IHostDevice, public CountedRefs {
 public:
  // Selects the device of that name; Deselect leaves none selected, whose
  // name the plug-in cannot read.
  void SetName(const std::string& name) {
    name_ = WideFromAnsi(name);
    selected_ = true;
  }
  void Deselect() { selected_ = false; }
  bool Selected() const { return selected_; }
  std::string Name() const { return AnsiFromWide(name_); }

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT Reserved3() override { return E_NOTIMPL; }
  HRESULT GetName(LPCOLESTR* name) override;

 private:
  std::u16string name_;
  bool selected_ = false;
};

class HostProject : public IHostProject, public CountedRefs {
 public:
  // The project folder, ending in a separator; empty when none is open.
  std::string directory;
  std::vector<std::string> files;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT IsOpen() override { return directory.empty() ? S_FALSE : S_OK; }
  HRESULT Reserved4() override { return E_NOTIMPL; }
  HRESULT Reserved5() override { return E_NOTIMPL; }
  HRESULT Reserved6() override { return E_NOTIMPL; }
  HRESULT GetDirectory(LPOLESTR* dir) override;
  HRESULT AddFile(LPCOLESTR path) override;
};

class HostOutput : public IHostOutput, public CountedRefs {
 public:
  struct Channel {
    std::string name;
    std::string text;
    bool open = true;
  };
  std::int32_t maxPiece = 256;
  // The two values a write asks for and every piece must bring back.
  std::int32_t argA = 11, argB = 22;
  std::map<std::int32_t, Channel> channels;
  // The text of the open channel with that name; empty when there is none.
  std::string TextOf(const std::string& name) const;
  int OpenCount() const;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT OpenChannel(std::int32_t* handle, LPCOLESTR name, std::int32_t zero) override;
  HRESULT CloseChannel(std::int32_t handle) override;
  HRESULT GetInfo(std::int32_t* a, std::int32_t* b, std::int32_t* max, std::int32_t* d) override;
  HRESULT WritePiece(std::int32_t handle, BSTR piece, std::int32_t a, std::int32_t b, std::int32_t z1,
                     std::int32_t z2) override;
  HRESULT Clear(std::int32_t handle) override;
  HRESULT EndWrite(std::int32_t handle) override;
  HRESULT GetWriteArgA(std::int32_t handle, std::int32_t* value) override;
  HRESULT GetWriteArgB(std::int32_t handle, std::int32_t* value) override;

 private:
  Channel* Find(std::int32_t handle);
  std::int32_t next_ = 1;
};

// The host's Tools menu: the rows a plug-in menu added, copied.
class HostMenuSink : public IMenuSink, public CountedRefs {
 public:
  struct Item {
    std::uint32_t id;
    std::uint32_t kind;
    std::string text;
    std::string hint;
    IExtendMenu* owner;
  };
  std::vector<Item> items;
  IExtendMenu* adding = nullptr;  // the menu whose rows come in

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT AddItem(const MenuRow* row) override;
  HRESULT Reserved4() override { return E_NOTIMPL; }
  HRESULT RemoveItem(std::uint32_t id) override;
};

// The IDE object: IHostIde, IMenuHost and IDisplayHost, handing out the
// device, project and output objects its owner gives it (HostIde below).
class HostIdeObject : public IHostIde, public IMenuHost, public IDisplayHost, public CountedRefs {
 public:
  HostMenuSink menu;
  bool hasProject = true;
  std::vector<IExtendMenu*> menus;
  bool displayShown = false;

  // Runs a command of the Tools menu, found by its id or its text (the
  // accelerator mark ignored); false when there is no such item.
  bool RunMenuItem(const std::string& idOrText, HRESULT& result);
  // References the plug-in holds on the IDE's objects.
  std::uint32_t AllRefs() const;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT GetDevice(IHostDevice** out) override;
  HRESULT Reserved4() override { return E_NOTIMPL; }
  HRESULT Reserved5() override { return E_NOTIMPL; }
  HRESULT GetProject(IHostProject** out) override;
  HRESULT GetOutput(IHostOutput** out) override;
  HRESULT AddMenu(IExtendMenu* m) override;
  HRESULT RemoveMenu(IExtendMenu* m) override;
  HRESULT Reserved3() override { return E_NOTIMPL; }
  HRESULT RemoveDisplay(IDisplay* display) override;
  HRESULT ShowDisplay(IDisplay* display, std::int32_t value, std::int32_t zero) override;

 protected:
  // The objects are the owner's and only kept here (they may not be built yet).
  HostIdeObject(HostDevice& device, HostProject& project, HostOutput& output)
      : device_(device), project_(project), output_(output) {}

 private:
  HostDevice& device_;
  HostProject& project_;
  HostOutput& output_;
};

// The IDE object with its own device, project and output window.
class HostIde : public HostIdeObject {
 public:
  HostIde() : HostIdeObject(device, project, output) {}
  HostDevice device;
  HostProject project;
  HostOutput output;
};

// The menu text without its accelerator marks.
std::string StripAccelerator(const std::string& text);
