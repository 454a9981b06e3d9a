// A test row run again by an unprivileged user, for the faults that only such
// a user meets: root reads a file whatever its permissions, so a suite run as
// root would never see "Permission denied".
#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Runs the current row of the current test function in a copy of this test
// program as the user "nobody", with a home, settings and runtime folder of
// its own, and passes when the row passes there. Skips where there is no
// such user to become. The caller returns right after it.
inline void rerunCurrentRowUnprivileged()
{
#ifdef Q_OS_UNIX
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0)
        QSKIP("no unprivileged user to run the case as");
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    for (const QString& folder : {home.path(), runtime})
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), uid, gid), 0);
    // A copy the user may run, wherever the build lies (a home only root enters).
    const QString program = home.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Groups first: after setuid the process may no longer change them.
    child.setChildProcessModifier([uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
    });
    const QString row = QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                                    QLatin1String(QTest::currentDataTag()));
    child.start(program, {row});
    QVERIFY2(child.waitForFinished(120000), "the unprivileged run did not end");
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // A row the child skipped would prove nothing.
    const QByteArray passed = QByteArray("::") + QTest::currentTestFunction() + '(' + QTest::currentDataTag() + ')';
    QVERIFY2(output.contains(passed) && !output.contains("SKIP   : "), output.constData());
#else
    QSKIP("no unprivileged user to run the case as on this system");
#endif
}
