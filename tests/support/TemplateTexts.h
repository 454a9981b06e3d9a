// The texts of the translators' template, for the tests that stand in for a
// translation of every one of them.
#pragma once

#include <QFile>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>

// "context\x1fsource" for one text of the template.
inline QString templateKey(const QString& context, const QString& source)
{
    return context + QLatin1Char('\x1f') + source;
}

// The text of a <source>, where lupdate writes a carriage return as
// <byte value="xd"/>.
inline QString templateSourceText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd() && (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"source")) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toInt(nullptr, 16));
    }
    return text;
}

// Every text of the template, by templateKey.
inline QSet<QString> templateTexts(const QString& path)
{
    QSet<QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            texts.insert(templateKey(context, templateSourceText(xml)));
    }
    return texts;
}
