#pragma once
// The lines of the printable reports, read from the Repository: the pins in
// use, the special function registers by name or by address with the bits
// the configuration sets, the interrupts with the peripherals bound to
// them, and the setup of every placed peripheral with the device
// configuration registers. Building the lines is all that happens here; the
// report form lays them out on pages.
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Repository.h"

using ReportLines = std::vector<AnsiString>;

// The register's claimed bits: "0x" + four hexadecimal digits + ", " + the
// sixteen bits, most significant first, as 1, 0 or u (unclaimed) in groups
// of four separated by "|". A digit none of whose bits is claimed is "?";
// in the others an unclaimed bit counts as 0 (only bit 0 claimed, as 1:
// "0x???1"). Where claims overlap, the later one in the claim list decides.
AnsiString FormatRegisterValue(const RegisterResource& reg);

// One line of an SFR report, by name or by address; false (and no line)
// for a register without an address.
bool FormatSfrLine(const RegisterResource& reg, AnsiString& line, bool byName);

// The instance's name, then one line per enabled and visible setting.
void AddInstanceSetup(const FeatureInstance& instance, ReportLines& lines);

// The address text read as a C integer literal ("0x" hexadecimal, a leading
// 0 octal, else decimal) over the whole text; 0 when it does not convert or
// does not fit in 32 bits.
std::uint32_t RegisterAddress(std::string_view text);

// Case-insensitive comparison of the bytes, ASCII letters folded: the same
// order on every machine, whatever its locale. <0, 0 or >0.
int CompareNames(std::string_view a, std::string_view b);

// The registers in the SFR reports' order: an exchange sort, which swaps
// position i with every later position whose register sorts before it, so
// registers with equal keys do not keep their order.
std::vector<const RegisterResource*> SortedRegisters(const Repository& repository, bool byName);

ReportLines PinsReportLines(const Repository& repository);
ReportLines SfrReportLines(const Repository& repository, bool byName);
ReportLines InterruptsReportLines(const Repository& repository);
ReportLines SetupReportLines(const Repository& repository);
