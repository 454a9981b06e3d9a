// Every catalog is complete and keeps what the program relies on in each
// text: its place markers, its access key, its file patterns, its line
// breaks and the space a value follows.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include "support/AccessKey.h"
#include "support/TemplateTexts.h"

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

QList<Message> readCatalog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, false});
        } else if (xml.name() == u"source") {
            messages.last().source = catalogText(xml, u"source");
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.last().finished = type.isEmpty();
            messages.last().translation = catalogText(xml, u"translation");
        }
    }
    return messages;
}

QString key(const QString& context, const QString& source)
{
    return context + QLatin1Char('\x1f') + source;
}

int count(const QString& text, const QString& what)
{
    return int(text.count(what));
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList matches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured();
    return sorted(found);
}

} // namespace

class CatalogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void textsKeepWhatTheProgramNeeds_data();
    void textsKeepWhatTheProgramNeeds();
    void theCheckFindsItsFaults_data();
    void theCheckFindsItsFaults();

private:
    static QStringList faultsOf(const QString& source, const QString& translation);

    QList<Message> m_template;
    QHash<QString, QList<Message>> m_catalogs;
};

void CatalogsTest::initTestCase()
{
    m_template = readCatalog(QStringLiteral(QUILLORA_TRANSLATIONS "/quillora.ts"));
    QVERIFY(!m_template.isEmpty());
    for (const QString& language : QStringLiteral(QUILLORA_LANGUAGES).split(QLatin1Char(' '))) {
        m_catalogs.insert(language, readCatalog(QStringLiteral(QUILLORA_TRANSLATIONS "/quillora_%1.ts").arg(language)));
        QVERIFY2(!m_catalogs[language].isEmpty(), qPrintable(language));
    }
}

void CatalogsTest::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : m_catalogs.keys())
        QTest::newRow(qPrintable(language)) << language;
}

// Each text of the template is in the catalog and finished, and the catalog
// holds no text the program no longer shows.
void CatalogsTest::everyTextTranslated()
{
    QFETCH(QString, language);
    QSet<QString> expected;
    for (const Message& message : std::as_const(m_template))
        expected.insert(key(message.context, message.source));
    QStringList faults;
    QSet<QString> present;
    for (const Message& message : std::as_const(m_catalogs[language])) {
        const QString id = key(message.context, message.source);
        present.insert(id);
        if (!expected.contains(id))
            faults << QStringLiteral("no longer shown: ") + message.source;
        else if (!message.finished || message.translation.isEmpty())
            faults << QStringLiteral("unfinished: ") + message.source;
    }
    for (const QString& id : std::as_const(expected))
        if (!present.contains(id))
            faults << QStringLiteral("missing: ") + id.section(QLatin1Char('\x1f'), 1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QStringList CatalogsTest::faultsOf(const QString& source, const QString& translation)
{
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.\\w+\\)"));
    QStringList faults;
    if (matches(source, marker) != matches(translation, marker))
        faults << QStringLiteral("place markers");
    if (accessKey(source).isNull() != accessKey(translation).isNull()
        || count(QString(source).remove(QStringLiteral("&&")), QStringLiteral("&"))
            != count(QString(translation).remove(QStringLiteral("&&")), QStringLiteral("&")))
        faults << QStringLiteral("access key");
    if (matches(source, pattern) != matches(translation, pattern))
        faults << QStringLiteral("file patterns");
    if (count(source, QStringLiteral("\n")) != count(translation, QStringLiteral("\n"))
        || count(source, QStringLiteral("\r")) != count(translation, QStringLiteral("\r")))
        faults << QStringLiteral("line breaks");
    // A value follows a caption that ends in a space or " - ".
    if (source.endsWith(QLatin1Char(' ')) != translation.endsWith(QLatin1Char(' '))
        || source.startsWith(QLatin1Char(' ')) != translation.startsWith(QLatin1Char(' '))
        || (source.endsWith(QStringLiteral(" - ")) && !translation.endsWith(QStringLiteral(" - "))))
        faults << QStringLiteral("spaces around");
    return faults;
}

void CatalogsTest::textsKeepWhatTheProgramNeeds_data()
{
    everyTextTranslated_data();
}

void CatalogsTest::textsKeepWhatTheProgramNeeds()
{
    QFETCH(QString, language);
    QStringList faults;
    for (const Message& message : std::as_const(m_catalogs[language])) {
        const QStringList found = faultsOf(message.source, message.translation);
        if (!found.isEmpty())
            faults << found.join(QStringLiteral(", ")) + QStringLiteral(": ") + message.context + QStringLiteral(" \"")
                    + message.source.left(60) + QStringLiteral("\" -> \"") + message.translation.left(60)
                    + QLatin1Char('"');
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The check itself: a translation with each kind of slip is caught, a sound
// one passes.
void CatalogsTest::theCheckFindsItsFaults_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("fault");
    QTest::newRow("sound") << "Date of birth: %1"
                           << "Fecha de nacimiento: %1"
                           << "";
    QTest::newRow("lost marker") << "Date of birth: %1"
                                 << "Fecha de nacimiento"
                                 << "place markers";
    // A shown "&" may be the language's word, but never a lone "&", which
    // would mark an access key.
    QTest::newRow("ampersand as a word") << "Leo && Sagittarius"
                                         << "Leo y Sagitario"
                                         << "";
    QTest::newRow("ampersand not doubled") << "Leo && Sagittarius"
                                           << "Leo & Sagitario"
                                           << "access key";
    QTest::newRow("access key lost") << "&Save"
                                     << "Guardar"
                                     << "access key";
    QTest::newRow("two access keys") << "&Save"
                                     << "&Guar&dar"
                                     << "access key";
    QTest::newRow("pattern changed") << "PDF document (*.pdf)"
                                     << "Documento PDF (*.PDF)"
                                     << "file patterns";
    QTest::newRow("paragraphs joined") << "One.\r\nTwo."
                                       << "Uno. Dos."
                                       << "line breaks";
    QTest::newRow("value glued on") << "Keywords: "
                                    << "Palabras clave:"
                                    << "spaces around";
    QTest::newRow("heading's dash lost") << "Element - "
                                         << "Elemento: "
                                         << "spaces around";
}

void CatalogsTest::theCheckFindsItsFaults()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, fault);
    const QStringList faults = faultsOf(source, translation);
    QCOMPARE(faults, fault.isEmpty() ? QStringList() : QStringList{fault});
}

QTEST_APPLESS_MAIN(CatalogsTest)
#include "tst_catalogs.moc"
