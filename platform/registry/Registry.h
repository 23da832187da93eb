#pragma once
// The stand-in of the system registry: a process-wide store of keys (a hive
// and a backslash-separated path) holding named string values. Key paths and
// value names compare without regard to case, as the system's do. The host
// fills it (the IDE's install folder); the COM self-registration writes and
// removes its entries; tests set and reset it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Text.h"

enum class RegistryHive { ClassesRoot, CurrentUser, LocalMachine };

// Access masks of opening a key.
constexpr std::uint32_t KEY_READ = 0x20019;
constexpr std::uint32_t KEY_WRITE = 0x20006;
constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;

class RegistryStore {
 public:
  // A key with its values (by lower-cased name); it may have none.
  struct Key {
    AnsiString path;  // as first written
    std::map<AnsiString, AnsiString> values;
  };
  using Contents = std::map<std::pair<RegistryHive, AnsiString>, Key>;

  bool KeyExists(RegistryHive hive, const AnsiString& path) const;
  // Creates the key and every missing parent; false for an empty path.
  bool CreateKey(RegistryHive hive, const AnsiString& path);
  // Deletes the key with all its subkeys; false when it did not exist.
  bool DeleteKey(RegistryHive hive, const AnsiString& path);
  // Writes a value, creating the key; the empty name is the key's default value.
  bool WriteString(RegistryHive hive, const AnsiString& path, const AnsiString& name, const AnsiString& value);
  // None when the key or the value does not exist.
  std::optional<AnsiString> ReadString(RegistryHive hive, const AnsiString& path, const AnsiString& name) const;
  bool ValueExists(RegistryHive hive, const AnsiString& path, const AnsiString& name) const;
  bool DeleteValue(RegistryHive hive, const AnsiString& path, const AnsiString& name);
  // Paths of the keys directly below a key, in order of their lower-cased paths.
  std::vector<AnsiString> SubKeys(RegistryHive hive, const AnsiString& path) const;

  // Everything, for tests that save and restore the store or compare it.
  const Contents& GetContents() const { return keys_; }
  void SetContents(const Contents& contents) { keys_ = contents; }
  void Clear() { keys_.clear(); }

 private:
  Contents keys_;
};

// The process's registry.
RegistryStore& Registry();

// A key opened the way the class library's registry object opens one: read
// only, or for writing (creating it when asked). Closing releases it.
class TRegistry {
 public:
  explicit TRegistry(RegistryHive root = RegistryHive::CurrentUser, std::uint32_t access = KEY_ALL_ACCESS)
      : root_(root), access_(access) {}
  ~TRegistry() { CloseKey(); }
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  void SetRootKey(RegistryHive root) { root_ = root; }
  // Opens the key with the object's access; creates it when canCreate is
  // true and the access allows writing. False when it cannot be opened.
  bool OpenKey(const AnsiString& path, bool canCreate);
  // Opens an existing key for reading only.
  bool OpenKeyReadOnly(const AnsiString& path);
  void CloseKey();
  bool IsOpen() const { return open_; }

  // The value's text; empty when the value is absent or no key is open.
  AnsiString ReadString(const AnsiString& name) const;
  bool ValueExists(const AnsiString& name) const;
  // False when no key is open or it was opened read-only.
  bool WriteString(const AnsiString& name, const AnsiString& value);
  bool DeleteValue(const AnsiString& name);
  // Deletes a key (relative to the open key, or from the root when none is
  // open) with all its subkeys.
  bool DeleteKey(const AnsiString& path);

 private:
  AnsiString Full(const AnsiString& path) const;

  RegistryHive root_;
  std::uint32_t access_;
  bool open_ = false;
  bool writable_ = false;
  AnsiString path_;
};
