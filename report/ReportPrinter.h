// The printer the report window prints on.
#pragma once

#include <QPrinter>
#include <functional>
#include <memory>

// The desktop's default printer; nothing when there is none to print on.
std::unique_ptr<QPrinter> ReportPrinter();

// Where prints go from now on: each print asks `source` for its printer
// instead of taking the desktop's default one. An empty source goes back to
// the default printer.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
void SetPrinterSource(PrinterSource source);
