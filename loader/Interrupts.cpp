#include <string_view>
#include <utility>

#include "loader/LoadSupport.h"
#include "loader/XMLContainer.h"
#include "model/Repository.h"

using pxloader::DocumentReader;

bool TXMLContainer::ReadInterrupts(Repository* repository, const XMLDocument& document) {
  DocumentReader reader(document);
  const XMLNodeList entries = reader.Root().ChildNodes();
  std::uint32_t count = static_cast<std::uint32_t>(entries.Count());
  ResourceList<InterruptResource>* interrupts = repository->CreateInterrupts(count);
  if (!interrupts || interrupts->Size() != count) return reader.Fail(reader.Root(), "no memory for the interrupts");

  for (std::uint32_t i = 0; i < count; ++i) {
    XMLNode entry = entries.Get(static_cast<std::int32_t>(i));
    // Views of the document's texts: only what the record keeps is copied.
    std::string_view source, name, address, instance;
    if (!reader.Require(entry, "vectorNumber") || !reader.TrimmedView(entry, "source", source) ||
        !reader.TrimmedView(entry, "ISRName", name) || !reader.TrimmedView(entry, "initAddress", address) ||
        !reader.TrimmedView(entry, "instance", instance))
      return false;
    // An entry without a source keeps the default resource of its slot.
    if (source.empty()) continue;
    std::int32_t number = 0;
    std::string_view type;
    if (!reader.Integer32(entry, "intNumber", number) || !reader.View(entry, "type", type)) return false;

    // The fresh resource's own record is written in place, so nothing of
    // the previous entry is kept; the resource takes its name.
    InterruptResource* interrupt = interrupts->At(i);
    InterruptInfo& info = interrupt->GetInterruptInfo();
    AnsiString prefix;
    prefix.append("i").append(instance).append("_").append(source);
    AnsiString symbol;
    symbol.append("_").append(source).append("Interrupt");
    info.SetISRHandler(ISRHandler(std::move(symbol), AnsiString(address)));
    info.SetSource(AnsiString(source));
    info.SetName(AnsiString(name));
    info.SetNumber(number);
    info.SetEnableBitName(prefix + "IE");
    info.SetPriorityBitName(prefix + "IP");
    if (type == "periph" || type == "NVM" || type == "CN") {
      info.SetKind(1);
    } else if (type == "extern") {
      info.SetKind(2);
      info.SetEdgePolarityBitName(prefix + "EP");
    }
    info.SetTrap(entry.LocalNameIs("trap"));
    interrupt->SetName(info.GetName());
  }
  return true;
}
