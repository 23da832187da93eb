#include "shell/Reposload.h"

#include <set>

#include "model/ControlBinding.h"
#include "model/FeatureInstance.h"
#include "model/Repository.h"
#include "model/StreamText.h"
#include "model/Vector.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"
#include "shell/DeviceLoad.h"
#include "shell/FormStreaming.h"
#include "shell/PXForm.h"
#include "shell/Palette.h"

const char* const kDoneInstances = "<<DONE INSTANCES>>";

namespace {

const char kFormClass[] = "TPXForm";
const char kOscillatorInstance[] = "Oscillator";
const char kInterruptInstance[] = "<PX>_INTERRUPT_INSTANCE";

// The three range names, each read whole, handed to the range selection
// over a stream of their own: a name cut short or longer than the stream is
// a failed load, and what the selection answers only tells whether each name
// matched a range.
HRESULT ReadRangeNames(Stream& stream, MemoryStream& names) {
  for (int level = 0; level < 3; ++level) {
    AnsiString name;
    HRESULT hr = ReadString(stream, name);
    if (hr != S_OK) return hr;
    if ((hr = WriteString(names, name)) != S_OK) return hr;
  }
  names.Rewind();
  return S_OK;
}

const char kKeptNote[] =
    "\nThe saved configuration is kept unchanged in the project until you change the configuration.";

AnsiString Unreadable(const AnsiString& why) {
  return "The configuration saved in the project could not be read: " + why + ".";
}

// A load that ends early is a failed load: S_FALSE never leaves as success.
HRESULT AsFailure(HRESULT hr) { return hr == S_FALSE || hr == S_OK ? E_FAIL : hr; }

// The palette position (group, item) names the instance: the oscillator and
// the interrupts are items 1 and 2 of the built-in group; in the palette,
// item n of a panel is the n-th entry of that group that the device has.
bool PaletteIdsName(const FeatureInstances* instances, std::int32_t group, std::int32_t item,
                    const AnsiString& name) {
  if (group == kBuiltInGroup)
    return (item == 1 && name == kOscillatorInstance) || (item == 2 && name == kInterruptInstance);
  if (!instances || item < 0) return false;
  std::int32_t index = 0;
  for (const PaletteEntry& entry : PaletteEntries()) {
    if (entry.group != group || !instances->Find(entry.instanceName)) continue;
    if (index++ == item) return entry.instanceName == name;
  }
  return false;
}

// The pin file of a package is found whatever the case of its name, so a
// saved name that differs from an offered package's only in case is damaged.
bool IsCaseVariantOfOfferedPackage(const PackageInfo& package, const AnsiString& name) {
  for (const AnsiString& offered : package.packageNames)
    if (offered != name && SameText(offered, name)) return true;
  return false;
}

}  // namespace

// ---- Saving ----

HRESULT writePaletteIds(Stream& stream, FeatureInstance* instance) {
  int group = -1, item = -1;
  getPlacedPeripheralIds(instance, &group, &item);
  HRESULT hr = WriteString(stream, Format("%i", group));
  if (hr == S_OK) hr = WriteString(stream, Format("%i", item));
  return hr;
}

HRESULT saveInstances(Stream& stream, TPXForm& form, bool clearDirty) {
  HRESULT hr = S_OK;
  form.ForEachPlacedInstance([&](FeatureInstance* instance) {
    hr = WriteString(stream, instance->GetName());
    if (hr == S_OK) hr = writePaletteIds(stream, instance);
    if (hr == S_OK) hr = instance->Save(stream, clearDirty);
    return hr == S_OK;
  });
  if (hr == S_OK) hr = WriteString(stream, kDoneInstances);
  return hr;
}

HRESULT saveConfiguration(Stream& stream, TPXForm& form, bool clearDirty) {
  Repository* repository = form.repository;
  if (!repository) return E_UNEXPECTED;
  const PackageInfo& package = repository->GetDeviceInfo().GetPackageInfo();
  // The package whose pins are shown; the requested one before any load.
  const AnsiString& packageName = package.packageInUse.empty() ? package.selectedPackage : package.packageInUse;
  HRESULT hr = WriteString(stream, package.deviceName);
  if (hr == S_OK) hr = WriteString(stream, packageName);
  if (hr == S_OK) hr = repository->GetDeviceInfo().SaveRangeSelection(stream);
  if (hr == S_OK) hr = saveInstances(stream, form, clearDirty);
  return hr;
}

HRESULT SaveForm(Stream& stream, TPXForm& form, bool clearDirty) {
  HRESULT framework = WriteFormProperties(stream, form, kFormClass);
  HRESULT hr = saveConfiguration(stream, form, clearDirty);
  if (framework != S_OK) return framework;
  if (hr == S_OK && clearDirty && form.repository) form.repository->SetModified(false);
  return hr;
}

// ---- Loading ----

HRESULT readPaletteIds(Stream& stream, std::int32_t& group, std::int32_t& item) {
  AnsiString groupText, itemText;
  HRESULT hr = ReadString(stream, groupText);
  if (hr == S_OK) hr = ReadString(stream, itemText);
  if (hr != S_OK) return hr;
  // Plain decimal only: no blanks, no sign but a leading minus.
  auto strict = [](const AnsiString& t) -> std::optional<int> {
    if (t.empty() || t != Trim(t) || t[0] == '+') return std::nullopt;
    return TryStrToInt(t);
  };
  auto g = strict(groupText), i = strict(itemText);
  if (!g || !i) return E_FAIL;
  group = *g;
  item = *i;
  return S_OK;
}

HRESULT reloadDevice(Repository* repository, const AnsiString& device, const AnsiString& package) {
  PackageInfo& info = repository->GetDeviceInfo().GetPackageInfo();
  info.deviceName = device;
  info.selectedPackage = package;
  return LoadDeviceWithBuiltIns(repository, device) ? S_OK : E_FAIL;
}

HRESULT loadInstances(Stream& stream, Repository* repository, TPXForm& form, AnsiString& problem) {
  if (!form.restoreList) form.restoreList = new Vector<PaletteReference>();
  std::set<FeatureInstance*> seen;
  for (;;) {
    AnsiString name;
    HRESULT hr = ReadString(stream, name);
    if (hr != S_OK) return hr;
    if (name == kDoneInstances) return S_OK;
    FeatureInstance* instance = repository->GetFeatureInstances()->Find(name);
    if (!instance) problem = Unreadable("the device has no peripheral \"" + ShownText(name) + "\"");
    else if (!seen.insert(instance).second) problem = Unreadable("the peripheral " + name + " is saved twice");
    if (!problem.empty()) return E_FAIL;
    std::int32_t group = 0, item = 0;
    hr = readPaletteIds(stream, group, item);
    if (hr == S_OK && !PaletteIdsName(repository->GetFeatureInstances(), group, item, name)) hr = E_FAIL;
    if (hr == E_FAIL) problem = Unreadable("the palette position of " + name + " is not its own");
    if (hr != S_OK) return hr;
    if (!instance->IsAttached()) form.restoreList->Add(PaletteReference{group, item, "", instance});
    AnsiString wrong;
    if ((hr = instance->Load(stream, wrong)) != S_OK) {
      if (!wrong.empty()) problem = Unreadable(wrong);
      return hr;
    }
  }
}

HRESULT loadConfiguration(Stream& stream, TPXForm& form, AnsiString& problem) {
  Request remembered = form.requestCode;
  form.requestCode = Request::None;
  Repository* repository = form.repository;
  if (!repository) return E_UNEXPECTED;
  AnsiString device, package, host;
  HRESULT hr = ReadString(stream, device);
  if (hr != S_OK) return hr;
  if (form.HostDeviceName(host) && host != device) {
    form.requestCode = remembered;  // saved for another device: not used
    problem = "The configuration saved in the project is for the device " + ShownText(device) +
              ", not for the selected device " + ShownText(host) + ".";
    return S_OK;
  }
  if ((hr = ReadString(stream, package)) != S_OK) return hr;
  // Both names become parts of file paths under the data folder.
  if (!DeviceDescriptionPath(device) || !IsSafeFileName(package)) return E_FAIL;
  if (reloadDevice(repository, device, package) != S_OK) {
    problem = Unreadable("the device " + ShownText(device) + " with the package " + ShownText(package) +
                         " could not be loaded");
    return E_FAIL;
  }
  if (IsCaseVariantOfOfferedPackage(repository->GetDeviceInfo().GetPackageInfo(), package)) {
    problem = Unreadable("the device " + ShownText(device) + " has no package " + ShownText(package));
    return E_FAIL;
  }
  // A range name that matches no range leaves that level as it was.
  MemoryStream rangeNames;
  if ((hr = ReadRangeNames(stream, rangeNames)) != S_OK) return hr;
  hr = repository->GetDeviceInfo().LoadRangeSelection(rangeNames);
  if (hr != S_OK && hr != S_FALSE) return hr;
  if ((hr = loadInstances(stream, repository, form, problem)) != S_OK) return hr;
  form.requestCode = Request::Rebuild;
  return S_OK;
}

HRESULT LoadForm(Stream& stream, TPXForm& form, bool& kept) {
  AnsiString problem;
  HRESULT hr = ReadFormProperties(stream, form, kFormClass);
  if (hr == S_OK) hr = loadConfiguration(stream, form, problem);
  if (hr != S_OK && problem.empty())
    problem = Unreadable(hr == S_FALSE ? "it ends early" : hr == E_FAIL ? "it is damaged" : "the project's stream failed");
  kept = !problem.empty();
  if (kept) ShowMessageBox(MessageKind::Warning, problem + kKeptNote, "Warning");
  if (hr == S_OK) {
    // What was just read is what the project holds: nothing to save yet.
    if (form.repository) form.repository->SetModified(false);
    return hr;
  }
  // Leave the form as a fresh control has it, so that the first load runs
  // with the host's device and nothing half-read is used.
  form.DropRestoreList();
  DeleteRepository();
  form.repository = GetOrCreateRepository();
  form.requestCode = Request::FirstLoad;
  return AsFailure(hr);
}
