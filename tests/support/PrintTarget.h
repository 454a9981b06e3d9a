// Where the report window prints while a test runs: a PDF file that the test
// reads back, or no printer at all, whatever printers the machine has.
#pragma once

#include <QPrinter>

#include "report/ReportPrinter.h"

class PrintTarget {
public:
    // Prints go to the PDF file; an empty path stands for a desktop without
    // a default printer.
    explicit PrintTarget(const QString& pdfPath)
    {
        SetPrinterSource([pdfPath]() -> std::unique_ptr<QPrinter> {
            if (pdfPath.isEmpty())
                return nullptr;
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfPath);
            return printer;
        });
    }
    ~PrintTarget() { SetPrinterSource({}); }
    PrintTarget(const PrintTarget&) = delete;
    PrintTarget& operator=(const PrintTarget&) = delete;
};
