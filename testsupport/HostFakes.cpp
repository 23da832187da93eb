#include "testsupport/HostFakes.h"

namespace {

// A call's own answer unless the test asked for a failure.
HRESULT Unless(HRESULT own, HRESULT asked) { return FAILED(own) ? own : asked; }

}  // namespace

HRESULT FakeHostOutput::OpenChannel(std::int32_t* handle, LPCOLESTR name, std::int32_t zero) {
  calls.push_back("Open");
  if (FAILED(openResult)) return openResult;
  channelName = AnsiFromWide(name);
  return HostOutput::OpenChannel(handle, name, zero);
}

HRESULT FakeHostOutput::CloseChannel(std::int32_t handle) {
  calls.push_back("Close");
  return HostOutput::CloseChannel(handle);
}

HRESULT FakeHostOutput::GetInfo(std::int32_t* a, std::int32_t* b, std::int32_t* maxPieceOut, std::int32_t* d) {
  calls.push_back("GetInfo");
  return Unless(HostOutput::GetInfo(a, b, maxPieceOut, d), infoResult);
}

HRESULT FakeHostOutput::WritePiece(std::int32_t handle, BSTR piece, std::int32_t a, std::int32_t b, std::int32_t z1,
                                   std::int32_t z2) {
  calls.push_back("Piece");
  if (piecesSent_++ == failPieceAt) return E_FAIL;
  const HRESULT hr = HostOutput::WritePiece(handle, piece, a, b, z1, z2);
  // The piece as the channel took it: the end of its text.
  if (SUCCEEDED(hr)) {
    const std::string& text = channels.at(handle).text;
    pieceText_.append(text, text.size() - SysStringLen(piece));
    pieceEnds_.push_back(pieceText_.size());
  }
  return hr;
}

std::vector<std::string> FakeHostOutput::Pieces() const {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t end : pieceEnds_) {
    pieces.push_back(pieceText_.substr(start, end - start));
    start = end;
  }
  return pieces;
}

void FakeHostOutput::ForgetLog() {
  calls.clear();
  pieceText_.clear();
  pieceEnds_.clear();
}

HRESULT FakeHostOutput::Clear(std::int32_t handle) {
  calls.push_back("Clear");
  return HostOutput::Clear(handle);
}

HRESULT FakeHostOutput::EndWrite(std::int32_t handle) {
  calls.push_back("End");
  return HostOutput::EndWrite(handle);
}

HRESULT FakeHostOutput::GetWriteArgA(std::int32_t handle, std::int32_t* value) {
  calls.push_back("ArgA");
  return Unless(HostOutput::GetWriteArgA(handle, value), argAResult);
}

HRESULT FakeHostOutput::GetWriteArgB(std::int32_t handle, std::int32_t* value) {
  calls.push_back("ArgB");
  return Unless(HostOutput::GetWriteArgB(handle, value), argBResult);
}

HRESULT FakeHostProject::IsOpen() { return Unless(HostProject::IsOpen(), openResult); }

HRESULT FakeHostProject::GetDirectory(LPOLESTR* dir) {
  *dir = nullptr;
  if (FAILED(directoryResult)) return directoryResult;
  return Unless(HostProject::GetDirectory(dir), directoryResult);
}

HRESULT FakeHostProject::AddFile(LPCOLESTR path) {
  if (FAILED(addResult)) return addResult;
  const HRESULT hr = HostProject::AddFile(path);
  if (SUCCEEDED(hr)) added.push_back(AnsiFromWide(path));
  return Unless(hr, addResult);
}

HRESULT FakeHostDevice::GetName(LPCOLESTR* name) {
  if (FAILED(nameResult)) return nameResult;
  return HostDevice::GetName(name);
}

HRESULT FakeMenuSink::AddItem(const MenuRow* row) {
  if (row) rows.push_back(*row);
  return HostMenuSink::AddItem(row);
}

HRESULT FakeMenuSink::RemoveItem(std::uint32_t id) {
  removed.push_back(id);
  return HostMenuSink::RemoveItem(id);
}

HRESULT FakeHostIde::QueryInterface(REFIID iid, void** out) {
  if ((iid == IID_IMenuHost && !offersMenuHost) || (iid == IID_IDisplayHost && !offersDisplayHost)) {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  return HostIdeObject::QueryInterface(iid, out);
}

HRESULT FakeHostIde::GetDevice(IHostDevice** out) {
  *out = nullptr;
  return FAILED(deviceResult) ? deviceResult : HostIdeObject::GetDevice(out);
}

HRESULT FakeHostIde::GetOutput(IHostOutput** out) {
  *out = nullptr;
  return FAILED(outputResult) ? outputResult : HostIdeObject::GetOutput(out);
}

HRESULT FakeHostIde::AddMenu(IExtendMenu* menu) {
  ++menusAdded;
  return HostIdeObject::AddMenu(menu);
}

HRESULT FakeHostIde::RemoveMenu(IExtendMenu* menu) {
  ++menusRemoved;
  return HostIdeObject::RemoveMenu(menu);
}

HRESULT FakeHostIde::RemoveDisplay(IDisplay* display) {
  displayCalls.push_back("Remove");
  return HostIdeObject::RemoveDisplay(display);
}

HRESULT FakeHostIde::ShowDisplay(IDisplay* display, std::int32_t value, std::int32_t zero) {
  displayCalls.push_back("Show " + std::to_string(value));
  return HostIdeObject::ShowDisplay(display, value, zero);
}
