// Reading files as a test writes and inspects them, and a disk that fills up.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTest>
#include <initializer_list>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

#include "storage/Scrambler.h"

inline QByteArray scrambledLines(std::initializer_list<QByteArray> lines, const QByteArray& lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += QByteArray::fromStdString(modHelp::ScrambleText(line.toStdString())) + lineEnd;
    return bytes;
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

#ifdef Q_OS_UNIX
// Writing a file larger than this fails part way, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
#endif
