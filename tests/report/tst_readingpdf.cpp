// The reading as a PDF: saved from the report window, and read back as a PDF
// reader reads it, with Poppler's tools and qpdf: its texts in order, its
// fonts, pictures and pages, its paper and its metadata.
#include <QtTest>

#include <QPrinterInfo>
#include <QPushButton>

#include "QuilloraIdentity.h"
#include "knowledge/Report.h"
#include "ui/Language.h"
#include "ui/OpenWebPage.h"
#include "report/ReadingPdf.h"
#include "report/frmSave.h"
#include "support/FileDialogAnswers.h"
#include "support/PictureFrames.h"
#include "support/ReadingFiles.h"

using namespace modAstroTarot;

namespace {

const QString PdfType = QStringLiteral("PDF document (*.pdf)");
const QString ReadingFileType = QStringLiteral("Rich Text Format (*.atr)");

// The reading file of 5 March 1990 with both card sets.
const QByteArray MarchFile("BJJA\r\n^r\x83ty\r\nF\r\nC\r\n");

// Cancer draws on two major cards and one minor one.
Reading cancer(std::int16_t cardSet, const std::string& name = "Ada Lovelace")
{
    return ComposeReading({1990, "July", 4, cardSet, name});
}

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Text as a reader's search matches it: ligatures and Arabic presentation
// forms undone, and without direction marks, white space or hyphens, since a
// line may break after any hyphen and the reader joins the word again.
QString searchable(const QString& text)
{
    static const QRegularExpression ignored(QStringLiteral("[-\\s\\x{200e}\\x{200f}\\x{202a}-\\x{202e}]"));
    return text.normalized(QString::NormalizationForm_KC).remove(ignored);
}

// A PDF as Poppler reads it.
struct PdfFile {
    explicit PdfFile(const QString& path)
        : path(path)
    {
        pages = run("pdftotext", {"-enc", "UTF-8", path, "-"}).split('\f');
        pages.removeLast(); // every page ends with a form feed
    }

    QString info() const { return run("pdfinfo", {path}); }
    QString metadata() const { return run("pdfinfo", {"-meta", path}); } // XMP
    QStringList fonts() const { return tableRows("pdffonts", {path}); }
    QStringList images() const { return tableRows("pdfimages", {"-list", path}); }

    QString infoField(const QString& name) const
    {
        const QRegularExpression field("^" + name + ":\\s*(.*)$", QRegularExpression::MultilineOption);
        return field.match(info()).captured(1).trimmed();
    }

    // Every page's text, its page number taken off.
    QString text() const
    {
        QString all;
        for (const QString& page : pages)
            all += QString(page).remove(pageNumber);
        return all;
    }

    // The last line of a page above its page number.
    QString lastLine(int page) const { return QString(pages[page]).remove(pageNumber).trimmed().split('\n').last(); }

    // The rows of a tool's table, below its two lines of headings.
    static QStringList tableRows(const QString& tool, const QStringList& arguments)
    {
        return run(tool, arguments).split('\n', Qt::SkipEmptyParts).mid(2);
    }

    inline static const QRegularExpression pageNumber{QStringLiteral("Page \\d+ of \\d+\\s*$")};
    QString path;
    QStringList pages;
};

// The report's lines, as the report window shows them.
QStringList reportLines(const Reading& reading)
{
    QString text;
    for (const ReportRun& run : ComposeReport(reading, modHelp::PageAddress(modHelp::WebPage::Home).toStdString()))
        text += QString::fromStdString(run.text);
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QStringList sectionCaptions(const Reading& reading)
{
    QStringList captions;
    for (const ReportSection& section : ReportSections(ReportSourceOf(reading, {})))
        captions.append(QString::fromStdString(section.caption.utf8()));
    return captions;
}

// Where each of `texts` is found in `haystack`, one after the other; -1 from
// the first one missing on.
QString missingInOrder(const QString& haystack, const QStringList& texts)
{
    const QString searched = searchable(haystack);
    qsizetype from = 0;
    for (const QString& text : texts) {
        const qsizetype at = searched.indexOf(searchable(text), from);
        if (at < 0)
            return text;
        from = at + searchable(text).size();
    }
    return {};
}

// Reading a PDF back takes Poppler's tools and qpdf, which a Windows run
// under Wine has not: only the cases that read one back are skipped there.
bool pdfToolsPresent()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() && !QStandardPaths::findExecutable("qpdf").isEmpty();
}
#define SKIP_WITHOUT_PDF_TOOLS()                                                                                       \
    if (!pdfToolsPresent())                                                                                            \
    QSKIP("Poppler's tools (poppler-utils) or qpdf are missing; ./scripts/test installs them")

QString paperName(QPageSize::PageSizeId paper)
{
    return paper == QPageSize::Letter ? "letter" : "A4";
}

// The paper of the default printer, or without one the system region's.
QPageSize::PageSizeId regionsPaper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return ReadingPdf::paperFor(printer.isNull() ? std::nullopt : std::optional(printer.defaultPageSize()),
                                QLocale::system().measurementSystem())
        .id();
}

} // namespace

Q_DECLARE_METATYPE(std::optional<QPageSize>)
Q_DECLARE_METATYPE(QLocale::MeasurementSystem)

class ReadingPdfTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedFromTheReportWindow_data();
    void savedFromTheReportWindow();
    void theTypeChosenInTheDialogDecides_data();
    void theTypeChosenInTheDialogDecides();
    void cancelWritesNothing();

    void noHeadingEndsAPage_data();
    void noHeadingEndsAPage();
    void namesInAnyScript_data();
    void namesInAnyScript();
    void everyPictureLeavesItsMark_data();
    void everyPictureLeavesItsMark();
    void paperFollowsThePrinterOrTheLocale_data();
    void paperFollowsThePrinterOrTheLocale();
    void thePaperIsTheRegionsInEveryLanguage();

private:
    // Shows the report window for `reading`, presses `keys` on it or clicks
    // its Save button when they are empty, and lets `answers` answer.
    void saveFromWindow(const Reading& reading, const QKeySequence& keys);
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<frmSave> m_window;
};

void ReadingPdfTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<frmSave>();
}

void ReadingPdfTest::cleanup()
{
    m_window.reset();
}

void ReadingPdfTest::saveFromWindow(const Reading& reading, const QKeySequence& keys)
{
    m_window->LoadReport(reading);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());
    if (keys.isEmpty()) {
        QTest::mouseClick(m_window->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    } else {
        const QKeyCombination combination = keys[0];
        QTest::keyClick(m_window.get(), combination.key(), combination.keyboardModifiers());
    }
}

void ReadingPdfTest::savedFromTheReportWindow_data()
{
    QTest::addColumn<int>("cardSet");

    // The paper is the printer's or the system region's: the table of
    // paperFor() covers each region, noHeadingEndsAPage each paper.
    QTest::newRow("major cards") << int(MajorOnly);
    QTest::newRow("minor card") << int(MinorOnly);
    QTest::newRow("both") << int(MajorAndMinor);
}

void ReadingPdfTest::savedFromTheReportWindow()
{
    SKIP_WITHOUT_PDF_TOOLS();
    QFETCH(int, cardSet);

    const QPageSize::PageSizeId paper = regionsPaper();
    const Reading reading = cancer(std::int16_t(cardSet));
    FileDialogAnswers answers;
    answers.typeFileName(m_dir->path(), "reading");
    saveFromWindow(reading, QKeySequence("Ctrl+Shift+S"));

    QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.value(0).reason));
    QCOMPARE(answers.fileDialogs.size(), 1);
    const SeenFileDialog& dialog = answers.fileDialogs.first();
    QCOMPARE(dialog.title, "Quillora");
    QCOMPARE(dialog.nameFilters, (QStringList{ReadingFileType, PdfType}));
    QCOMPARE(dialog.selectedType, PdfType);
    QCOMPARE(dialog.defaultSuffix, "pdf");
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"reading.pdf"});

    int qpdfExit = -1;
    const QString check = run("qpdf", {"--check", path("reading.pdf")}, &qpdfExit);
    QVERIFY2(qpdfExit == 0 && check.contains("No syntax or stream encoding errors"), qPrintable(check));

    const PdfFile pdf(path("reading.pdf"));
    QCOMPARE(pdf.infoField("Title"), "Quillora reading for Ada Lovelace");
    QCOMPARE(pdf.infoField("Creator"), "Quillora " QUILLORA_VERSION);
    QVERIFY2(pdf.metadata().contains(QRegularExpression("<dc:language>\\s*<rdf:Bag>\\s*<rdf:li>en</rdf:li>")),
             qPrintable(pdf.metadata()));
    QVERIFY2(pdf.infoField("Page size").endsWith("(" + paperName(paper) + ")"), qPrintable(pdf.info()));
    const int pages = ReadingPdf(reading, QPageSize(paper)).pageCount();
    QCOMPARE(pdf.infoField("Pages").toInt(), pages);
    QCOMPARE(pdf.pages.size(), pages);

    // Every font is carried in the file.
    const QStringList fonts = pdf.fonts();
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts)
        QVERIFY2(font.contains(QRegularExpression("\\s(CID )?TrueType\\s.*\\syes\\s+(yes|no)\\s+yes\\s")),
                 qPrintable(font));
        // The pictures are drawn, not placed as bitmaps.
#ifdef QUILLORA_SVG
    QVERIFY2(pdf.images().isEmpty(), qPrintable(pdf.images().join('\n')));
#else
    for (const QString& image : pdf.images())
        QVERIFY2(image.split(' ', Qt::SkipEmptyParts).value(12).toInt() >= 300, qPrintable(image));
#endif

    // The title block, then the report line by line, with the names of the
    // cards above the card section's texts.
    const QStringList title
        = {"Quillora reading for", "Ada Lovelace", "Date of birth: July 4, 1990", "Sun sign: Cancer"};
    QCOMPARE(missingInOrder(pdf.text(), title + reportLines(reading)), QString());
    QStringList cards = {sectionCaptions(reading)[1]};
    for (const CardFace& card : ReadingCards(reading))
        cards.append(QString::fromUtf8(card.Name.data(), card.Name.size()));
    cards.append("Card Name - ");
    QCOMPARE(missingInOrder(pdf.text(), cards), QString());
    for (int page = 0; page < pages; ++page)
        QVERIFY2(pdf.pages[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages)),
                 qPrintable(pdf.pages[page]));

    // The first page, for a person to look at.
    const QString output = QStringLiteral(PDF_OUTPUT);
    QDir().mkpath(output);
    const QString picture = output + "/" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
    run("pdftoppm", {"-r", "60", "-png", "-singlefile", "-f", "1", "-l", "1", path("reading.pdf"), picture});
    QVERIFY(QFileInfo::exists(picture + ".png"));
}

void ReadingPdfTest::theTypeChosenInTheDialogDecides_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("pdf");

    // An empty type: the one chosen as the dialog opens.
    QTest::newRow("Save, PDF chosen") << QKeySequence() << PdfType << "reading"
                                      << "reading.pdf" << true;
    QTest::newRow("Ctrl+S, PDF chosen") << QKeySequence("Ctrl+S") << PdfType << "reading"
                                        << "reading.pdf" << true;
    QTest::newRow("Ctrl+Shift+S, reading file chosen") << QKeySequence("Ctrl+Shift+S") << ReadingFileType << "reading"
                                                       << "reading.atr" << false;
    QTest::newRow("Ctrl+Shift+S, extension typed") << QKeySequence("Ctrl+Shift+S") << QString() << "mine.pdf"
                                                   << "mine.pdf" << true;
    QTest::newRow("Ctrl+Shift+S, another extension is kept") << QKeySequence("Ctrl+Shift+S") << QString() << "mine.txt"
                                                             << "mine.txt" << true;
    QTest::newRow("Save, .pdf typed: still the reading file") << QKeySequence() << QString() << "mine.pdf"
                                                              << "mine.pdf" << false;
}

void ReadingPdfTest::theTypeChosenInTheDialogDecides()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, pdf);

    const Reading reading = ComposeReading({1990, "March", 5, MajorAndMinor, "Ada"});
    FileDialogAnswers answers;
    answers.typeFileName(m_dir->path(), typed, {}, type);
    saveFromWindow(reading, keys);

    QVERIFY(answers.messages.isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{saved});
    const QByteArray bytes = contents(path(saved));
    if (pdf)
        QVERIFY2(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"), bytes.left(20).constData());
    else
        QCOMPARE(bytes, MarchFile);
}

void ReadingPdfTest::cancelWritesNothing()
{
    FileDialogAnswers answers;
    saveFromWindow(cancer(MajorOnly), QKeySequence("Ctrl+Shift+S"));

    QCOMPARE(answers.fileDialogs.size(), 1);
    QVERIFY(answers.messages.isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void ReadingPdfTest::noHeadingEndsAPage_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("cardSet");
    QTest::addColumn<QPageSize::PageSizeId>("paper");

    // A day in every sign with every card set, on either paper: the sections
    // fall differently on the pages each time.
    for (std::size_t month = 0; month < MonthName.size(); ++month) {
        const QPageSize::PageSizeId paper = month % 2 ? QPageSize::Letter : QPageSize::A4;
        for (const int cardSet : {MajorOnly, MinorOnly, MajorAndMinor}) {
            QTest::addRow("%s, card set %d, %s", MonthName[month].data(), cardSet, qPrintable(paperName(paper)))
                << QString::fromUtf8(MonthName[month].data(), MonthName[month].size()) << cardSet << paper;
        }
    }
}

void ReadingPdfTest::noHeadingEndsAPage()
{
    SKIP_WITHOUT_PDF_TOOLS();
    QFETCH(QString, month);
    QFETCH(int, cardSet);
    QFETCH(QPageSize::PageSizeId, paper);

    const Reading reading = ComposeReading({1990, month.toStdString(), 10, std::int16_t(cardSet), "Ada"});
    const ReadingPdf layout(reading, QPageSize(paper));
    QFile file(path("reading.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    layout.write(file);
    file.close();

    const PdfFile pdf(file.fileName());
    QCOMPARE(pdf.pages.size(), layout.pageCount());
    const QStringList captions = sectionCaptions(reading);
    for (int page = 0; page < pdf.pages.size(); ++page)
        QVERIFY2(!captions.contains(pdf.lastLine(page)), qPrintable(pdf.pages[page]));
    QCOMPARE(missingInOrder(pdf.text(), reportLines(reading)), QString());
}

void ReadingPdfTest::namesInAnyScript_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("Arabic") << QString::fromUtf8("محمد علي");
    QTest::newRow("Chinese") << QString::fromUtf8("李小龙");
    QTest::newRow("accented Latin") << QString::fromUtf8("Zoë Ñúñez-Ødegård");
    QTest::newRow("Latin with Arabic") << QString::fromUtf8("Layla ليلى");
    QTest::newRow("markup characters") << QString::fromUtf8("<Ada> & \"Bob\"");
}

void ReadingPdfTest::namesInAnyScript()
{
    SKIP_WITHOUT_PDF_TOOLS();
    QFETCH(QString, name);

    const Reading reading = cancer(MajorOnly, name.toStdString());
    QCOMPARE(modHelp::WriteReadingPdf(path("reading.pdf"), reading), std::nullopt);

    const PdfFile pdf(path("reading.pdf"));
    QCOMPARE(pdf.infoField("Title"), "Quillora reading for " + name);
    QCOMPARE(missingInOrder(pdf.text(), {"Quillora reading for", name, "Date of birth"}), QString());
    for (const QString& font : pdf.fonts())
        QVERIFY2(font.contains(QRegularExpression("\\syes\\s+(yes|no)\\s+yes\\s")), qPrintable(font));
}

// The language chosen sets the default locale; the paper stays the region's
// (English is spoken on A4 too).
void ReadingPdfTest::thePaperIsTheRegionsInEveryLanguage()
{
    const auto english = qScopeGuard([] { Language::install(QStringLiteral("en")); });
    for (const Language::Choice& choice : Language::available()) {
        Language::install(choice.code);
        QCOMPARE(ReadingPdf::defaultPaper().id(), regionsPaper());
    }
}

void ReadingPdfTest::paperFollowsThePrinterOrTheLocale_data()
{
    QTest::addColumn<std::optional<QPageSize>>("printerPage");
    QTest::addColumn<QLocale::MeasurementSystem>("measurement");
    QTest::addColumn<QPageSize::PageSizeId>("paper");

    QTest::newRow("no printer, metric") << std::optional<QPageSize>() << QLocale::MetricSystem << QPageSize::A4;
    QTest::newRow("no printer, US units")
        << std::optional<QPageSize>() << QLocale::ImperialUSSystem << QPageSize::Letter;
    QTest::newRow("no printer, UK units: A4")
        << std::optional<QPageSize>() << QLocale::ImperialUKSystem << QPageSize::A4;
    QTest::newRow("A4 printer, US units")
        << std::optional(QPageSize(QPageSize::A4)) << QLocale::ImperialUSSystem << QPageSize::A4;
    QTest::newRow("Letter printer, metric")
        << std::optional(QPageSize(QPageSize::Letter)) << QLocale::MetricSystem << QPageSize::Letter;
    QTest::newRow("Legal printer: Letter")
        << std::optional(QPageSize(QPageSize::Legal)) << QLocale::MetricSystem << QPageSize::Letter;
    QTest::newRow("A5 printer: A4") << std::optional(QPageSize(QPageSize::A5)) << QLocale::ImperialUSSystem
                                    << QPageSize::A4;
}

void ReadingPdfTest::paperFollowsThePrinterOrTheLocale()
{
    QFETCH(std::optional<QPageSize>, printerPage);
    QFETCH(QLocale::MeasurementSystem, measurement);
    QFETCH(QPageSize::PageSizeId, paper);

    QCOMPARE(ReadingPdf::paperFor(printerPage, measurement).id(), paper);
}

void ReadingPdfTest::everyPictureLeavesItsMark_data()
{
    QTest::addColumn<int>("cardSet");
    QTest::addColumn<int>("pictures"); // the emblem, the cards, the ace and the planet's card
    QTest::newRow("major cards") << int(MajorOnly) << 1 + 2 + 1 + 1;
    QTest::newRow("minor card") << int(MinorOnly) << 1 + 1 + 1 + 1;
    QTest::newRow("both") << int(MajorAndMinor) << 1 + 3 + 1 + 1;
}

// Each picture is drawn where the layout places it: a picture that draws
// nothing (a wrong resource path) leaves no frame on its page.
void ReadingPdfTest::everyPictureLeavesItsMark()
{
    SKIP_WITHOUT_PDF_TOOLS();
    QFETCH(int, cardSet);
    QFETCH(int, pictures);

    QCOMPARE(modHelp::WriteReadingPdf(path("reading.pdf"), cancer(std::int16_t(cardSet))), std::nullopt);
    constexpr int dpi = 150;
    run("pdftoppm", {"-r", QString::number(dpi), "-png", path("reading.pdf"), path("page")});
    int found = 0;
    for (const QString& page : QDir(m_dir->path()).entryList({"page*.png"}, QDir::Files, QDir::Name)) {
        const QImage image(path(page));
        QVERIFY(!image.isNull());
        found += picturesOn(image, dpi);
    }
    QCOMPARE(found, pictures);
}

QTEST_MAIN(ReadingPdfTest)
#include "tst_readingpdf.moc"
