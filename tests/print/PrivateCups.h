// A print service of the test's own: a cupsd with its own configuration,
// spool, logs and socket, and PDF queues whose files land in its own folder.
// The machine's print service and its configuration are never touched, and
// test runs in parallel never meet.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class PrivateCups {
public:
    // Why this machine cannot run such a service, or nothing.
    static QString unavailable();

    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Where the service listens; the same for the fixture's whole life, as
    // the CUPS client library reads CUPS_SERVER only once per process.
    QString socketPath() const;

    // Each returns why it failed, or nothing.
    QString start();
    QString addPdfQueue(bool asDefault);
    QString removeQueues();
    void stop();

    // Jobs the service has taken, finished or not; 0 when it is not running.
    int jobsTaken() const;
    bool hasUnfinishedJobs() const;
    QStringList printedFiles() const;
    void discardPrintedFiles();
    // The service's and the PDF backend's logs, for failure messages.
    QString logs() const;

private:
    QString path(const QString& name) const;
    void writeConfiguration() const;
    bool isAnswering() const;
    QString client(const QString& program, const QStringList& arguments, QString* output = nullptr) const;

    QTemporaryDir m_root;
    QProcess m_daemon;
};
