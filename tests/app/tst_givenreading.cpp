// A reading file given from outside the program: named on its command line
// at start, or dropped on the input window. Either opens as Open opens a
// chosen file, after the update reminder; a file that cannot be read is named
// with the system's reason over the input window, which stays open.
#include <QMimeData>
#include <QSettings>
#include <QtTest>

#include "app/Startup.h"
#include "support/FileDialogAnswers.h"
#include "support/ReadingDriver.h"
#include "support/ReadingFiles.h"
#include "support/StaleLock.h"
#include "support/Unprivileged.h"

namespace {

const QString Reminder
    = QStringLiteral("There maybe an update to this software available\nDo you want to check for an update?");
// %1 stands for the file's path.
const QString CannotOpen = QStringLiteral("The reading file \"%1\" could not be opened.");

// Makes the file `name` in `folder` as `kind` says: a saved reading, bytes
// that are none, a folder, a reading no one may read, or nothing at all.
void makeFile(const QDir& folder, const QString& name, const QString& kind)
{
    const QString path = folder.filePath(name);
    if (kind == "reading" || kind == "unreadable")
        writeBytes(path, scrambledLines({"1985", "June", "25", "2"}));
    else if (kind == "scrambled")
        writeBytes(path, QByteArray("\xff\x01\x80\r\n\x93\xfe\r"));
    else if (kind == "folder")
        QVERIFY(folder.mkdir(name));
    // Windows has no such permissions: the test then skips the case; root
    // reads the file anyway, and runs the case again as an unprivileged user.
    if (kind == "unreadable")
        QFile::setPermissions(path, {});
}

// The system's own words for a file that is not there.
QString missingFileReason()
{
    QFile missing(QDir::temp().filePath(QStringLiteral("quillora-no-such-file")));
    missing.open(QIODevice::ReadOnly);
    return missing.errorString();
}

QStringList textsOf(const QList<SeenMessage>& messages)
{
    QStringList texts;
    for (const SeenMessage& message : messages)
        texts << message.text;
    return texts;
}

// Cancer, both card sets: the reading the saved file holds.
void verifyJuneReadingShown()
{
    QTRY_VERIFY(readingShown());
    const modAstroTarot::Reading& reading = FormInstance<frmAstroTarotResult>::ifLoaded()->reading();
    QCOMPARE(reading.SunSign, "Cancer");
    QCOMPARE(reading.input.BirthYear, 1985);
    QCOMPARE(reading.input.CardSetChoice, 2);
}

} // namespace

class GivenReadingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileAtStart_data();
    void fileAtStart();
    void drop_data();
    void drop();

private:
    ProgramEnds m_ends;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void GivenReadingTest::initTestCase()
{
    Look::installLook();
}

void GivenReadingTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The update reminder is due, so every start shows it first.
    QSettings().setValue(QStringLiteral("LastReminderDate"), QDate::currentDate().addDays(-30).toString(Qt::ISODate));
}

void GivenReadingTest::cleanup()
{
    QCOMPARE(m_ends.count, 0);
    closeAllWindows(m_ends);
}

void GivenReadingTest::fileAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");    // see makeFile()
    QTest::addColumn<QString>("message"); // after the reminder; empty when the reading is shown
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("nameBox"); // the input window's name after the message

    QTest::newRow("a saved reading") << "june.atr"
                                     << "reading"
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("spaces and accents in the name") << "Zoë's June 1985.atr"
                                                    << "reading"
                                                    << ""
                                                    << ""
                                                    << "";
    QTest::newRow("scrambled contents") << "june.atr"
                                        << "scrambled"
                                        << "Please Select Tarot Card"
                                        << ""
                                        << "pseudo";
    QTest::newRow("a name not ending in atr") << "june.txt"
                                              << "reading"
                                              << "Please Check The File."
                                              << ""
                                              << "";
    QTest::newRow("a missing file") << "gone.atr"
                                    << "none" << CannotOpen << missingFileReason() << "";
    QTest::newRow("a folder") << "folder.atr"
                              << "folder" << CannotOpen << "It is not a file."
                              << "";
    QTest::newRow("an unreadable file") << "locked.atr"
                                        << "unreadable" << CannotOpen << "Permission denied"
                                        << "";
}

void GivenReadingTest::fileAtStart()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    QFETCH(QString, nameBox);
    makeFile(m_dir->path(), name, kind);
    const QString path = m_dir->filePath(name);
    if (kind == "unreadable" && QFile(path).open(QIODevice::ReadOnly)) {
        rerunCurrentRowUnprivileged(); // this user reads files whatever their permissions
        return;
    }

    FileDialogAnswers answers(QMessageBox::No); // to the reminder
    QVERIFY2(lockComesFree(), StaleLock);
    SingleInstance instance;
    QVERIFY(StartQuillora(instance, path));

    if (message.isEmpty()) {
        QCOMPARE(textsOf(answers.messages), QStringList{Reminder});
        verifyJuneReadingShown();
        return;
    }
    QCOMPARE(textsOf(answers.messages),
             QStringList({Reminder, QString(message).replace("%1", QDir::toNativeSeparators(path))}));
    frmMain* input = FormInstance<frmMain>::ifLoaded();
    QVERIFY(input && input->isVisible());
    QCOMPARE(answers.messages.last().over, input);
    QCOMPARE(answers.messages.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.messages.last().reason, reason);
    QCOMPARE(child<QLineEdit>(input, "txtName")->text(), nameBox);
    QVERIFY(!readingShown());
}

void GivenReadingTest::drop_data()
{
    QTest::addColumn<QStringList>("carried"); // files made in the scratch folder, or web addresses
    QTest::addColumn<bool>("asText");         // the paths as plain text instead of file addresses
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("message"); // empty when the reading is shown

    QTest::newRow("one reading file") << QStringList{"june.atr"} << false << true << "";
    QTest::newRow("one reading file, gone by the drop") << QStringList{"gone.atr"} << false << true << CannotOpen;
    QTest::newRow("two reading files") << QStringList{"june.atr", "june2.atr"} << false << false << "";
    QTest::newRow("another kind of file") << QStringList{"june.txt"} << false << false << "";
#ifdef Q_OS_WIN
    // Windows' own file types match a name in any case.
    QTest::newRow("a capital extension") << QStringList{"JUNE.ATR"} << false << true << "";
#else
    QTest::newRow("a capital extension") << QStringList{"JUNE.ATR"} << false << false << "";
#endif
    QTest::newRow("a web address") << QStringList{"https://www.example.com/june.atr"} << false << false << "";
    QTest::newRow("a path as text") << QStringList{"june.atr"} << true << false << "";
}

void GivenReadingTest::drop()
{
    QFETCH(QStringList, carried);
    QFETCH(bool, asText);
    QFETCH(bool, taken);
    QFETCH(QString, message);
    QList<QUrl> urls;
    for (const QString& name : carried) {
        if (name.startsWith("https:")) {
            urls << QUrl(name);
            continue;
        }
        if (name != "gone.atr")
            makeFile(m_dir->path(), name, "reading");
        urls << QUrl::fromLocalFile(m_dir->filePath(name));
    }
    QMimeData data;
    if (asText)
        data.setText(urls.first().toLocalFile());
    else
        data.setUrls(urls);

    frmMain* input = openInputWindow();
    QVERIFY(input);
    FileDialogAnswers answers;
    // As the desktop delivers it: to the window, at a place of no control
    // that takes drops of its own.
    auto* open = child<QPushButton>(input, "cmdOpen");
    const QPoint at = open->mapTo(input, open->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input->windowHandle(), &enter);
    // Refused, the desktop shows the forbidden cursor and drops nothing.
    QCOMPARE(enter.isAccepted(), taken);
    if (!taken) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(input->windowHandle(), &leave);
        QVERIFY(answers.messages.isEmpty());
        QVERIFY(input->isVisible());
        return;
    }
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input->windowHandle(), &drop);
    QVERIFY(drop.isAccepted());

    if (message.isEmpty()) {
        verifyJuneReadingShown();
        QVERIFY(answers.messages.isEmpty());
        return;
    }
    QTRY_COMPARE(
        textsOf(answers.messages),
        QStringList{QString(message).replace("%1", QDir::toNativeSeparators(m_dir->filePath(carried.first())))});
    QCOMPARE(answers.messages.first().over, input);
    QVERIFY(input->isVisible());
}

QTEST_MAIN(GivenReadingTest)
#include "tst_givenreading.moc"
