// The reading as a PDF document: the report's texts set on pages with the
// reading's pictures, to keep, send or print without the program.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>
#include <optional>

#include "knowledge/Presentation.h"

class QIODevice;

class ReadingPdf {
public:
    ReadingPdf(const modAstroTarot::Reading& reading, const QPageSize& paper);

    // The pages the reading takes on this paper.
    int pageCount() const;

    // Writes the whole document.
    void write(QIODevice& device) const;

    // The paper, chosen beside the document's metadata (PdfMetadata.cpp):
    // A4, or US Letter where the printer's page is a North American size or,
    // without a printer, where the locale measures in US units.
    static QPageSize paperFor(const std::optional<QPageSize>& printerPage, QLocale::MeasurementSystem measurement);

    // The paper for the default printer, or for the locale without one.
    static QPageSize defaultPaper();

private:
    modAstroTarot::Reading m_reading;
    QPageSize m_paper;
};

namespace modHelp {

// Writes the reading's PDF on the default paper in one piece: a file already
// there stays as it was unless the new one is complete. Nothing when it was
// written, else the system's reason.
std::optional<QString> WriteReadingPdf(const QString& path, const modAstroTarot::Reading& reading);

} // namespace modHelp
