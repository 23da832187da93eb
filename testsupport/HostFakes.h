#pragma once
// Test doubles of the host IDE's objects: they record what the plug-in
// asks of them, can be told to fail, and count references so that a test
// can prove every reference taken was given back. They live on the test's
// stack: Release never deletes.
#include <cstdint>
#include <string>
#include <vector>

#include "ide/PluginInterfaces.h"
#include "platform/com/ComObject.h"

// Reference counting shared by the fakes.
class FakeHostOutput : public IHostOutput, public CountedRefs {
 public:
  std::int32_t maxPiece = 64;
  std::int32_t argA = 11, argB = 22;
  HRESULT infoResult = S_OK, openResult = S_OK, argAResult = S_OK, argBResult = S_OK;
  int failPieceAt = -1;  // the piece (from 0, over the object's life) that fails

  std::vector<std::string> calls;   // "GetInfo", "Open", "Close", "Clear", "Piece", "End", ...
  std::vector<std::string> pieces;  // every piece sent, in order
  std::string content;              // what the channel shows now
  int openChannels = 0;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT OpenChannel(std::int32_t* handle, LPCOLESTR name, std::int32_t zero) override;
  HRESULT CloseChannel(std::int32_t handle) override;
  HRESULT GetInfo(std::int32_t* a, std::int32_t* b, std::int32_t* maxPieceOut, std::int32_t* d) override;
  HRESULT WritePiece(std::int32_t handle, BSTR piece, std::int32_t a, std::int32_t b, std::int32_t z1,
                     std::int32_t z2) override;
  HRESULT Clear(std::int32_t handle) override;
  HRESULT EndWrite(std::int32_t handle) override;
  HRESULT GetWriteArgA(std::int32_t handle, std::int32_t* value) override;
  HRESULT GetWriteArgB(std::int32_t handle, std::int32_t* value) override;

  std::string channelName;

 private:
  int piecesSent_ = 0;
};

class FakeHostProject : public IHostProject, public CountedRefs {
 public:
  HRESULT openResult = S_OK;
  HRESULT directoryResult = S_OK;
  HRESULT addResult = S_OK;
  std::string directory = "/projects/demo/";
  std::vector<std::string> added;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT IsOpen() override { return openResult; }
  HRESULT Reserved4() override { return E_NOTIMPL; }
  HRESULT Reserved5() override { return E_NOTIMPL; }
  HRESULT Reserved6() override { return E_NOTIMPL; }
  HRESULT GetDirectory(LPOLESTR* dir) override;
  HRESULT AddFile(LPCOLESTR path) override;
};

class FakeHostDevice : public IHostDevice, public CountedRefs {
 public:
  explicit FakeHostDevice(std::string name = "") { SetName(std::move(name)); }
  void SetName(std::string name);
  HRESULT nameResult = S_OK;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT Reserved3() override { return E_NOTIMPL; }
  HRESULT GetName(LPCOLESTR* name) override;

 private:
  std::u16string name_;
};

class FakeMenuSink : public IMenuSink, public CountedRefs {
 public:
  std::vector<MenuRow> rows;
  std::vector<std::uint32_t> removed;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT AddItem(const MenuRow* row) override;
  HRESULT Reserved4() override { return E_NOTIMPL; }
  HRESULT RemoveItem(std::uint32_t id) override;
};

// The IDE object: IHostIde, IMenuHost and IDisplayHost on one object.
class FakeHostIde : public IHostIde, public IMenuHost, public IDisplayHost, public CountedRefs {
 public:
  FakeHostDevice device;
  FakeHostProject project;
  FakeHostOutput output;
  bool hasProject = true;
  bool offersMenuHost = true;
  bool offersDisplayHost = true;
  HRESULT deviceResult = S_OK, outputResult = S_OK;

  std::vector<IExtendMenu*> menus;  // added and not removed
  int menusAdded = 0, menusRemoved = 0;
  std::vector<std::string> displayCalls;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT GetDevice(IHostDevice** out) override;
  HRESULT Reserved4() override { return E_NOTIMPL; }
  HRESULT Reserved5() override { return E_NOTIMPL; }
  HRESULT GetProject(IHostProject** out) override;
  HRESULT GetOutput(IHostOutput** out) override;
  HRESULT AddMenu(IExtendMenu* menu) override;
  HRESULT RemoveMenu(IExtendMenu* menu) override;
  HRESULT Reserved3() override { return E_NOTIMPL; }
  HRESULT RemoveDisplay(IDisplay* display) override;
  HRESULT ShowDisplay(IDisplay* display, std::int32_t value, std::int32_t zero) override;

  // References held on the IDE object and everything it hands out.
  std::uint32_t AllRefs() const { return Refs() + device.Refs() + project.Refs() + output.Refs(); }
};
