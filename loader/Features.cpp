#include "loader/LoadSupport.h"
#include "loader/SystemPath.h"
#include "loader/XMLContainer.h"
#include "model/Repository.h"

using pxloader::FindDataFile;
using pxloader::IsSafeLinkName;
using pxloader::DocumentReader;
using pxloader::LoadDocument;
using pxloader::SafeNameOrEmpty;
using pxloader::ShowLoaderMessage;

namespace {

// The designators that fill register and pin names: none, decimal digits, or
// the one capital letter of a port.
bool IsInstanceDesignator(const AnsiString& text) {
  if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') return true;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool TXMLContainer::ReadFeatures(Repository* repository, const XMLDocument& document) {
  DocumentReader reader(document, &findings_);
  FeatureInstances* instances = repository->GetFeatureInstances();
  AnsiString xml = GetSystemPath() + "XML\\";
  for (XMLNode section : reader.Root().ChildNodes()) {
    if (!section.LocalNameIs("features")) continue;
    std::optional<AnsiString> sectionType = section.GetAttribute("type");
    if (!sectionType) continue;
    AnsiString kind = Trim(*sectionType);
    if (kind != "required" && kind != "optional") continue;
    bool required = kind == "required";

    for (XMLNode group : section.ChildNodes()) {
      if (!group.LocalNameIs("group") || !group.HasAttribute("type")) continue;
      AnsiString groupName, groupCaption;
      if (!reader.Attribute(group, "name", groupName) || !reader.Attribute(group, "caption", groupCaption))
        return false;

      for (XMLNode entry : group.ChildNodes()) {
        if (!entry.LocalNameIs("feature")) continue;
        AnsiString name, caption, file, image;
        if (!reader.Trimmed(entry, "name", name) || !reader.Trimmed(entry, "caption", caption) ||
            !reader.Trimmed(entry, "file", file) || !reader.Require(entry, "feature") ||
            !reader.Trimmed(entry, "image", image))
          return false;
        AnsiString instance = Trim(entry.GetAttribute("instance").value_or(AnsiString()));
        AnsiString imageFile = "./Images/" + SafeNameOrEmpty(image) + ".bmp";

        // A feature named again (one entry per instance) is read only once.
        if (!repository->FindFeature(name)) {
          if (!IsSafeLinkName(document, entry, file)) {
            if (required) return false;
            continue;
          }
          AnsiString path = xml + file + ".xml";
          std::optional<AnsiString> host = FindDataFile(file, path);
          if (!host) {
            ShowLoaderMessage(AnsiString(required ? "Cannot continue without required feature." : "") +
                                  "Error feature XML file: " + path + " not found.",
                              "File not Found Error");
            if (required) return false;
            // Without its document an optional feature offers nothing.
            continue;
          }
          if (!LoadDocument(FeatureXML, *host)) return false;
          bool read = ReadFeatureDocument(repository, FeatureXML, name, imageFile, caption, Trim(groupName),
                                          Trim(groupCaption), !required);
          FeatureXML.Close();
          if (!read) return false;
        }
        if (!IsInstanceDesignator(instance))
          reader.Note(entry, "the instance designator \"" + instance + "\" is neither a whole number nor a port letter");
        if (instances && instances->Find(name + instance))
          reader.Note(entry, "the instance " + name + instance + " is listed before");
        if (instances)
          instances->Add(new FeatureInstance(name + instance, name, instance, repository->FindFeature(name)));
      }
    }
  }
  return true;
}
