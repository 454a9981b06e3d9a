// One copy per user: a second start is refused while the first runs, also
// when it is given a reading file and however long it has run, a copy that was
// killed does not block the next start, not even one killed before it could
// name itself in the lock, and a lock that cannot be written does not keep the
// program from starting.
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include "app/Startup.h"
#include "support/MessageAnswers.h"
#include "support/ReadingDriver.h"
#include "support/ReadingFiles.h"
#include "support/ScratchFolders.h"
#include "support/StaleLock.h"

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void secondCopyIsRefusedAndFirstKeepsRunning_data();
    void secondCopyIsRefusedAndFirstKeepsRunning();
    void killedCopyDoesNotBlockTheNextStart();
    void longRunningCopyKeepsItsLock();
    void lockNamingNoOwner_data();
    void lockNamingNoOwner();
    void lockIsPerUser_data();
    void lockIsPerUser();
    void lockIsReleasedOnExit();
    void unwritableLockStillStarts_data();
    void unwritableLockStillStarts();

private:
    // Starts the real program and waits until it holds its lock.
    bool startFirstCopy(QProcess& process);
};

// Each case starts with the lock free: one an earlier case's killed copy left
// behind would pass for a copy this case started.
void SingleInstanceTest::init()
{
    QVERIFY2(lockComesFree(), StaleLock);
}

bool SingleInstanceTest::startFirstCopy(QProcess& process)
{
    process.setProgram(QStringLiteral(QUILLORA_EXECUTABLE));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForStarted())
        return false;
    // Held once the lock names this copy: the file exists a moment earlier.
    const bool locked = QTest::qWaitFor(
        [&process] {
            qint64 owner = 0;
            return QLockFile(SingleInstance::lockPath()).getLockInfo(&owner, nullptr, nullptr)
                && owner == process.processId();
        },
        20000);
    return locked && process.state() == QProcess::Running;
}

// Makes the file look a minute old, as a lock held that long does.
static bool makeMinuteOld(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
        && file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60), QFileDevice::FileModificationTime);
}

void SingleInstanceTest::secondCopyIsRefusedAndFirstKeepsRunning_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("started plainly") << false;
    // As a file manager starts it for a double click.
    QTest::newRow("started with a reading file") << true;
}

void SingleInstanceTest::secondCopyIsRefusedAndFirstKeepsRunning()
{
    QFETCH(bool, withFile);
    QTemporaryDir scratch;
    const QString readingFile = withFile ? scratch.filePath(QStringLiteral("june.atr")) : QString();
    if (withFile)
        writeBytes(readingFile, scrambledLines({"1985", "June", "25", "2"}));

    QProcess first;
    QVERIFY(startFirstCopy(first));

    ProgramEnds ends;
    SingleInstance second;
    MessageAnswers answers;
    QVERIFY(!StartQuillora(second, readingFile));
    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(answers.messages[0].text, "Application is already running");
    QCOMPARE(answers.messages[0].icon, QMessageBox::Information);
    QCOMPARE(answers.messages[0].title, "Quillora");
    QVERIFY(!FormInstance<frmMain>::ifLoaded());
    QVERIFY(!FormInstance<frmAstroTarotResult>::ifLoaded());

    // The first copy runs on and keeps its lock: the next start is refused too.
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(!SingleInstance().tryLock());
    first.kill();
    first.waitForFinished();
}

void SingleInstanceTest::killedCopyDoesNotBlockTheNextStart()
{
    QProcess first;
    QVERIFY(startFirstCopy(first));
    first.kill(); // SIGKILL: the lock file stays behind
    QVERIFY(first.waitForFinished());
    QVERIFY(QFileInfo::exists(SingleInstance::lockPath()));

    SingleInstance next;
    QVERIFY2(lockComesFree(next), StaleLock);
    QVERIFY(!SingleInstance().tryLock());
}

void SingleInstanceTest::longRunningCopyKeepsItsLock()
{
    QProcess first;
    QVERIFY(startFirstCopy(first));
    if (!makeMinuteOld(SingleInstance::lockPath())) {
        first.kill();
        first.waitForFinished();
#ifdef Q_OS_WIN
        QSKIP("Windows lets no one touch a file a running program holds");
#else
        QFAIL("the lock's time could not be set");
#endif
    }

    QVERIFY(!SingleInstance().tryLock());
    QVERIFY(QFileInfo::exists(SingleInstance::lockPath()));
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

void SingleInstanceTest::lockNamingNoOwner_data()
{
    QTest::addColumn<bool>("minuteOld");
    QTest::addColumn<bool>("taken");
    // It may be a copy that is starting this very moment.
    QTest::newRow("just made") << false << false;
    // A copy killed between making the lock and naming itself in it.
    QTest::newRow("a minute old") << true << true;
}

void SingleInstanceTest::lockNamingNoOwner()
{
    QFETCH(bool, minuteOld);
    QFETCH(bool, taken);
    const QString lockPath = SingleInstance::lockPath();
    writeBytes(lockPath, QByteArray());
    if (minuteOld)
        QVERIFY(makeMinuteOld(lockPath));

    QCOMPARE(SingleInstance().tryLock(), taken);
    QVERIFY(!QFileInfo::exists(lockPath) || QFile::remove(lockPath));
}

namespace {

// The environment by which the program knows its user: Linux names the
// user's runtime folder; Windows the user's name and temporary folder,
// which services may share.
QStringList userVariables()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("USER"), QStringLiteral("USERNAME"), QStringLiteral("TMP"), QStringLiteral("TEMP")};
#else
    return {QStringLiteral("XDG_RUNTIME_DIR")};
#endif
}

// The lock path the program would take for the user $name whose folder
// (runtime or temporary) is $folder.
QString lockPathOf(const QString& name, const QString& folder)
{
    QHash<QString, QByteArray> kept;
    for (const QString& variable : userVariables())
        kept.insert(variable, qgetenv(qPrintable(variable)));
#ifdef Q_OS_WIN
    qunsetenv("USER");
    qputenv("USERNAME", name.toUtf8());
    qputenv("TMP", QDir::toNativeSeparators(folder).toUtf8());
    qputenv("TEMP", QDir::toNativeSeparators(folder).toUtf8());
#else
    Q_UNUSED(name);
    qputenv("XDG_RUNTIME_DIR", folder.toUtf8());
#endif
    const QString path = SingleInstance::lockPath();
    for (auto variable = kept.cbegin(); variable != kept.cend(); ++variable) {
        if (variable.value().isNull())
            qunsetenv(qPrintable(variable.key()));
        else
            qputenv(qPrintable(variable.key()), variable.value());
    }
    return path;
}

} // namespace

void SingleInstanceTest::lockIsPerUser_data()
{
    QTest::addColumn<bool>("sharedFolder");
    QTest::newRow("each user's own folder") << false;
#ifdef Q_OS_WIN
    QTest::newRow("a temporary folder two users share") << true;
#endif
}

// Two users on one machine each get a lock of their own, in their own folder.
void SingleInstanceTest::lockIsPerUser()
{
    QFETCH(bool, sharedFolder);
    QTemporaryDir ada;
    QTemporaryDir grace;
    const QString adaFolder = QDir(ada.path()).canonicalPath();
    const QString graceFolder = sharedFolder ? adaFolder : QDir(grace.path()).canonicalPath();

    const QString adasLock = lockPathOf(QStringLiteral("ada"), adaFolder);
    const QString gracesLock = lockPathOf(QStringLiteral("grace"), graceFolder);

    QVERIFY2(adasLock.startsWith(adaFolder + '/'), qPrintable(adasLock));
    QVERIFY2(gracesLock.startsWith(graceFolder + '/'), qPrintable(gracesLock));
    QVERIFY2(adasLock != gracesLock, qPrintable(adasLock));
}

void SingleInstanceTest::lockIsReleasedOnExit()
{
    {
        SingleInstance one;
        QVERIFY(one.tryLock());
        // Held, not merely let through: a lock that cannot be written at all
        // lets every copy start.
        QVERIFY(QFileInfo::exists(SingleInstance::lockPath()));
        QVERIFY(!SingleInstance().tryLock());
    }
    QVERIFY(!QFileInfo::exists(SingleInstance::lockPath()));
    SingleInstance again;
    QVERIFY(again.tryLock());
}

void SingleInstanceTest::unwritableLockStillStarts_data()
{
    QTest::addColumn<QString>("folderKind");
    QTest::newRow("folder that cannot exist") << "under a file";
    QTest::newRow("read-only folder") << "read-only";
}

void SingleInstanceTest::unwritableLockStillStarts()
{
    QFETCH(QString, folderKind);
    QTemporaryDir scratch;
    const QString folder = folderKind == "under a file" ? impossibleFolder(scratch) : readOnlyFolder(scratch);
    if (folder.isEmpty())
        QSKIP("no folder here is read-only for this user");

    ProgramEnds ends;
    SingleInstance instance(QDir(folder).filePath(QStringLiteral("quillora.lock")));
    MessageAnswers answers(QMessageBox::No);
    QVERIFY(StartQuillora(instance));
    QVERIFY(FormInstance<frmMain>::ifLoaded());
    for (const SeenMessage& message : answers.messages)
        QCOMPARE_NE(message.text, "Application is already running");
    closeAllWindows(ends);
}

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
