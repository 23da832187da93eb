#pragma once
// The install folder of the fuzzers: the bundled documents, each linked one
// by one so that an input can take the place of any of them, the bundled
// documents folder, and small pictures under the bundled pictures' names, so
// that no run spends its time decoding the chip pictures. The registry
// points at it for its lifetime; the folder goes with it.
#include <string>

class FuzzInstallFolder {
 public:
  // bundled: the install folder whose data the fuzzers use.
  explicit FuzzInstallFolder(const std::string& bundled);
  ~FuzzInstallFolder();
  FuzzInstallFolder(const FuzzInstallFolder&) = delete;
  FuzzInstallFolder& operator=(const FuzzInstallFolder&) = delete;

  // Writes a file below the data folder (a relative path with "/").
  void Write(const std::string& relative, const std::string& text);
  // The text takes the place of the document "XML/" + name + ".xml"; the
  // document it replaced last time gets its own text back.
  void ReplaceDocument(const std::string& name, const std::string& text);

 private:
  void Restore();

  std::string bundled_;
  std::string installDir_;
  std::string replaced_;  // the document replaced by the last input
  std::string original_;  // its own text, when it was written here
  bool written_ = false;
};
