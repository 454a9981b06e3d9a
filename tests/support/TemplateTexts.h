// The texts of the translators' template, for the tests that stand in for a
// translation of every one of them.
#pragma once

#include <QFile>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>
#include <utility>

// "context\x1fsource" for one text of the template.
inline QString templateKey(const QString& context, const QString& source)
{
    return context + QLatin1Char('\x1f') + source;
}

// The text of a catalog's <source> or <translation>, where lupdate writes a
// carriage return as <byte value="xd"/>.
inline QString catalogText(QXmlStreamReader& xml, QStringView element)
{
    QString text;
    while (!xml.atEnd() && (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != element)) {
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
            texts.insert(templateKey(context, catalogText(xml, u"source")));
    }
    return texts;
}

// A translation of every text of the template, and of no other text: each
// is shown as `translated` makes it.
class TemplateTranslator : public QTranslator {
public:
    TemplateTranslator(const QString& templatePath, std::function<QString(const QString&)> translated)
        : m_texts(templateTexts(templatePath))
        , m_translated(std::move(translated))
    {}

    bool isEmpty() const override { return m_texts.isEmpty(); }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        return m_texts.contains(templateKey(QString::fromUtf8(context), text)) ? m_translated(text) : QString();
    }

private:
    QSet<QString> m_texts;
    std::function<QString(const QString&)> m_translated;
};
