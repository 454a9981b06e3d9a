// A reading saved from the report window and opened again from the input
// window, and the files the input window must survive opening.
#include <QtTest>

#include <QTabBar>
#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include "report/frmSave.h"
#include "support/FileDialogAnswers.h"
#include "support/ReadingDriver.h"
#include "support/ReadingFiles.h"

using namespace modAstroTarot;

namespace {

// Qt's own file dialog, when the chosen name does not lead to a file.
const QString DialogFileNotFound
    = QStringLiteral("x.atr\nFile not found.\nPlease verify the correct file name was given.");

void makeOddFile(const QString& kind, const QString& path, const QByteArray& bytes)
{
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
#ifdef Q_OS_UNIX
    } else if (kind == "fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else if (kind == "loop") {
        const QString other = QFileInfo(path).dir().filePath("y.atr");
        QVERIFY(QFile::link(path, other));
        QVERIFY(QFile::link(other, path));
    } else {
        writeBytes(path, bytes);
        if (kind == "sparse")
            QVERIFY(QFile::resize(path, qint64(2) << 30));
    }
}

// The most memory the process has held so far.
long peakMemoryKiB()
{
#ifdef Q_OS_WIN
    PROCESS_MEMORY_COUNTERS counters{};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return long(counters.PeakWorkingSetSize / 1024);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}

} // namespace

class SavedReadingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Look::installLook(); }
    void init();
    void cleanup() { closeAllWindows(m_ends); }

    void savedReadingOpensAgain();
    void failedSaveKeepsTheOldFileAndTheReportWindow();
    void theTypedNameHeadsThePdf();
    void capitalExtension();
    void oddFilesLeaveTheInputWindowWorking_data();
    void oddFilesLeaveTheInputWindowWorking();

private:
    ProgramEnds m_ends;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void SavedReadingTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void SavedReadingTest::savedReadingOpensAgain()
{
    frmAstroTarotResult* result = showReading("June", 25, 1985, 2);
    QVERIFY(result);
    FileDialogAnswers answers;
    answers.typeFileName(m_dir->path(), "cancer");
    throughReportWindow(
        result, [](frmSave* report) { QTest::mouseClick(child<QPushButton>(report, "cmdSave"), Qt::LeftButton); });
    QVERIFY(answers.messages.isEmpty());
    QCOMPARE(contents(m_dir->filePath("cancer.atr")), scrambledLines({"1985", "June", "25", "2"}));

    // The reading lives only in its windows: once they are gone, only the
    // file can bring it back.
    closeAllWindows(m_ends);
    frmMain* input = openInputWindow();
    QVERIFY(input);
    answers.typeFileName(m_dir->path(), "cancer.atr");
    QTest::mouseClick(child<QPushButton>(input, "cmdOpen"), Qt::LeftButton);

    QVERIFY(answers.messages.isEmpty());
    QTRY_VERIFY(readingShown());
    result = FormInstance<frmAstroTarotResult>::ifLoaded();
    const modAstroTarot::Reading& reading = result->reading();
    QCOMPARE(reading.SunSign, "Cancer");
    QCOMPARE(reading.input.BirthYear, 1985);
    QCOMPARE(reading.input.BirthMonth, "June");
    QCOMPARE(reading.input.BirthDay, 25);
    QCOMPARE(reading.input.CardSetChoice, 2);
    QVERIFY(child<QPushButton>(result, "cmdCardBack")->isVisible());
    QVERIFY(child<QPushButton>(result, "cmdCardNext")->isVisible());
    QCOMPARE(child<QTabBar>(result, "TS")->tabText(1), "Major And Minor Arcana Tarot Card");
}

void SavedReadingTest::failedSaveKeepsTheOldFileAndTheReportWindow()
{
    const QString old = m_dir->filePath("old.atr");
    writeBytes(old, "old");
    frmAstroTarotResult* result = showReading("March", 5, 1990, 2);
    QVERIFY(result);
    FileDialogAnswers answers;
    // A folder that is a file stops even root, whom permissions do not.
    answers.typeFileName(m_dir->path(), "old.atr/reading.atr");
    bool openAfterwards = false;
    throughReportWindow(result, [&](frmSave* report) {
        QTest::mouseClick(child<QPushButton>(report, "cmdSave"), Qt::LeftButton);
        openAfterwards = report->isVisible();
    });

    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(answers.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(answers.messages.first().text, "The reading could not be saved.");
    QVERIFY(openAfterwards);
    QCOMPARE(contents(old), QByteArray("old"));
}

// The name is kept with the reading only for its PDF, whose title it makes.
void SavedReadingTest::theTypedNameHeadsThePdf()
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed; ./scripts/test installs it");
    frmMain* input = openInputWindow();
    QVERIFY(input);
    enterReading(input, "Ada Lovelace", "June", 25, 1985, 2);
    clickCalculate(input);
    frmAstroTarotResult* result = FormInstance<frmAstroTarotResult>::ifLoaded();
    QVERIFY(result);
    FileDialogAnswers answers;
    answers.typeFileName(m_dir->path(), "ada");
    throughReportWindow(result, [](frmSave* report) {
        QVERIFY(activate(report));
        QTest::keyClick(report, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    });

    QVERIFY(answers.messages.isEmpty());
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {m_dir->filePath("ada.pdf")});
    QVERIFY(pdfinfo.waitForFinished());
    QVERIFY2(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                 .contains(QRegularExpression("Title:\\s+Quillora reading for Ada Lovelace\n")),
             "the title names the person");
}

// A reading file named in capitals: Linux refuses it, as the program always
// has; on Windows, whose file types ignore case, it opens.
void SavedReadingTest::capitalExtension()
{
    writeBytes(m_dir->filePath("X.ATR"), scrambledLines({"1985", "June", "25", "2"}));
    frmMain* input = openInputWindow();
    QVERIFY(input);
    FileDialogAnswers answers;
    answers.typeFileName(m_dir->path(), "X.ATR");
    QTest::mouseClick(child<QPushButton>(input, "cmdOpen"), Qt::LeftButton);

#ifdef Q_OS_WIN
    QVERIFY(answers.messages.isEmpty());
    QVERIFY(readingShown());
#else
    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(answers.messages.first().text, "Please Check The File.");
    QVERIFY(input->isVisible());
    QVERIFY(!readingShown());
#endif
}

void SavedReadingTest::oddFilesLeaveTheInputWindowWorking_data()
{
    QTest::addColumn<QString>("kind"); // how x.atr is made: see makeOddFile()
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("shown"); // the reading is shown

    const QStringList noCardSet{"Please Select Tarot Card"};
    const QByteArray june = scrambledLines({"1985", "June", "25", "2"});
    QTest::newRow("empty") << "file" << QByteArray() << noCardSet << false;
    QTest::newRow("one line") << "file" << scrambledLines({"1985"}) << noCardSet << false;
    QTest::newRow("five lines") << "file" << june + scrambledLines({"1"}) << QStringList() << true;
    QTest::newRow("garbage bytes") << "file" << QByteArray("\xff\x01\x80\r\n\x93\xfe\r") << noCardSet << false;
    QTest::newRow("NUL bytes") << "file" << QByteArray(64, '\0') << noCardSet << false;
    QTest::newRow("10 MB line") << "file" << QByteArray(10 * 1024 * 1024, 'C') + "\r\n" + june << noCardSet << false;
    QTest::newRow("LF-only line ends") << "file" << scrambledLines({"1985", "June", "25", "2"}, "\n") << noCardSet
                                       << false;
    QTest::newRow("CR-only line ends") << "file" << scrambledLines({"1985", "June", "25", "2"}, "\r") << QStringList()
                                       << true;
    QTest::newRow("values outside the lists")
        << "file" << scrambledLines({"1850", "Smarch", "32", "7"}) << noCardSet << false;
    QTest::newRow("a day the month does not have") << "file" << scrambledLines({"1990", "February", "30", "0"})
                                                   << QStringList{"Please Enter Correct Date Or Month!"} << false;
    // The dialog opens a folder instead of choosing it; it is then cancelled.
    QTest::newRow("folder") << "folder" << QByteArray() << QStringList() << false;
    QTest::newRow("deleted between choosing and reading") << "deleted" << june << noCardSet << false;
    QTest::newRow("FIFO") << "fifo" << QByteArray() << noCardSet << false;
    // Only the first few kilobytes are read: the reading at the start is found.
    QTest::newRow("2 GB sparse file") << "sparse" << june << QStringList() << true;
    // The dialog refuses a name that leads nowhere and is then cancelled.
    QTest::newRow("symbolic link loop") << "loop" << QByteArray() << QStringList{DialogFileNotFound} << false;
}

void SavedReadingTest::oddFilesLeaveTheInputWindowWorking()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, messages);
    QFETCH(bool, shown);

#ifdef Q_OS_WIN
    if (kind == "fifo" || kind == "loop")
        QSKIP("Windows has no FIFOs, nor symbolic links without a privilege");
    if (kind == "sparse")
        QSKIP("Windows writes every byte of a file made large");
#endif
    const QString path = m_dir->filePath("x.atr");
    makeOddFile(kind, path, bytes);

    frmMain* input = openInputWindow();
    QVERIFY(input);
    FileDialogAnswers answers;
    const auto deleteIfAsked = [&] {
        if (kind == "deleted")
            QFile::remove(path);
    };
    answers.typeFileName(m_dir->path(), "x.atr", deleteIfAsked);
    const long peakBefore = peakMemoryKiB();
    QTest::mouseClick(child<QPushButton>(input, "cmdOpen"), Qt::LeftButton);
    QCOMPARE_LT(peakMemoryKiB() - peakBefore, 64 * 1024);

    QStringList said;
    for (const SeenMessage& message : answers.messages)
        said << message.text;
    QCOMPARE(said, messages);
    QCOMPARE(readingShown(), shown);
    if (!shown)
        QVERIFY(input->isVisible());
}

QTEST_MAIN(SavedReadingTest)
#include "tst_savedreading.moc"
