#include "ide/HostObjects.h"

#include <algorithm>

std::string StripAccelerator(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '&') out.push_back(c);
  return out;
}

HRESULT HostDevice::QueryInterface(REFIID iid, void** out) { return AnswerIUnknown(this, iid, out); }

HRESULT HostDevice::GetName(LPCOLESTR* name) {
  if (!name) return E_POINTER;
  if (!selected_) return E_FAIL;
  *name = name_.c_str();
  return S_OK;
}

HRESULT HostProject::QueryInterface(REFIID iid, void** out) { return AnswerIUnknown(this, iid, out); }

HRESULT HostProject::GetDirectory(LPOLESTR* dir) {
  if (!dir) return E_POINTER;
  *dir = CoTaskStrDup(WideFromAnsi(directory));
  return *dir ? S_OK : E_OUTOFMEMORY;
}

HRESULT HostProject::AddFile(LPCOLESTR path) {
  if (!path) return E_POINTER;
  if (directory.empty()) return E_FAIL;
  std::string file = AnsiFromWide(path);
  if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  return S_OK;
}

HRESULT HostOutput::QueryInterface(REFIID iid, void** out) { return AnswerIUnknown(this, iid, out); }

HostOutput::Channel* HostOutput::Find(std::int32_t handle) {
  auto it = channels.find(handle);
  return it == channels.end() || !it->second.open ? nullptr : &it->second;
}

std::string HostOutput::TextOf(const std::string& name) const {
  for (const auto& [handle, channel] : channels)
    if (channel.open && channel.name == name) return channel.text;
  return {};
}

int HostOutput::OpenCount() const {
  int n = 0;
  for (const auto& [handle, channel] : channels) n += channel.open ? 1 : 0;
  return n;
}

HRESULT HostOutput::OpenChannel(std::int32_t* handle, LPCOLESTR name, std::int32_t) {
  if (!handle || !name) return E_POINTER;
  *handle = next_++;
  channels[*handle] = Channel{AnsiFromWide(name), {}, true};
  return S_OK;
}

HRESULT HostOutput::CloseChannel(std::int32_t handle) {
  Channel* c = Find(handle);
  if (!c) return E_INVALIDARG;
  c->open = false;
  return S_OK;
}

HRESULT HostOutput::GetInfo(std::int32_t* a, std::int32_t* b, std::int32_t* max, std::int32_t* d) {
  if (!a || !b || !max || !d) return E_POINTER;
  *a = 0;
  *b = 0;
  *max = maxPiece;
  *d = 0;
  return S_OK;
}

HRESULT HostOutput::WritePiece(std::int32_t handle, BSTR piece, std::int32_t a, std::int32_t b, std::int32_t,
                               std::int32_t) {
  Channel* c = Find(handle);
  if (!c) return E_INVALIDARG;
  if (a != argA || b != argB) return E_INVALIDARG;
  std::uint32_t n = SysStringLen(piece);
  if (maxPiece > 0 && n > static_cast<std::uint32_t>(maxPiece)) return E_INVALIDARG;
  AppendAnsiFromWide(c->text, std::u16string_view(piece ? piece : u"", n));
  return S_OK;
}

HRESULT HostOutput::Clear(std::int32_t handle) {
  Channel* c = Find(handle);
  if (!c) return E_INVALIDARG;
  c->text.clear();
  return S_OK;
}

HRESULT HostOutput::EndWrite(std::int32_t handle) { return Find(handle) ? S_OK : E_INVALIDARG; }

HRESULT HostOutput::GetWriteArgA(std::int32_t handle, std::int32_t* value) {
  if (!value) return E_POINTER;
  *value = argA;
  return Find(handle) ? S_OK : E_INVALIDARG;
}

HRESULT HostOutput::GetWriteArgB(std::int32_t handle, std::int32_t* value) {
  if (!value) return E_POINTER;
  *value = argB;
  return Find(handle) ? S_OK : E_INVALIDARG;
}

HRESULT HostMenuSink::QueryInterface(REFIID iid, void** out) { return AnswerIUnknown(this, iid, out); }

HRESULT HostMenuSink::AddItem(const MenuRow* row) {
  if (!row) return E_POINTER;
  items.push_back(Item{row->id, row->kind, AnsiFromWide(row->text), AnsiFromWide(row->hint), adding});
  return S_OK;
}

HRESULT HostMenuSink::RemoveItem(std::uint32_t id) {
  auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == id && i.owner == adding; });
  if (it == items.end()) return E_INVALIDARG;
  items.erase(it);
  return S_OK;
}

HRESULT HostIdeObject::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == IID_IUnknown || iid == IID_IHostIde)
    *out = static_cast<IHostIde*>(this);
  else if (iid == IID_IMenuHost)
    *out = static_cast<IMenuHost*>(this);
  else if (iid == IID_IDisplayHost)
    *out = static_cast<IDisplayHost*>(this);
  if (!*out) return E_NOINTERFACE;
  Up();
  return S_OK;
}

std::uint32_t HostIdeObject::AllRefs() const { return Refs() + device_.Refs() + project_.Refs() + output_.Refs(); }

HRESULT HostIdeObject::GetDevice(IHostDevice** out) {
  if (!out) return E_POINTER;
  device_.AddRef();
  *out = &device_;
  return S_OK;
}

HRESULT HostIdeObject::GetProject(IHostProject** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!hasProject) return E_FAIL;
  project_.AddRef();
  *out = &project_;
  return S_OK;
}

HRESULT HostIdeObject::GetOutput(IHostOutput** out) {
  if (!out) return E_POINTER;
  output_.AddRef();
  *out = &output_;
  return S_OK;
}

HRESULT HostIdeObject::AddMenu(IExtendMenu* m) {
  if (!m) return E_POINTER;
  m->AddRef();
  menus.push_back(m);
  menu.adding = m;
  m->AddItems(&menu);
  menu.adding = nullptr;
  return S_OK;
}

HRESULT HostIdeObject::RemoveMenu(IExtendMenu* m) {
  auto it = std::find(menus.begin(), menus.end(), m);
  if (it == menus.end()) return E_INVALIDARG;
  menu.adding = m;
  m->RemoveItems(&menu);
  menu.adding = nullptr;
  menus.erase(it);
  m->Release();
  return S_OK;
}

bool HostIdeObject::RunMenuItem(const std::string& idOrText, HRESULT& result) {
  for (const HostMenuSink::Item& item : menu.items) {
    bool match = std::to_string(item.id) == idOrText || StripAccelerator(item.text) == StripAccelerator(idOrText);
    if (!match || !item.owner || item.kind == 1) continue;
    result = item.owner->Execute(0, item.id);
    return true;
  }
  return false;
}

HRESULT HostIdeObject::RemoveDisplay(IDisplay*) {
  displayShown = false;
  return S_OK;
}

HRESULT HostIdeObject::ShowDisplay(IDisplay*, std::int32_t, std::int32_t) {
  displayShown = true;
  return S_OK;
}
