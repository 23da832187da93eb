#include "platform/registry/Registry.h"

namespace {

// Key paths without leading, trailing or doubled backslashes, lower-cased
// for comparison.
AnsiString CleanPath(const AnsiString& path) {
  AnsiString out;
  for (char c : path) {
    if (c == '\\' && (out.empty() || out.back() == '\\')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == '\\') out.pop_back();
  return out;
}

}  // namespace

RegistryStore& Registry() {
  static RegistryStore store;
  return store;
}

bool RegistryStore::KeyExists(RegistryHive hive, const AnsiString& path) const {
  return keys_.count({hive, LowerCase(CleanPath(path))}) != 0;
}

bool RegistryStore::CreateKey(RegistryHive hive, const AnsiString& path) {
  AnsiString clean = CleanPath(path);
  if (clean.empty()) return false;
  for (std::size_t end = 0; end != AnsiString::npos;) {
    end = clean.find('\\', end + 1);
    AnsiString part = clean.substr(0, end);
    auto& key = keys_[{hive, LowerCase(part)}];
    if (key.path.empty()) key.path = part;
  }
  return true;
}

bool RegistryStore::DeleteKey(RegistryHive hive, const AnsiString& path) {
  AnsiString key = LowerCase(CleanPath(path));
  if (key.empty() || !keys_.count({hive, key})) return false;
  AnsiString prefix = key + "\\";
  for (auto it = keys_.begin(); it != keys_.end();) {
    const AnsiString& k = it->first.second;
    if (it->first.first == hive && (k == key || k.compare(0, prefix.size(), prefix) == 0))
      it = keys_.erase(it);
    else
      ++it;
  }
  return true;
}

bool RegistryStore::WriteString(RegistryHive hive, const AnsiString& path, const AnsiString& name,
                                const AnsiString& value) {
  if (!CreateKey(hive, path)) return false;
  Key& key = keys_[{hive, LowerCase(CleanPath(path))}];
  key.values[LowerCase(name)] = value;
  return true;
}

std::optional<AnsiString> RegistryStore::ReadString(RegistryHive hive, const AnsiString& path,
                                                    const AnsiString& name) const {
  auto key = keys_.find({hive, LowerCase(CleanPath(path))});
  if (key == keys_.end()) return std::nullopt;
  auto value = key->second.values.find(LowerCase(name));
  if (value == key->second.values.end()) return std::nullopt;
  return value->second;
}

bool RegistryStore::ValueExists(RegistryHive hive, const AnsiString& path, const AnsiString& name) const {
  return ReadString(hive, path, name).has_value();
}

bool RegistryStore::DeleteValue(RegistryHive hive, const AnsiString& path, const AnsiString& name) {
  auto key = keys_.find({hive, LowerCase(CleanPath(path))});
  if (key == keys_.end()) return false;
  return key->second.values.erase(LowerCase(name)) != 0;
}

std::vector<AnsiString> RegistryStore::SubKeys(RegistryHive hive, const AnsiString& path) const {
  std::vector<AnsiString> out;
  AnsiString parent = LowerCase(CleanPath(path));
  AnsiString prefix = parent.empty() ? AnsiString() : parent + "\\";
  for (const auto& [id, key] : keys_) {
    if (id.first != hive || id.second.size() <= prefix.size()) continue;
    if (id.second.compare(0, prefix.size(), prefix) != 0) continue;
    if (id.second.find('\\', prefix.size()) == AnsiString::npos) out.push_back(key.path);
  }
  return out;
}

AnsiString TRegistry::Full(const AnsiString& path) const {
  if (!open_ || (!path.empty() && path.front() == '\\')) return path;
  return path_ + "\\" + path;
}

bool TRegistry::OpenKey(const AnsiString& path, bool canCreate) {
  CloseKey();
  AnsiString full = CleanPath(path);
  bool writable = (access_ & KEY_WRITE & ~KEY_READ) != 0;
  if (!Registry().KeyExists(root_, full)) {
    if (!canCreate || !writable || !Registry().CreateKey(root_, full)) return false;
  }
  open_ = true;
  writable_ = writable;
  path_ = full;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const AnsiString& path) {
  CloseKey();
  AnsiString full = CleanPath(path);
  if (!Registry().KeyExists(root_, full)) return false;
  open_ = true;
  writable_ = false;
  path_ = full;
  return true;
}

void TRegistry::CloseKey() {
  open_ = false;
  writable_ = false;
  path_.clear();
}

AnsiString TRegistry::ReadString(const AnsiString& name) const {
  if (!open_) return AnsiString();
  return Registry().ReadString(root_, path_, name).value_or(AnsiString());
}

bool TRegistry::ValueExists(const AnsiString& name) const {
  return open_ && Registry().ValueExists(root_, path_, name);
}

bool TRegistry::WriteString(const AnsiString& name, const AnsiString& value) {
  if (!open_ || !writable_) return false;
  return Registry().WriteString(root_, path_, name, value);
}

bool TRegistry::DeleteValue(const AnsiString& name) {
  if (!open_ || !writable_) return false;
  return Registry().DeleteValue(root_, path_, name);
}

bool TRegistry::DeleteKey(const AnsiString& path) {
  if (open_ && !writable_) return false;
  return Registry().DeleteKey(root_, Full(path));
}
