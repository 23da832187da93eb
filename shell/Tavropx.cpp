// The module: the DLL's exports, the class factory of the control, the
// registration entries, and the lock count that says when it may unload.
#include "shell/Tavropx.h"

#include <dlfcn.h>

#include "platform/registry/Registry.h"
#include "shell/PXFormImpl.h"

namespace {

long g_locks = 0;

const char kLibId[] = "{DA19CD48-D459-40FE-B103-CE4A23492590}";
const char kCategory1[] = "{23DD0110-9C76-48A6-A990-74BF0B3AD5D1}";
const char kCategory2[] = "{7A9AA9E1-1365-11D7-8509-006008368E4D}";
// Recompose on resize, can't link inside, inside-out, activate when
// visible, set client site first.
constexpr unsigned kMiscStatus = 0x20191;

AnsiString ClassKey() { return "CLSID\\" + GuidToString(CLSID_PXForm); }

class ClassFactory final : public IClassFactory {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!(iid == IID_IUnknown || iid == IID_IClassFactory)) return E_NOINTERFACE;
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  // The factory is static: its references lock the module instead.
  std::uint32_t AddRef() override {
    ModuleLock();
    return 2;
  }
  std::uint32_t Release() override {
    ModuleUnlock();
    return 1;
  }
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* control = new (std::nothrow) TPXFormImpl();
    if (!control) return E_OUTOFMEMORY;
    HRESULT hr = control->QueryInterface(iid, out);
    control->Release();
    return hr;
  }
  HRESULT LockServer(int lock) override {
    if (lock)
      ModuleLock();
    else
      ModuleUnlock();
    return S_OK;
  }
};

ClassFactory g_factory;

AnsiString ModulePath() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&ModuleLockCount), &info) || !info.dli_fname) return {};
  return info.dli_fname;
}

}  // namespace

void ModuleLock() { ++g_locks; }
void ModuleUnlock() { --g_locks; }
long ModuleLockCount() { return g_locks; }

bool RegisterControlClass(const AnsiString& libraryPath) {
  RegistryStore& r = Registry();
  const RegistryHive root = RegistryHive::ClassesRoot;
  const AnsiString clsid = GuidToString(CLSID_PXForm);
  const AnsiString key = ClassKey();
  bool ok = r.WriteString(root, key, "", "PXForm Control");
  ok = ok && r.WriteString(root, key + "\\ProgID", "", kPXFormProgID);
  ok = ok && r.WriteString(root, key + "\\InprocServer32", "", libraryPath);
  ok = ok && r.WriteString(root, key + "\\InprocServer32", "ThreadingModel", "Apartment");
  ok = ok && r.CreateKey(root, key + "\\Control");
  ok = ok && r.WriteString(root, key + "\\ToolboxBitmap32", "", libraryPath + ",1");
  ok = ok && r.WriteString(root, key + "\\MiscStatus", "", "0");
  ok = ok && r.WriteString(root, key + "\\MiscStatus\\1", "", IntToAnsiString(kMiscStatus));
  ok = ok && r.WriteString(root, key + "\\Verb\\0", "", "Properties,0,2");
  ok = ok && r.WriteString(root, key + "\\TypeLib", "", kLibId);
  ok = ok && r.WriteString(root, key + "\\Version", "", "1.0");
  ok = ok && r.CreateKey(root, key + "\\Implemented Categories\\" + kCategory1);
  ok = ok && r.CreateKey(root, key + "\\Implemented Categories\\" + kCategory2);
  ok = ok && r.WriteString(root, kPXFormProgID, "", "PXForm Control");
  ok = ok && r.WriteString(root, AnsiString(kPXFormProgID) + "\\CLSID", "", clsid);
  // The type library (resource 1 of the module).
  const AnsiString lib = AnsiString("TypeLib\\") + kLibId + "\\1.0";
  ok = ok && r.WriteString(root, lib, "", "PXActiveXForm Library");
  ok = ok && r.WriteString(root, lib + "\\0\\win32", "", libraryPath);
  ok = ok && r.WriteString(root, lib + "\\FLAGS", "", "0");
  return ok;
}

bool UnregisterControlClass() {
  // The type library's registration stays in place.
  RegistryStore& r = Registry();
  bool a = r.DeleteKey(RegistryHive::ClassesRoot, ClassKey());
  bool b = r.DeleteKey(RegistryHive::ClassesRoot, kPXFormProgID);
  return a && b;
}

#define PX_EXPORT extern "C" __attribute__((visibility("default")))

PX_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!(clsid == CLSID_PXForm)) return CLASS_E_CLASSNOTAVAILABLE;
  return g_factory.QueryInterface(iid, out);
}

PX_EXPORT HRESULT DllCanUnloadNow() { return g_locks == 0 ? S_OK : S_FALSE; }

PX_EXPORT HRESULT DllRegisterServer() {
  AnsiString path = ModulePath();
  if (path.empty() || !RegisterControlClass(path)) return SELFREG_E_CLASS;
  return S_OK;
}

PX_EXPORT HRESULT DllUnregisterServer() { return UnregisterControlClass() ? S_OK : S_FALSE; }
