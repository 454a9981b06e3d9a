// The print test's service for a program driven from outside (the Windows
// proof under Wine): starts it with its PDF queue as the default printer,
// prints the line "CUPS_SERVER=<socket>" for the printing program's
// environment, and runs until it reads a line on its standard input, or the
// input closes. Then it waits for the jobs taken to finish, copies each
// printed PDF into OUTPUT_FOLDER and ends with status 0 when at least one
// was printed (it waits up to two minutes for the first).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "PrivateCups.h"

namespace {

int fail(const QString& why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return 1;
}

int collectPrinted(PrivateCups& cups, const QString& folder)
{
    // A job may reach the service a moment after the program has printed.
    if (!QTest::qWaitFor([&] { return cups.jobsTaken() > 0 && !cups.hasUnfinishedJobs(); }, 120000))
        return fail("no job was taken, or it did not finish\n" + cups.logs());
    const QStringList printed = cups.printedFiles();
    QDir().mkpath(folder);
    for (const QString& file : printed)
        QFile::copy(file, QDir(folder).filePath(QFileInfo(file).fileName()));
    std::printf("printed %d job(s)\n", int(printed.size()));
    return printed.isEmpty() ? fail("nothing was printed\n" + cups.logs()) : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return fail("usage: quillora_print_service OUTPUT_FOLDER");
    if (const QString why = PrivateCups::unavailable(); !why.isEmpty())
        return fail("no print service here: " + why);
    PrivateCups cups;
    QString failure = cups.start();
    if (failure.isEmpty())
        failure = cups.addPdfQueue(true);
    if (!failure.isEmpty())
        return fail(failure);
    std::printf("CUPS_SERVER=%s\n", qPrintable(cups.socketPath()));
    std::fflush(stdout);

    // Any line is the caller's "done": the end of the input may never come
    // while the programs it started hold it open.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (read <= 0 || std::memchr(buffer, '\n', size_t(read))) {
            input.setEnabled(false);
            app.exit(collectPrinted(cups, app.arguments().at(1)));
        }
    });
    return app.exec();
}
