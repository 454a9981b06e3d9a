// The reading file: its bytes, reading odd files back, and the save and open
// dialogs with their messages.
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "report/ReadingFileDialogs.h"
#include "support/FileDialogAnswers.h"
#include "support/ReadingFiles.h"
#include "support/ScratchFolders.h"

using namespace modHelp;

namespace {

// What a row that differs between the systems expects on this one.
bool onThisSystem([[maybe_unused]] bool onLinux, [[maybe_unused]] bool onWindows)
{
#ifdef Q_OS_WIN
    return onWindows;
#else
    return onLinux;
#endif
}

// 5 March 1990 with both card sets.
const QByteArray MarchFile("BJJA\r\n^r\x83ty\r\nF\r\nC\r\n");

const modAstroTarot::Reading MarchReading
    = modAstroTarot::ComposeReading({1990, "March", 5, modAstroTarot::MajorAndMinor});
const SavedReading March = SavedReadingOf(MarchReading.input);

} // namespace

Q_DECLARE_METATYPE(modHelp::SavedReading)
Q_DECLARE_METATYPE(modHelp::SaveType)

namespace QTest {
template<>
char* toString(const SavedReading& reading)
{
    return qstrdup(QStringLiteral("{\"%1\", \"%2\", \"%3\", \"%4\"}")
                       .arg(reading.year, reading.month, reading.day, reading.cardSet)
                       .toLatin1()
                       .constData());
}
} // namespace QTest

class ReadingFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void writesTheFileByteForByte();
    void readsWhatItWrote_data();
    void readsWhatItWrote();
    void readsOddFiles_data();
    void readsOddFiles();
    void readsOnlyWhatIsSafeToRead_data();
    void readsOnlyWhatIsSafeToRead();

    void savesUnderTheTypedName_data();
    void savesUnderTheTypedName();
    void cancellingTheSaveWritesNothing();
    void replacingAFileAsksFirst_data();
    void replacingAFileAsksFirst();
    void failedSaveSaysSoAndKeepsTheOldFile_data();
    void failedSaveSaysSoAndKeepsTheOldFile();
#ifdef Q_OS_WIN
    void fileWindowsWillNotReplaceIsKept_data();
    void fileWindowsWillNotReplaceIsKept();
#endif

    void opensTheChosenFile();
    void cancellingTheOpenGivesNothing();
    void opensByTheNameEnding_data();
    void opensByTheNameEnding();
    void readingFileNames_data();
    void readingFileNames();

private:
    QString path(const QString& name) const
    {
        return m_dir->filePath(name);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void ReadingFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void ReadingFileTest::writesTheFileByteForByte()
{
    QCOMPARE(WriteReadingFile(path("march.atr"), March), std::nullopt);
    QCOMPARE(contents(path("march.atr")), MarchFile);
    QCOMPARE(MarchFile.size(), 19);
}

void ReadingFileTest::readsWhatItWrote_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("cardSet");

    QTest::newRow("both sets") << 1990 << "March" << 5 << 2;
    QTest::newRow("major only, year's end") << 2024 << "December" << 31 << 0;
    QTest::newRow("minor only, year's start") << 1900 << "January" << 1 << 1;
    QTest::newRow("longest month name") << 1969 << "September" << 23 << 2;
}

void ReadingFileTest::readsWhatItWrote()
{
    QFETCH(int, year);
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(int, cardSet);

    const SavedReading reading
        = SavedReadingOf({std::int16_t(year), month.toStdString(), std::int16_t(day), std::int16_t(cardSet)});
    QCOMPARE(WriteReadingFile(path("r.atr"), reading), std::nullopt);
    const SavedReading expected{QString::number(year), month, QString::number(day), QString::number(cardSet)};
    QCOMPARE(ReadReadingFile(path("r.atr")), expected);
}

void ReadingFileTest::readsOddFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SavedReading>("expected");

    const QByteArray crlf("\r\n");
    QTest::newRow("empty") << QByteArray() << SavedReading{};
    QTest::newRow("one line") << scrambledLines({"1990"}, crlf) << SavedReading{"1990", "", "", ""};
    QTest::newRow("last line without its CR LF") << MarchFile.chopped(2) << SavedReading{"1990", "March", "5", "2"};
    QTest::newRow("five lines: the fifth is not read")
        << scrambledLines({"1990", "March", "5", "2", "7"}, crlf) << SavedReading{"1990", "March", "5", "2"};
    QTest::newRow("CR-only line ends") << scrambledLines({"1990", "March", "5", "2"}, "\r")
                                       << SavedReading{"1990", "March", "5", "2"};
    QTest::newRow("empty lines keep their place")
        << scrambledLines({"", "March", "", "2"}, crlf) << SavedReading{"", "March", "", "2"};
    // Only CR ends a line; the LFs unscramble to nothing.
    QTest::newRow("LF-only line ends: one line")
        << scrambledLines({"1990", "March", "5", "2"}, "\n") << SavedReading{"1990March52", "", "", ""};
    QTest::newRow("out-of-range values") << scrambledLines({"0", "Smarch", "99", "7"}, crlf)
                                         << SavedReading{"0", "Smarch", "99", "7"};
    QTest::newRow("NUL bytes") << QByteArray("\0\0\0\r\n\0BJJA\r\n", 12) << SavedReading{"", "1990", "", ""};
    QTest::newRow("garbage bytes") << QByteArray("\xff\xfe\x01\x7f\r\n\x10\xe9", 8)
                                   << SavedReading{QString::fromLatin1("\xee\xedn"), QString::fromLatin1("\xd8"), "",
                                                   ""};
}

void ReadingFileTest::readsOddFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SavedReading, expected);

    writeBytes(path("odd.atr"), bytes);
    QCOMPARE(ReadReadingFile(path("odd.atr")), expected);
}

void ReadingFileTest::readsOnlyWhatIsSafeToRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("10 MB line: only the start is read") << "huge";
}

void ReadingFileTest::readsOnlyWhatIsSafeToRead()
{
    QFETCH(QString, kind);

    const QString file = path("x.atr");
    SavedReading expected;
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(file));
    } else if (kind == "fifo") {
#ifdef Q_OS_UNIX
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
#else
        QSKIP("Windows has no FIFOs");
#endif
    } else if (kind == "huge") {
        writeBytes(file, QByteArray(10 * 1024 * 1024, 'A') + "\r\n" + MarchFile);
        expected.year = QString(4096, '0');
    }
    QCOMPARE(ReadReadingFile(file), expected);
}

void ReadingFileTest::savesUnderTheTypedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    QTest::newRow("no extension: .atr is added") << "reading"
                                                 << "reading.atr";
    QTest::newRow(".atr") << "reading.atr"
                          << "reading.atr";
    QTest::newRow("another extension is kept") << "reading.txt"
                                               << "reading.txt";
}

void ReadingFileTest::savesUnderTheTypedName()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    FileDialogAnswers answers;
    answers.typeFileName(m_dir->path(), typed);
    SaveReadingAs(nullptr, MarchReading);

    QCOMPARE(contents(path(saved)), MarchFile);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{saved});
    QVERIFY(answers.messages.isEmpty());
    QCOMPARE(answers.fileDialogs.size(), 1);
    const SeenFileDialog& dialog = answers.fileDialogs.first();
    QCOMPARE(dialog.title, "Quillora");
    // The reading file comes first and is chosen; the PDF is offered after it.
    QCOMPARE(dialog.nameFilters, (QStringList{"Rich Text Format (*.atr)", "PDF document (*.pdf)"}));
    QCOMPARE(dialog.selectedType, "Rich Text Format (*.atr)");
    QCOMPARE(dialog.acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(dialog.defaultSuffix, "atr");
    QCOMPARE(dialog.typedName, "");
}

void ReadingFileTest::cancellingTheSaveWritesNothing()
{
    FileDialogAnswers answers;
    SaveReadingAs(nullptr, MarchReading);

    QCOMPARE(answers.fileDialogs.size(), 1);
    // Writing anyway would fail on the empty name and say so.
    QVERIFY(answers.messages.isEmpty());
}

void ReadingFileTest::replacingAFileAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QByteArray>("left");

    QTest::newRow("replace") << QMessageBox::Yes << MarchFile;
    QTest::newRow("keep") << QMessageBox::No << QByteArray("old");
}

void ReadingFileTest::replacingAFileAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QByteArray, left);

    writeBytes(path("old.atr"), "old");
    FileDialogAnswers answers(answer);
    answers.typeFileName(m_dir->path(), "old.atr");
    SaveReadingAs(nullptr, MarchReading);

    QCOMPARE(answers.messages.size(), 1);
    QVERIFY(answers.messages.first().text.contains("old.atr"));
    QCOMPARE(contents(path("old.atr")), left);
}

void ReadingFileTest::failedSaveSaysSoAndKeepsTheOldFile_data()
{
    QTest::addColumn<SaveType>("type");
    QTest::addColumn<QString>("old");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("diskFull");

    // Permissions do not stop root; a folder that is a file stops everyone.
    for (const SaveType type : {SaveType::ReadingFile, SaveType::Pdf}) {
        const QString old = type == SaveType::Pdf ? "old.pdf" : "old.atr";
        const char* const typeName = type == SaveType::Pdf ? "PDF" : "reading file";
        QTest::addRow("%s, folder is a file", typeName) << type << old << false << old + "/reading" << false;
        QTest::addRow("%s, disk full while writing", typeName) << type << old << false << old << true;
        QTest::addRow("%s, read-only folder", typeName) << type << old << true << "reading" << false;
    }
}

void ReadingFileTest::failedSaveSaysSoAndKeepsTheOldFile()
{
    QFETCH(SaveType, type);
    QFETCH(QString, old);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, target);
    QFETCH(bool, diskFull);

#ifndef Q_OS_UNIX
    if (diskFull)
        QSKIP("only Unix limits the size of the files a process writes, which fills its disk here");
#endif
#ifdef Q_OS_WIN
    if (readOnlyFolder)
        QSKIP("Qt's own dialog refuses a write-protected folder on Windows before the program tries it");
#endif
    writeBytes(path(old), "old");
    const QString folder = readOnlyFolder ? ::readOnlyFolder(*m_dir) : m_dir->path();
    if (folder.isEmpty())
        QSKIP("no folder here is read-only for this user");
    const auto entries
        = [&folder] { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); };
    const QStringList before = entries();
    FileDialogAnswers answers(QMessageBox::Yes); // replace the old file
    answers.typeFileName(folder, target);
    {
#ifdef Q_OS_UNIX
        std::optional<FileSizeLimit> limit;
        if (diskFull)
            limit.emplace(5);
#endif
        SaveReadingAs(nullptr, MarchReading, type);
    }

    QCOMPARE(answers.messages.size(), diskFull ? 2 : 1);
    const SeenMessage& said = answers.messages.last();
    QCOMPARE(said.icon, QMessageBox::Critical);
    QCOMPARE(said.title, "Quillora");
    QCOMPARE(said.text, "The reading could not be saved.");
    // The system's reason comes with it.
    QVERIFY2(!said.reason.isEmpty(), "no reason given");
    QCOMPARE(contents(path(old)), QByteArray("old"));
    QCOMPARE(entries(), before);
}

#ifdef Q_OS_WIN
void ReadingFileTest::fileWindowsWillNotReplaceIsKept_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only file") << true;
    QTest::newRow("file another program holds open") << false;
}

// Windows refuses to replace a read-only file, or one that another program
// holds open without letting it be deleted: the save says why and the old
// file stays as it was.
void ReadingFileTest::fileWindowsWillNotReplaceIsKept()
{
    QFETCH(bool, readOnly);

    const QString old = path("old.atr");
    writeBytes(old, "old");
    QFile holder(old);
    if (readOnly)
        QVERIFY(QFile::setPermissions(old, QFileDevice::ReadOwner));
    else
        QVERIFY(holder.open(QIODevice::ReadOnly));
    FileDialogAnswers answers(QMessageBox::Yes); // replace old.atr
    answers.typeFileName(m_dir->path(), "old.atr");
    SaveReadingAs(nullptr, MarchReading, SaveType::ReadingFile);
    holder.close();
    QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QCOMPARE(answers.messages.size(), 2);
    const SeenMessage& said = answers.messages.last();
    QCOMPARE(said.icon, QMessageBox::Critical);
    QCOMPARE(said.text, "The reading could not be saved.");
    QVERIFY2(!said.reason.isEmpty(), "no reason given");
    QCOMPARE(contents(old), QByteArray("old"));
}
#endif

void ReadingFileTest::opensTheChosenFile()
{
    writeBytes(path("march.atr"), MarchFile);
    FileDialogAnswers answers;
    answers.typeFileName(m_dir->path(), "march.atr");

    const std::optional<SavedReading> reading = AskForSavedReading(nullptr);
    QVERIFY(reading);
    QCOMPARE(*reading, (SavedReading{"1990", "March", "5", "2"}));
    QVERIFY(answers.messages.isEmpty());
    QCOMPARE(answers.fileDialogs.size(), 1);
    const SeenFileDialog& dialog = answers.fileDialogs.first();
    QCOMPARE(dialog.title, "Select the source file");
    QCOMPARE(dialog.nameFilters, QStringList{"Astrology Tarot (*.atr)"});
    QCOMPARE(dialog.fileMode, QFileDialog::ExistingFile);
    QCOMPARE(dialog.acceptMode, QFileDialog::AcceptOpen);
}

void ReadingFileTest::cancellingTheOpenGivesNothing()
{
    FileDialogAnswers answers;
    QVERIFY(!AskForSavedReading(nullptr));
    QCOMPARE(answers.fileDialogs.size(), 1);
    QVERIFY(answers.messages.isEmpty());
}

// Open reads a file by the ending of its name, the rule below: Linux takes
// only ".atr", Windows any case of it, as its *.atr filter lists them all.
void ReadingFileTest::opensByTheNameEnding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onLinux");
    QTest::addColumn<bool>("onWindows");
    QTest::newRow("capitals") << "JUNE.ATR" << false << true;
    QTest::newRow("mixed case") << "June.Atr" << false << true;
    QTest::newRow("other extension") << "x.txt" << false << false;
}

void ReadingFileTest::opensByTheNameEnding()
{
    QFETCH(QString, name);
    QFETCH(bool, onLinux);
    QFETCH(bool, onWindows);
    const bool opens = onThisSystem(onLinux, onWindows);

    writeBytes(path(name), MarchFile);
    FileDialogAnswers answers;
    answers.typeFileName(m_dir->path(), name);

    const std::optional<SavedReading> read = AskForSavedReading(nullptr);
    if (opens) {
        QCOMPARE(read, std::optional<SavedReading>(March));
        QVERIFY(answers.messages.isEmpty());
        return;
    }
    QVERIFY(!read);
    QCOMPARE(answers.messages.size(), 1);
    const SeenMessage& said = answers.messages.first();
    QCOMPARE(said.icon, QMessageBox::Critical);
    QCOMPARE(said.title, "Quillora");
    QCOMPARE(said.text, "Please Check The File.");
}

// The one rule for a reading file's name, which Open, a drop and the command
// line follow: Open's own, the last three letters; in any case on Windows,
// whose file types match names so.
void ReadingFileTest::readingFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onLinux");
    QTest::addColumn<bool>("onWindows");
    QTest::newRow("june.atr") << "june.atr" << true << true;
    QTest::newRow("capitals") << "JUNE.ATR" << false << true;
    QTest::newRow("mixed case") << "June.Atr" << false << true;
    QTest::newRow("a folder's capitals only") << "C:/Readings/june.atr" << true << true;
    QTest::newRow("no dot: Open's rule is the letters") << "juneatr" << true << true;
    QTest::newRow("a PDF") << "june.pdf" << false << false;
    QTest::newRow("atr not at the end") << "june.atr.pdf" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void ReadingFileTest::readingFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, onLinux);
    QFETCH(bool, onWindows);
    QCOMPARE(HasReadingFileName(name), onThisSystem(onLinux, onWindows));
}

QTEST_MAIN(ReadingFileTest)
#include "tst_readingfile.moc"
