#include "PrivateCups.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QString kQueue = QStringLiteral("Quillora-PDF");
const QString kBackendSettings = QStringLiteral("/etc/cups/cups-pdf.conf");

// cupsd and lpadmin live in sbin, which the PATH may lack.
QString program(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : found;
}

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

QString lastLines(const QString& path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    return "== " + path + "\n" + lines.mid(qMax(0, int(lines.size()) - count)).join('\n') + "\n";
}

} // namespace

PrivateCups::PrivateCups()
    // Under the temporary folder, not the build tree: the socket's path must
    // stay short (at most 107 bytes), and the filters, which run as user lp,
    // must reach the spool and the queue's PPD through every parent folder.
    : m_root(QDir::tempPath() + QStringLiteral("/quillora-cups-XXXXXX"))
{
    QFile::setPermissions(m_root.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                              | QFile::ReadOther | QFile::ExeOther);
    for (const char* folder : {"conf/ppd", "spool/tmp", "cache", "state", "log", "printed", "cups-pdf-spool"})
        QDir(m_root.path()).mkpath(QString::fromLatin1(folder));
    writeConfiguration();
}

QString PrivateCups::unavailable()
{
    if (::geteuid() != 0)
        return "the PDF backend runs only for root";
    for (const char* tool : {"cupsd", "lpadmin", "lpstat", "unshare"}) {
        if (program(tool).isEmpty())
            return QStringLiteral("%1 is missing (package cups)").arg(tool);
    }
    if (!QFile::exists(kBackendSettings))
        return "the PDF backend is missing (package printer-driver-cups-pdf)";
    return {};
}

PrivateCups::~PrivateCups()
{
    stop();
}

QString PrivateCups::path(const QString& name) const
{
    return m_root.filePath(name);
}

QString PrivateCups::socketPath() const
{
    return path(QStringLiteral("cups.sock"));
}

void PrivateCups::writeConfiguration() const
{
    // Only the socket: no network port another service may be using. A job
    // that fails is dropped rather than stopping the queue, so a test waiting
    // for it sees the failure at once.
    writeFile(path("conf/cupsd.conf"),
              QStringLiteral("Listen %1\n"
                             "LogLevel info\n"
                             "Browsing No\n"
                             "BrowseLocalProtocols none\n"
                             "DefaultShared No\n"
                             "WebInterface No\n"
                             "ErrorPolicy abort-job\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                             "  </Limit>\n</Policy>\n")
                  .arg(socketPath()));
    // Printcap too: its default lies in the machine's /run/cups.
    writeFile(path("conf/cups-files.conf"),
              QStringLiteral("ServerRoot %1/conf\n"
                             "RequestRoot %1/spool\n"
                             "TempDir %1/spool/tmp\n"
                             "CacheDir %1/cache\n"
                             "StateDir %1/state\n"
                             "ErrorLog %1/log/error_log\n"
                             "AccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\n"
                             "Printcap %1/printcap\n")
                  .arg(m_root.path()));
    // The PDF backend reads its settings only from /etc/cups/cups-pdf.conf and
    // would write each job to the printing user's $HOME/PDF as listed in
    // /etc/passwd (/root/PDF in CI), shared with every other run; start() lays
    // this file over the machine's one for this service alone.
    writeFile(path("cups-pdf.conf"),
              QStringLiteral("Out %1/printed\n"
                             "AnonDirName %1/printed\n"
                             "Spool %1/cups-pdf-spool\n"
                             "Log %1/log\n"
                             "LogType 3\n")
                  .arg(m_root.path()));
}

QString PrivateCups::start()
{
    if (m_daemon.state() != QProcess::NotRunning)
        return {};
    // A private mount namespace shows the backend our settings file; the
    // namespace, and with it the overlay, ends with the service.
    m_daemon.setProgram(program("unshare"));
    m_daemon.setArguments({"--mount", "--propagation", "private", "--", "sh", "-c",
                           R"(mount --bind "$1" "$2" && exec "$3" -f -c "$4" -s "$5")", "sh", path("cups-pdf.conf"),
                           kBackendSettings, program("cupsd"), path("conf/cupsd.conf"), path("conf/cups-files.conf")});
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    // Should the test die before stopping the service, the service goes too.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_daemon.start();
    if (!m_daemon.waitForStarted())
        return "unshare did not start: " + m_daemon.errorString();
    const bool answering
        = QTest::qWaitFor([this] { return m_daemon.state() == QProcess::NotRunning || isAnswering(); }, 20000);
    if (m_daemon.state() == QProcess::NotRunning)
        return "the print service ended at once: " + QString::fromLocal8Bit(m_daemon.readAll()) + logs();
    if (!answering)
        return "the print service does not answer\n" + logs();
    return {};
}

void PrivateCups::stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(10000)) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

bool PrivateCups::isAnswering() const
{
    // lpstat -r succeeds either way; only its words tell.
    QString state;
    return client("lpstat", {"-r"}, &state).isEmpty() && state.trimmed() == "scheduler is running";
}

QString PrivateCups::addPdfQueue(bool asDefault)
{
    // cups-pdf takes only PostScript and makes the PDF from it with
    // Ghostscript, so the renderer that turns the job's PDF into PostScript
    // decides whether the words can be read back. With Ghostscript's own (the
    // default) or poppler's, pdftotext gets a wrong character for every glyph;
    // with cairo's it gets every word exactly, except that the "fi" and "fl"
    // ligatures come out as control characters. OCR of the default output
    // took 25 s for the three pages at 150 dpi and misread 6 of the 25
    // footers, 44 s at 300 dpi and still joined words; a raw queue hands
    // cups-pdf the PDF itself, which it turns into a blank page.
    QString failure = client("lpadmin",
                             {"-p", kQueue, "-v", "cups-pdf:/", "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd", "-o",
                              "pdftops-renderer-default=pdftocairo", "-E"});
    if (failure.isEmpty() && asDefault)
        failure = client("lpadmin", {"-d", kQueue});
    return failure;
}

QString PrivateCups::removeQueues()
{
    QString queues;
    if (QString failure = client("lpstat", {"-e"}, &queues); !failure.isEmpty())
        return failure;
    for (const QString& queue : queues.split('\n', Qt::SkipEmptyParts)) {
        if (QString failure = client("lpadmin", {"-x", queue}); !failure.isEmpty())
            return failure;
    }
    return {};
}

int PrivateCups::jobsTaken() const
{
    QString jobs;
    if (m_daemon.state() == QProcess::NotRunning || !client("lpstat", {"-W", "all", "-o"}, &jobs).isEmpty())
        return 0;
    return int(jobs.split('\n', Qt::SkipEmptyParts).size());
}

bool PrivateCups::hasUnfinishedJobs() const
{
    QString jobs;
    return !client("lpstat", {"-o"}, &jobs).isEmpty() || !jobs.trimmed().isEmpty();
}

QStringList PrivateCups::printedFiles() const
{
    QStringList files;
    const QDir printed(path("printed"));
    for (const QString& name : printed.entryList(QDir::Files))
        files.append(printed.filePath(name));
    return files;
}

void PrivateCups::discardPrintedFiles()
{
    for (const QString& file : printedFiles())
        QFile::remove(file);
}

QString PrivateCups::logs() const
{
    QString text = lastLines(path("log/error_log"), 40);
    for (const QString& name : QDir(path("log")).entryList({"cups-pdf*"}, QDir::Files))
        text += lastLines(path("log/" + name), 20);
    return text;
}

QString PrivateCups::client(const QString& program, const QStringList& arguments, QString* output) const
{
    QProcess process;
    process.start(::program(program), QStringList{"-h", socketPath()} + arguments);
    const bool finished = process.waitForFinished(30000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    return QStringLiteral("%1 %2: %3%4")
        .arg(program, arguments.join(' '), process.errorString(),
             QString::fromLocal8Bit(process.readAllStandardError()));
}
