// Quillora keeps one setting, the date of the last update reminder. Whatever
// state its settings are in, the program starts, asks nothing unexpected and
// gives a reading.
#include <QMessageBox>
#include <QSettings>
#include <QtTest>

#include "app/Startup.h"
#include "support/MessageAnswers.h"
#include "support/ReadingDriver.h"
#include "support/ScratchFolders.h"

// Each test points the user-scope native settings path at a scratch folder before the program
// starts, so no test reads or writes the person's own settings.
class StartupFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithBrokenSettings_data();
    void startsWithBrokenSettings();
    void missingSettingsFolderIsCreated();
};

namespace {

// The settings file below a base folder, as QSettings names it.
QString settingsFile(const QString& base)
{
    return QDir(base).filePath(QStringLiteral("Quillora/Quillora.conf"));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The parent folders are made first because QFile::open does not create folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed check here returns from this helper only; the test is already marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Starts the program as main() does and gets a reading from its input window.
void startAndGetAReading(MessageAnswers& answers)
{
    SingleInstance instance;
    // Startup must report success before any window is looked for.
    QVERIFY(StartQuillora(instance));
    frmMain* input = FormInstance<frmMain>::ifLoaded();
    QVERIFY(input);
    enterReading(input, QStringLiteral("Ada"), QStringLiteral("March"), 5, 1990, 2);
    clickCalculate(input);
    // The result window being loaded is how the test knows a reading was given.
    QVERIFY(FormInstance<frmAstroTarotResult>::ifLoaded());
    // No message box may have appeared during startup or the reading.
    QVERIFY(answers.messages.isEmpty());
}

} // namespace

void StartupFaultsTest::startsWithBrokenSettings_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("garbage in the settings file") << "garbage";
    QTest::newRow("settings file is a folder") << "folder";
    QTest::newRow("settings folder cannot be created") << "impossible";
    QTest::newRow("read-only settings folder") << "read-only";
}

void StartupFaultsTest::startsWithBrokenSettings()
{
    QFETCH(QString, fault);
    // The temporary folder is removed when the test ends, so each row starts from an empty scratch
    // folder.
    QTemporaryDir scratch;
    QString base = scratch.path();
    if (fault == "garbage") {
        // The explicit length of 32 keeps the embedded zero byte, which a plain C-string
        // constructor would stop at; 50 repetitions give 1600 bytes.
        writeFile(settingsFile(base), QByteArray("[General\0\xff\xfe=\n\x01LastReminderDate=\"\\x", 32).repeated(50));
    } else if (fault == "folder") {
        // Making a folder at the settings file's own path leaves no room for the file.
        QVERIFY(QDir().mkpath(settingsFile(base)));
    } else if (fault == "impossible") {
        base = impossibleFolder(scratch);
    } else {
        base = readOnlyFolder(scratch);
        // An empty path means no such folder can be had, so the row is skipped rather than failed.
        if (base.isEmpty())
            QSKIP("no folder here is read-only for this user");
    }
    // setPath only affects QSettings objects created afterwards, so it must come before the
    // program starts.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, base);

    ProgramEnds ends;
    MessageAnswers answers;
    startAndGetAReading(answers);
    closeAllWindows(ends);
}

void StartupFaultsTest::missingSettingsFolderIsCreated()
{
    QTemporaryDir scratch;
    // Three levels below the scratch folder, none of them existing yet.
    const QString base = scratch.filePath(QStringLiteral("not/yet/there"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, base);

    ProgramEnds ends;
    MessageAnswers answers;
    startAndGetAReading(answers);
    closeAllWindows(ends);

    // The file is read directly at the path settingsFile builds, so the check proves the file was
    // written there and not merely held in memory.
    QSettings stored(settingsFile(base), QSettings::IniFormat);
    // For a run on 1 March 2024 the stored value must read "2024-03-01".
    QCOMPARE(stored.value(QStringLiteral("LastReminderDate")).toString(), QDate::currentDate().toString(Qt::ISODate));
}

QTEST_MAIN(StartupFaultsTest)
#include "tst_startupfaults.moc"
