#include "report/ReportPrinter.h"

#include <QPrinterInfo>

namespace {

PrinterSource s_source;

} // namespace

std::unique_ptr<QPrinter> ReportPrinter()
{
    if (s_source)
        return s_source();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info);
}

void SetPrinterSource(PrinterSource source)
{
    s_source = std::move(source);
}
