// Folders that a fault test needs and a test machine may not simply have.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A folder this process cannot write in, even as root (whom the mode bits do
// not stop): then a read-only file system if the machine offers one. Empty
// when there is none.
inline QString readOnlyFolder(const QTemporaryDir& scratch)
{
    const QString folder = scratch.filePath(QStringLiteral("read-only"));
    QDir().mkdir(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const QString& candidate : {folder, QStringLiteral("/sys")}) {
        QFile probe(QDir(candidate).filePath(QStringLiteral("probe")));
        if (QFileInfo(candidate).isDir() && !probe.open(QIODevice::WriteOnly))
            return candidate;
        probe.remove();
    }
    return {};
}

// A path below a regular file: no one can create that folder.
inline QString impossibleFolder(const QTemporaryDir& scratch)
{
    QFile file(scratch.filePath(QStringLiteral("a-file")));
    file.open(QIODevice::WriteOnly);
    return QDir(file.fileName()).filePath(QStringLiteral("folder"));
}
