#include "report/PdfMetadata.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>

#include "report/ReadingPdf.h"
#include "ui/Language.h"
#include "ui/Look.h"

namespace {

// XMP metadata: Qt 6.4's writer has no setting for the document's language,
// only a packet of its own in place of the one it would write.
QByteArray xmpMetadata(const QString& title, const QString& creator, const QString& language)
{
    const QString meta = QStringLiteral("adobe:ns:meta/");
    const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString xmp = QStringLiteral("http://ns.adobe.com/xap/1.0/");
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.setAutoFormatting(true);
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"%1\" id=\"W5M0MpCehiHzreSzNTczkc9d\"").arg(QChar(0xfeff)));
    xml.writeNamespace(meta, QStringLiteral("x"));
    xml.writeNamespace(rdf, QStringLiteral("rdf"));
    xml.writeNamespace(dc, QStringLiteral("dc"));
    xml.writeNamespace(xmp, QStringLiteral("xmp"));
    xml.writeStartElement(meta, QStringLiteral("xmpmeta"));
    xml.writeStartElement(rdf, QStringLiteral("RDF"));
    xml.writeStartElement(rdf, QStringLiteral("Description"));
    xml.writeAttribute(rdf, QStringLiteral("about"), QString());
    xml.writeTextElement(dc, QStringLiteral("format"), QStringLiteral("application/pdf"));
    const auto writeList = [&](const QString& property, const QString& kind, const QString& value, bool inDefault) {
        xml.writeStartElement(dc, property);
        xml.writeStartElement(rdf, kind);
        xml.writeStartElement(rdf, QStringLiteral("li"));
        if (inDefault)
            xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
        xml.writeCharacters(value);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    };
    writeList(QStringLiteral("title"), QStringLiteral("Alt"), title, true);
    writeList(QStringLiteral("language"), QStringLiteral("Bag"), language, false);
    xml.writeTextElement(xmp, QStringLiteral("CreatorTool"), creator);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return packet.trimmed(); // nothing may come before the packet's header
}

} // namespace

namespace PdfMetadata {

void describe(QPdfWriter& writer, const QString& title)
{
    const QString creator = QStringLiteral("%1 %2").arg(Look::programTitle(), QCoreApplication::applicationVersion());
    writer.setTitle(title);
    writer.setCreator(creator);
    // The texts are in the language the windows speak.
    writer.setDocumentXmpMetadata(xmpMetadata(title, creator, Language::currentTag()));
}

} // namespace PdfMetadata

QPageSize ReadingPdf::paperFor(const std::optional<QPageSize>& printerPage, QLocale::MeasurementSystem measurement)
{
    static constexpr std::array NorthAmerican
        = {QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid, QPageSize::Ledger};
    const bool letter = printerPage && printerPage->isValid() ? std::ranges::count(NorthAmerican, printerPage->id()) > 0
                                                              : measurement == QLocale::ImperialUSSystem;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QPageSize ReadingPdf::defaultPaper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // The paper is the region's, not the language's: English is spoken on A4
    // too, and the default locale follows the language chosen.
    return paperFor(printer.isNull() ? std::nullopt : std::optional(printer.defaultPageSize()),
                    QLocale::system().measurementSystem());
}
