// Which language Quillora speaks, and that speaking it installs Quillora's
// catalog and Qt's own.
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include "support/LanguageList.h"
#include "ui/Language.h"

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void systemLanguagesInOrder_data();
    void systemLanguagesInOrder();
    void runLanguageByPrecedence_data();
    void runLanguageByPrecedence();
    void theLanguagesAreTheListed();
    void everyLanguageHasItsCatalogs_data();
    void everyLanguageHasItsCatalogs();
    void englishTakesTheCatalogsAway();
    void aChoiceIsKeptAndAnnounced();
    void anUnknownChoiceChangesNothing();
};

void LanguageTest::init()
{
    QSettings().remove(QStringLiteral("Language"));
}

void LanguageTest::cleanup()
{
    Language::install(QStringLiteral("en"));
    QSettings().remove(QStringLiteral("Language"));
}

void LanguageTest::systemLanguagesInOrder_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<QString>("language");
    QTest::newRow("Spanish") << QStringList{"es-ES"} << "es";
    QTest::newRow("Mexican Spanish falls back to Spanish") << QStringList{"es-MX", "en-US"} << "es";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("European Portuguese reads the Brazilian") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Portuguese alone") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("a locale name as the environment gives it") << QStringList{"de_CH.UTF-8"} << "de";
    QTest::newRow("a modifier") << QStringList{"fr_FR@euro"} << "fr";
    QTest::newRow("the first spoken one wins") << QStringList{"ja", "fr", "de"} << "fr";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("none spoken") << QStringList{"ja", "ko"} << "en";
    QTest::newRow("nothing at all") << QStringList{} << "en";
}

void LanguageTest::systemLanguagesInOrder()
{
    QFETCH(QStringList, preferences);
    QFETCH(QString, language);
    QCOMPARE(Language::fromPreferences(preferences), language);
}

void LanguageTest::runLanguageByPrecedence_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("language");
    const QString system = Language::fromPreferences(QLocale::system().uiLanguages());
    QTest::newRow("the system's") << ""
                                  << "" << system;
    QTest::newRow("a kept choice beats the system's") << "fr"
                                                      << ""
                                                      << "fr";
    QTest::newRow("the command line beats a kept choice") << "fr"
                                                          << "de"
                                                          << "de";
    QTest::newRow("the command line beats the system's") << ""
                                                         << "pt_BR"
                                                         << "pt_BR";
    QTest::newRow("a kept code Quillora does not speak is no choice") << "xx"
                                                                      << "" << system;
}

void LanguageTest::runLanguageByPrecedence()
{
    QFETCH(QString, kept);
    QFETCH(QString, commandLine);
    QFETCH(QString, language);
    if (!kept.isEmpty())
        QSettings().setValue(QStringLiteral("Language"), kept);
    QCOMPARE(Language::forRun(commandLine), language);
}

void LanguageTest::everyLanguageHasItsCatalogs_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// A text of Quillora's and a text of Qt's (a dialog button) in the language,
// and the language's own case mapping, dates and numbers.
void LanguageTest::everyLanguageHasItsCatalogs()
{
    QFETCH(QString, language);
    QVERIFY(Language::isAvailable(language));
    Language::install(language);
    QCOMPARE(Language::current(), language);
    const QString open = QCoreApplication::translate("frmMain", "&Open Previously Saved Reading");
    QVERIFY2(!open.isEmpty() && open != QLatin1String("&Open Previously Saved Reading"), qPrintable(open));
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QVERIFY2(!cancel.isEmpty() && cancel != QLatin1String("Cancel"), qPrintable(cancel));
    QCOMPARE(QLocale().name().section(QLatin1Char('_'), 0, 0), language.section(QLatin1Char('_'), 0, 0));
}

void LanguageTest::theLanguagesAreTheListed()
{
    const QList<ListedLanguage> listed = listedLanguages();
    QVERIFY(listed.size() > 1);
    QCOMPARE(Language::available().size(), listed.size());
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const Language::Choice& choice = Language::available()[i];
        QCOMPARE(choice.code, listed[i].code);
        QCOMPARE(choice.name, listed[i].name);
        QCOMPARE(choice.tag, listed[i].tag);
    }
    QCOMPARE(Language::codeList(), (QStringList{QStringLiteral("en")} + translatedLanguages()).join(QStringLiteral(", ")));
}

void LanguageTest::englishTakesTheCatalogsAway()
{
    Language::install(QStringLiteral("de"));
    Language::install(QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("MainMenus", "&File"), QStringLiteral("&File"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCOMPARE(QLocale().language(), QLocale::English);
}

void LanguageTest::aChoiceIsKeptAndAnnounced()
{
    QSignalSpy changed(Language::Notifier::instance(), &Language::Notifier::changed);
    Language::choose(QStringLiteral("es"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(Language::current(), QStringLiteral("es"));
    QCOMPARE(QSettings().value(QStringLiteral("Language")).toString(), QStringLiteral("es"));
    QCOMPARE(Language::forRun({}), QStringLiteral("es"));

    // Choosing the language spoken keeps it without building the windows again.
    Language::choose(QStringLiteral("es"));
    QCOMPARE(changed.count(), 1);
}

void LanguageTest::anUnknownChoiceChangesNothing()
{
    QSignalSpy changed(Language::Notifier::instance(), &Language::Notifier::changed);
    Language::choose(QStringLiteral("xx"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(Language::current(), QStringLiteral("en"));
    QVERIFY(!QSettings().contains(QStringLiteral("Language")));
}

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
