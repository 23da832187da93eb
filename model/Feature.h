#pragma once
// One peripheral feature of the device description: its name, its settings
// and the file names given to it.
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "model/LinkedList.h"
#include "model/ObjectPool.h"
#include "model/UserControl.h"
#include "platform/core/Text.h"

// A feature owns its settings, their values and the values' constraints;
// clones of its settings (made for instances) share the values and
// constraints and are owned by their instances. What the loader makes for
// the feature comes from the feature's pool, which goes with the feature.
class Feature {
 public:
  explicit Feature(const AnsiString& name);
  ~Feature();
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;

  const AnsiString& GetName() const { return name_; }
  // Room for the feature's own settings, values and constraints.
  ObjectPool& GetPool() { return pool_; }
  UserControlList& GetUserControls() { return settings_; }
  const UserControlList& GetUserControls() const { return settings_; }
  // The first setting whose name equals the text exactly, or null.
  UserControl* FindUserControl(const AnsiString& name) const;

  void SetInitFile(const AnsiString& file) { initFile_ = file; }
  void SetHeaderFile(const AnsiString& file) { headerFile_ = file; }
  void SetTemplateFile(const AnsiString& file) { templateFile_ = file; }
  void SetImageFile(const AnsiString& file) { imageFile_ = file; }
  void SetCaption(const AnsiString& caption) { caption_ = caption; }
  void SetGroupName(const AnsiString& name) { groupName_ = name; }
  void SetGroupCaption(const AnsiString& caption) { groupCaption_ = caption; }
  void SetOptional(bool optional) { optional_ = optional ? 1 : 0; }

  const AnsiString& GetInitFile() const { return initFile_; }
  const AnsiString& GetHeaderFile() const { return headerFile_; }
  const AnsiString& GetTemplateFile() const { return templateFile_; }
  const AnsiString& GetImageFile() const { return imageFile_; }
  const AnsiString& GetCaption() const { return caption_; }
  const AnsiString& GetGroupName() const { return groupName_; }
  const AnsiString& GetGroupCaption() const { return groupCaption_; }
  bool IsOptional() const { return optional_ != 0; }

 private:
  ObjectPool pool_;  // first, so that it goes after everything made in it
  AnsiString name_;
  UserControlList settings_;
  AnsiString initFile_;
  AnsiString headerFile_;
  AnsiString templateFile_;
  AnsiString imageFile_;
  AnsiString caption_;
  AnsiString groupName_;
  AnsiString groupCaption_;
  std::uint8_t optional_ = 0;
};

// The features of a device, in list order, with an index by name beside
// the list: Find gives the first feature of that name in visiting order.
class FeatureList : public LinkedList<Feature> {
 public:
  FeatureList() = default;
  FeatureList(const FeatureList&) = delete;
  FeatureList& operator=(const FeatureList&) = delete;

  bool Add(Feature* feature) override;
  bool Remove(Feature* feature) override;
  Feature* Find(std::string_view name) const;

 private:
  // The first feature of a name, and how many the list holds.
  struct Named {
    Feature* first;
    std::uint32_t count;
  };
  // Keyed by each feature's own name, which never changes.
  std::unordered_map<std::string_view, Named> byName_;
};
