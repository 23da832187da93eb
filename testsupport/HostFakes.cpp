#include "testsupport/HostFakes.h"

#include <algorithm>

HRESULT FakeHostOutput::QueryInterface(REFIID iid, void** out) { return AnswerIUnknown(this, iid, out); }

HRESULT FakeHostOutput::OpenChannel(std::int32_t* handle, LPCOLESTR name, std::int32_t) {
  calls.push_back("Open");
  if (FAILED(openResult)) return openResult;
  channelName = AnsiFromWide(name);
  ++openChannels;
  *handle = 7;
  return S_OK;
}

HRESULT FakeHostOutput::CloseChannel(std::int32_t handle) {
  calls.push_back("Close");
  if (handle == 7 && openChannels > 0) --openChannels;
  return S_OK;
}

HRESULT FakeHostOutput::GetInfo(std::int32_t* a, std::int32_t* b, std::int32_t* maxPieceOut, std::int32_t* d) {
  calls.push_back("GetInfo");
  *a = 1;
  *b = 2;
  *maxPieceOut = maxPiece;
  *d = 4;
  return infoResult;
}

HRESULT FakeHostOutput::WritePiece(std::int32_t handle, BSTR piece, std::int32_t a, std::int32_t b, std::int32_t,
                                   std::int32_t) {
  calls.push_back("Piece");
  if (handle != 7 || a != argA || b != argB) return E_INVALIDARG;
  if (piecesSent_++ == failPieceAt) return E_FAIL;
  std::string text = AnsiFromWide(std::u16string_view(piece, SysStringLen(piece)));
  if (maxPiece > 0 && text.size() > static_cast<std::size_t>(maxPiece)) return E_INVALIDARG;
  pieces.push_back(text);
  content += text;
  return S_OK;
}

HRESULT FakeHostOutput::Clear(std::int32_t) {
  calls.push_back("Clear");
  content.clear();
  return S_OK;
}

HRESULT FakeHostOutput::EndWrite(std::int32_t) {
  calls.push_back("End");
  return S_OK;
}

HRESULT FakeHostOutput::GetWriteArgA(std::int32_t, std::int32_t* value) {
  calls.push_back("ArgA");
  *value = argA;
  return argAResult;
}

HRESULT FakeHostOutput::GetWriteArgB(std::int32_t, std::int32_t* value) {
  calls.push_back("ArgB");
  *value = argB;
  return argBResult;
}

HRESULT FakeHostProject::QueryInterface(REFIID iid, void** out) { return AnswerIUnknown(this, iid, out); }

HRESULT FakeHostProject::GetDirectory(LPOLESTR* dir) {
  *dir = nullptr;
  if (FAILED(directoryResult)) return directoryResult;
  *dir = CoTaskStrDup(WideFromAnsi(directory));
  return *dir ? directoryResult : E_OUTOFMEMORY;
}

HRESULT FakeHostProject::AddFile(LPCOLESTR path) {
  if (SUCCEEDED(addResult)) added.push_back(AnsiFromWide(path));
  return addResult;
}

void FakeHostDevice::SetName(std::string name) { name_ = WideFromAnsi(name); }

HRESULT FakeHostDevice::QueryInterface(REFIID iid, void** out) { return AnswerIUnknown(this, iid, out); }

HRESULT FakeHostDevice::GetName(LPCOLESTR* name) {
  if (FAILED(nameResult)) return nameResult;
  *name = name_.c_str();
  return S_OK;
}

HRESULT FakeMenuSink::QueryInterface(REFIID iid, void** out) { return AnswerIUnknown(this, iid, out); }

HRESULT FakeMenuSink::AddItem(const MenuRow* row) {
  rows.push_back(*row);
  return S_OK;
}

HRESULT FakeMenuSink::RemoveItem(std::uint32_t id) {
  removed.push_back(id);
  return S_OK;
}

HRESULT FakeHostIde::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == IID_IUnknown || iid == IID_IHostIde) *out = static_cast<IHostIde*>(this);
  else if (iid == IID_IMenuHost && offersMenuHost) *out = static_cast<IMenuHost*>(this);
  else if (iid == IID_IDisplayHost && offersDisplayHost) *out = static_cast<IDisplayHost*>(this);
  if (!*out) return E_NOINTERFACE;
  Up();
  return S_OK;
}

HRESULT FakeHostIde::GetDevice(IHostDevice** out) {
  *out = nullptr;
  if (FAILED(deviceResult)) return deviceResult;
  device.AddRef();
  *out = &device;
  return S_OK;
}

HRESULT FakeHostIde::GetProject(IHostProject** out) {
  *out = nullptr;
  if (!hasProject) return E_FAIL;
  project.AddRef();
  *out = &project;
  return S_OK;
}

HRESULT FakeHostIde::GetOutput(IHostOutput** out) {
  *out = nullptr;
  if (FAILED(outputResult)) return outputResult;
  output.AddRef();
  *out = &output;
  return S_OK;
}

HRESULT FakeHostIde::AddMenu(IExtendMenu* menu) {
  ++menusAdded;
  menus.push_back(menu);
  return S_OK;
}

HRESULT FakeHostIde::RemoveMenu(IExtendMenu* menu) {
  ++menusRemoved;
  auto it = std::find(menus.begin(), menus.end(), menu);
  if (it == menus.end()) return E_INVALIDARG;
  menus.erase(it);
  return S_OK;
}

HRESULT FakeHostIde::RemoveDisplay(IDisplay*) {
  displayCalls.push_back("Remove");
  return S_OK;
}

HRESULT FakeHostIde::ShowDisplay(IDisplay*, std::int32_t value, std::int32_t) {
  displayCalls.push_back("Show " + std::to_string(value));
  return S_OK;
}
