#pragma once
// The IDE's objects (ide/HostObjects.h) as the plug-in's tests need them:
// each records what the plug-in asks of it and can be told to fail, over
// the objects the host program uses. They live on the test's stack:
// Release never deletes, and the counted references prove every reference
// taken was given back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ide/HostObjects.h"

class FakeHostOutput : public HostOutput {
 public:
  FakeHostOutput() { maxPiece = 64; }

  HRESULT infoResult = S_OK, openResult = S_OK, argAResult = S_OK, argBResult = S_OK;
  int failPieceAt = -1;  // the piece (from 0, over the object's life) that fails

  std::vector<std::string> calls;  // "GetInfo", "Open", "Close", "Clear", "Piece", "End", ...
  std::string channelName;         // the name of the channel opened last

  // Every piece sent, in order.
  std::vector<std::string> Pieces() const;
  // Forgets the calls and pieces logged so far, keeping the room they took.
  void ForgetLog();

  HRESULT OpenChannel(std::int32_t* handle, LPCOLESTR name, std::int32_t zero) override;
  HRESULT CloseChannel(std::int32_t handle) override;
  HRESULT GetInfo(std::int32_t* a, std::int32_t* b, std::int32_t* maxPieceOut, std::int32_t* d) override;
  HRESULT WritePiece(std::int32_t handle, BSTR piece, std::int32_t a, std::int32_t b, std::int32_t z1,
                     std::int32_t z2) override;
  HRESULT Clear(std::int32_t handle) override;
  HRESULT EndWrite(std::int32_t handle) override;
  HRESULT GetWriteArgA(std::int32_t handle, std::int32_t* value) override;
  HRESULT GetWriteArgB(std::int32_t handle, std::int32_t* value) override;

 private:
  int piecesSent_ = 0;
  // The pieces' text one after another, and where each piece ends in it.
  std::string pieceText_;
  std::vector<std::size_t> pieceEnds_;
};

class FakeHostProject : public HostProject {
 public:
  FakeHostProject() { directory = "/projects/demo/"; }

  HRESULT openResult = S_OK;
  HRESULT directoryResult = S_OK;
  HRESULT addResult = S_OK;
  std::vector<std::string> added;  // every file the host accepted, in order

  HRESULT IsOpen() override;
  HRESULT GetDirectory(LPOLESTR* dir) override;
  HRESULT AddFile(LPCOLESTR path) override;
};

class FakeHostDevice : public HostDevice {
 public:
  explicit FakeHostDevice(const std::string& name = "") { SetName(name); }
  HRESULT nameResult = S_OK;

  HRESULT GetName(LPCOLESTR* name) override;
};

class FakeMenuSink : public HostMenuSink {
 public:
  std::vector<MenuRow> rows;          // every row added, as handed over
  std::vector<std::uint32_t> removed;  // every id asked to be removed

  HRESULT AddItem(const MenuRow* row) override;
  HRESULT RemoveItem(std::uint32_t id) override;
};

// The IDE object with the recording device, project and output window; it
// can refuse its menu or display host and fail to give its device or
// output window.
class FakeHostIde : public HostIdeObject {
 public:
  FakeHostIde() : HostIdeObject(device, project, output) {}

  FakeHostDevice device;
  FakeHostProject project;
  FakeHostOutput output;
  bool offersMenuHost = true;
  bool offersDisplayHost = true;
  HRESULT deviceResult = S_OK, outputResult = S_OK;

  int menusAdded = 0, menusRemoved = 0;
  std::vector<std::string> displayCalls;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  HRESULT GetDevice(IHostDevice** out) override;
  HRESULT GetOutput(IHostOutput** out) override;
  HRESULT AddMenu(IExtendMenu* menu) override;
  HRESULT RemoveMenu(IExtendMenu* menu) override;
  HRESULT RemoveDisplay(IDisplay* display) override;
  HRESULT ShowDisplay(IDisplay* display, std::int32_t value, std::int32_t zero) override;
};
