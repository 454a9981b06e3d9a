// The access key a caption marks: the letter after its single "&", in lower
// case; nothing for a caption without one ("&&" is a shown "&", no mark).
#pragma once

#include <QChar>
#include <QRegularExpression>
#include <QString>

inline QChar accessKey(const QString& caption)
{
    static const QRegularExpression single(QStringLiteral("&([^&])"));
    const QRegularExpressionMatch match = single.match(QString(caption).remove(QStringLiteral("&&")));
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}
