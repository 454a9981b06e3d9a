// The report window: its look, the report it shows, its links, printing, and
// its life from the first report to the end of the program.
#include <QtTest>

#include <QDesktopServices>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>

#include "QuilloraIdentity.h"
#include "knowledge/Report.h"
#include "ui/OpenWebPage.h"
#include "report/frmSave.h"
#include "support/FileDialogAnswers.h"
#include "support/PrintTarget.h"
#include "support/UrlRecorder.h"
#include "ui/FormInstance.h"
#include "ui/LinkLabel.h"
#include "ui/Look.h"

using namespace modAstroTarot;

namespace {

const Reading Aries = ComposeReading({1990, "April", 5, MajorOnly});
const Reading Leo = ComposeReading({1990, "August", 5, MajorAndMinor});

QString homePage()
{
    // The report's footer carries this address, so the expected report and the printed footer are
    // built from the same value.
    return modHelp::PageAddress(modHelp::WebPage::Home);
}

// The report the window should show for a reading.
std::vector<ReportRun> reportOf(const Reading& reading)
{
    return ComposeReport(reading, homePage().toStdString());
}

// The report as the box should read it: one line per CR LF.
QString plainText(const std::vector<ReportRun>& report)
{
    QString text;
    for (const ReportRun& run : report)
        text += QString::fromStdString(run.text);
    // The box keeps one line per text block, so each CR LF becomes a single LF: "Sun
    // Sign\r\nAries" becomes "Sun Sign\nAries".
    return text.replace("\r\n", "\n");
}

QString styleMark(bool bold, const QColor& color)
{
    // A bold red character gives "[bold #ff0000]", since QColor::name() writes lowercase #rrggbb.
    return QStringLiteral("[%1 %2]").arg(bold ? "bold" : "regular", color.name());
}

QTextEdit* reportBox(QWidget* window)
{
    return window->findChild<QTextEdit*>("RTB");
}

QString pdfText(const QString& pdf)
{
    // The "-" argument makes pdftotext write to standard output; on failure the text stays empty,
    // so every expected phrase is reported missing.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {pdf, "-"});
    if (!pdftotext.waitForFinished())
        return {};
    // Compatibility normalisation undoes the ligatures ("fi") of the print.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
}

} // namespace

Q_DECLARE_METATYPE(Qt::Alignment)

class FrmSaveTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void looksAsDesigned();
    void controlsInPlace_data();
    void controlsInPlace();
    void linkLooks_data();
    void linkLooks();
    void linksOpenPages_data();
    void linksOpenPages();

    void showsTheReportAsStyledLines();
    void aNewReportReplacesTheOld();
    void keptWithItsReportAfterClosing();

    void printsTheWholeReportDespiteASelection();
    void withoutAPrinterPrintingDoesNothing();

private:
    // A new window per test, made in init and destroyed in cleanup, so no state leaks from one
    // test to the next.
    std::unique_ptr<frmSave> m_window;
    // Lives as long as the test object; init clears what the previous test recorded.
    UrlRecorder m_urls;
};

void FrmSaveTest::init()
{
    m_window = std::make_unique<frmSave>();
    m_urls.urls.clear();
}

void FrmSaveTest::cleanup()
{
    m_window.reset();
}

void FrmSaveTest::looksAsDesigned()
{
    frmSave& window = *m_window;
    QCOMPARE(window.objectName(), "frmSave");
    QCOMPARE(window.windowTitle(), "Quillora v" QUILLORA_VERSION);
    QCOMPARE(window.minimumSize(), QSize(515, 520));
    QCOMPARE(window.maximumSize(), QSize(515, 520));
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(210, 94, 49));
    QCOMPARE(window.font().family(), "Verdana");
    QCOMPARE(window.font().pointSizeF(), 8.25);

    QTextEdit* box = reportBox(&window);
    QVERIFY(box->isReadOnly());
    QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(box->document()->defaultFont().family(), "Verdana");
    QCOMPARE(box->document()->defaultFont().pointSizeF(), 9.75);
    QVERIFY(!box->document()->defaultFont().bold());

    auto* frame = window.findChild<QFrame*>("fraFullBrand");
    QCOMPARE(frame->palette().color(QPalette::Window), Look::ButtonFace);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    // Manhattan length adds the x and y offsets: 1 px off each way passes, 2 px in x and 1 in y
    // fails.
    QVERIFY((window.frameGeometry().center() - screenCentre).manhattanLength() <= 2);
}

void FrmSaveTest::controlsInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // Positions and sizes in the units Look::twipRect takes, turned into pixels before comparing.
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Label14") << "Label14"
                             << "LinkLabel" << QRect(1747, 0, 4230, 195) << "The most popular tarot discussion forum";
    QTest::newRow("Label1") << "Label1"
                            << "LinkLabel" << QRect(1867, 180, 3990, 195) << "Visit our web site";
    QTest::newRow("RTB") << "RTB"
                         << "QTextEdit" << QRect(30, 390, 7665, 6135) << "";
    QTest::newRow("cmdSave") << "cmdSave"
                             << "QPushButton" << QRect(5400, 6570, 1125, 345) << "&Save";
    QTest::newRow("cmdPrint") << "cmdPrint"
                              << "QPushButton" << QRect(6555, 6570, 1125, 345) << "&Print";
    QTest::newRow("fraFullBrand") << "fraFullBrand"
                                  << "QFrame" << QRect(30, 6960, 7665, 855) << "";
    // Its rectangle is relative to fraFullBrand, as geometry() is always relative to the parent
    // widget.
    QTest::newRow("lblFullBrand (in the frame)")
        << "lblFullBrand"
        << "LinkLabel" << QRect(120, 165, 7425, 615)
        << "Home Business Opportunity. Start your own Internet business and make money online. Get this "
           "software fully branded for your website. Click here for more details.";
}

void FrmSaveTest::controlsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);

    auto* control = m_window->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->metaObject()->className(), className);
    // Compared after conversion, so the conversion's rounding must agree with the window's layout.
    QCOMPARE(control->geometry(), Look::twipRect(twips.x(), twips.y(), twips.width(), twips.height()));
    if (auto* link = qobject_cast<LinkLabel*>(control)) {
        QCOMPARE(link->caption(), caption);
        // A one-line link is never cut off at its box's end.
        if (!link->wordWrap())
            QVERIFY(link->fontMetrics().horizontalAdvance(link->text()) <= link->width());
    }
    // A button's text keeps its "&" mnemonic, so it is compared with the caption as written.
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
}

void FrmSaveTest::linkLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("wrapped");

    QTest::newRow("Label14") << "Label14" << QColor(255, 255, 0) << false << false;
    QTest::newRow("Label1") << "Label1" << QColor(255, 255, 0) << false << false;
    QTest::newRow("lblFullBrand") << "lblFullBrand" << QColor(0, 0, 255) << true << true;
}

void FrmSaveTest::linkLooks()
{
    QFETCH(QString, name);
    QFETCH(QColor, color);
    QFETCH(bool, bold);
    QFETCH(bool, wrapped);

    auto* link = m_window->findChild<LinkLabel*>(name);
    QCOMPARE(Look::textColor(link), color);
    QCOMPARE(link->font().family(), "Verdana");
    QCOMPARE(link->font().pointSizeF(), 8.25);
    QCOMPARE(link->font().bold(), bold);
    QVERIFY(link->font().underline());
    QCOMPARE(link->alignment(), Qt::AlignCenter);
    QCOMPARE(link->wordWrap(), wrapped);
    // Without auto-fill the parent's background shows through the link.
    QVERIFY(!link->autoFillBackground());
}

void FrmSaveTest::linksOpenPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");

    QTest::newRow("forum") << "Label14"
                           << "home-page";
    QTest::newRow("web site") << "Label1"
                              << "home-page";
    QTest::newRow("fully branded") << "lblFullBrand"
                                   << "fully-branded";
}

void FrmSaveTest::linksOpenPages()
{
    QFETCH(QString, name);
    QFETCH(QString, page);

    m_window->show();
    // Only a shown, exposed window receives the click.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::mouseClick(m_window->findChild<LinkLabel*>(name), Qt::LeftButton);
    // One click must open exactly one page.
    QCOMPARE(m_urls.urls, QList<QUrl>{pageUrl(page)});
}

void FrmSaveTest::showsTheReportAsStyledLines()
{
    const std::vector<ReportRun> report = reportOf(Aries);
    m_window->LoadReport(Aries);
    m_window->show();
    QTextDocument* document = reportBox(m_window.get())->document();

    QCOMPARE(document->toPlainText(), plainText(report));
    // A stray CR would appear as an extra character inside a line.
    QVERIFY(!document->toPlainText().contains('\r'));

    // Each run keeps its weight and colour; runs of one style merge into one
    // fragment, so the styles are compared character by character.
    QString styled;
    // CR and LF are dropped because block separators belong to no fragment; a bold run "Aries\r\n"
    // adds five bold marks.
    for (const ReportRun& run : report) {
        const QString text = QString::fromStdString(run.text).remove('\r').remove('\n');
        styled += styleMark(run.bold, QColor(run.color.red, run.color.green, run.color.blue)).repeated(text.size());
    }
    QString shown;
    // Each fragment's length counts its characters, so both strings get one mark per character.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            shown += styleMark(format.fontWeight() == QFont::Bold, format.foreground().color())
                         .repeated(it.fragment().length());
        }
    }
    // Comparing per character makes the result independent of how adjacent runs of one style were
    // merged.
    QCOMPARE(shown, styled);
}

void FrmSaveTest::aNewReportReplacesTheOld()
{
    m_window->LoadReport(Aries);
    m_window->show();
    QCOMPARE(reportBox(m_window.get())->toPlainText(), plainText(reportOf(Aries)));
    // A report that comes while the window is up is shown at once.
    m_window->LoadReport(Leo);
    QCOMPARE(reportBox(m_window.get())->toPlainText(), plainText(reportOf(Leo)));
}

// The result window loads the report into the hidden window and later shows
// it modally, as often as the person asks.
void FrmSaveTest::keptWithItsReportAfterClosing()
{
    // No instance may exist yet, or the test would not see get() create one.
    QVERIFY(!FormInstance<frmSave>::ifLoaded());
    const std::vector<ReportRun> report = reportOf(Aries);
    FormInstance<frmSave>::get()->LoadReport(Aries);
    QPointer<frmSave> window = FormInstance<frmSave>::ifLoaded();
    QVERIFY(window);
    // Loading a report must not show the window.
    QVERIFY(!window->isVisible());

    for (int showing = 0; showing < 2; ++showing) {
        QString shownText;
        // A zero-delay timer fires once exec() runs its event loop; closing then ends exec().
        QTimer::singleShot(0, window, [&] {
            shownText = reportBox(window)->toPlainText();
            window->close();
        });
        window->exec();
        QCOMPARE(shownText, plainText(report));
        // Deferred deletions are run so a window that deleted itself on close would be gone, and
        // the QPointer empty, before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window);
        // The same window comes back, not a new one without the report.
        QCOMPARE(FormInstance<frmSave>::get(), window.data());
    }
    // cleanup only resets m_window, a different window, so this one is deleted here.
    delete window;
}

void FrmSaveTest::printsTheWholeReportDespiteASelection()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed; ./scripts/test installs it");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    const PrintTarget printTarget(pdf);
    m_window->LoadReport(Aries);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    QTextEdit* box = reportBox(m_window.get());
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(0);
    // A selected first word shows that printing ignores the selection; the print must also leave
    // no selection behind.
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);

    FileDialogAnswers answers;
    QTest::mouseClick(m_window->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);

    // No message or file dialog may come up while printing.
    QVERIFY(answers.messages.isEmpty());
    QVERIFY(answers.fileDialogs.isEmpty());
    QVERIFY(!box->textCursor().hasSelection());
    const QString printed = pdfText(pdf);
    const QString footer = "Report Generated By " + homePage();
    for (const QString& expected :
         {QStringLiteral("Sun Sign Details"), QStringLiteral("Sun Sign - Aries"),
          QStringLiteral("Compatibility - Leo && Sagittarius"), QStringLiteral("Tarot Suit Associated with Element"),
          QStringLiteral("Card Name - Emperor"), footer})
        QVERIFY2(printed.contains(expected), qPrintable(expected + QString(" in: ") + printed));
    // The print ends with the last footer and the page number.
    QVERIFY2(printed.contains(QRegularExpression(QRegularExpression::escape(footer) + " \\d+$")),
             qPrintable(printed.right(200)));
}

void FrmSaveTest::withoutAPrinterPrintingDoesNothing()
{
    // An empty target means no printer to print to.
    const PrintTarget noPrinter{QString()};
    m_window->LoadReport(Aries);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    FileDialogAnswers answers;
    QTest::mouseClick(m_window->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);

    QVERIFY(answers.messages.isEmpty());
    QVERIFY(answers.fileDialogs.isEmpty());
    // Any other visible top-level window would be a dialog or message the click brought up.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(window == m_window.get() || !window->isVisible(), qPrintable(window->objectName()));
}

QTEST_MAIN(FrmSaveTest)
#include "tst_frmsave.moc"
