#pragma once
// The printer. Headless, it prints a report as a PDF file at the path the
// host names; with none named there is no printer.
#include <string>

class TQRPreparedReport;

namespace Printer {
void SetOutputFile(const std::string& path);  // empty: no printer
const std::string& OutputFile();
// Prints the report; false (after telling the user) when there is no
// printer or the file could not be written; a printed file whose folder
// could not be flushed is told of too.
bool Print(const TQRPreparedReport& report);
}  // namespace Printer
