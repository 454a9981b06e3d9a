// What the reading's PDF says of itself beside its pages: its title, the
// program that made it and the language of its texts. The paper it is set on
// (ReadingPdf::paperFor, ReadingPdf::defaultPaper) is chosen beside them, in
// PdfMetadata.cpp.
#pragma once

class QPdfWriter;
class QString;

namespace PdfMetadata {

// Titles the document and names this program as its maker and the language
// the windows speak as its own, both in the document's information and in
// its XMP packet, which readers and archives read.
void describe(QPdfWriter& writer, const QString& title);

} // namespace PdfMetadata
