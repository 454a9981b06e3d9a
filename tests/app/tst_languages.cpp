// Quillora in each language through its real windows: the language menu, a
// whole reading (result window, report window, printout, PDF) with no English
// left, the same signs, cards and pictures on every day, and reading files
// that do not care which language saved or opens them.
#include <QActionGroup>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Startup.h"
#include "knowledge/Presentation.h"
#include "report/ReadingFileDialogs.h"
#include "report/ReadingPdf.h"
#include "report/ReportPrinter.h"
#include "support/LanguageList.h"
#include "support/MessageAnswers.h"
#include "support/ReadingDriver.h"
#include "support/WindowTexts.h"
#include "ui/Language.h"
#include "ui/Text.h"

namespace {

// Words of English prose that no sentence of the other languages holds: one
// of them shown means an English text was left. Polish writes "to" and "by"
// too.
const QStringList EnglishWords = {"the", "and",  "your", "you", "with", "of",   "is",   "are",
                                  "for", "this", "that", "to",  "by",   "from", "when", "who"};
const QHash<QString, QStringList> OwnWords = {{QStringLiteral("pl"), {QStringLiteral("to"), QStringLiteral("by")}}};

QStringList englishWordsIn(const QStringList& texts)
{
    static const QRegularExpression word(QStringLiteral("\\b\\p{L}+\\b"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    const QStringList own = OwnWords.value(Language::current());
    QStringList found;
    for (const QString& text : texts)
        for (const QRegularExpressionMatch& match : word.globalMatch(text))
            if (const QString lower = match.captured().toLower(); EnglishWords.contains(lower) && !own.contains(lower))
                found << lower + QStringLiteral(": ") + text.left(80);
    found.removeDuplicates();
    return found;
}

QString pdfText(const QString& path, const QStringList& options = {})
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  options + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfMetadata(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QAction* languageCommand(QWidget* window, const QString& code)
{
    const QList<Language::Choice>& choices = Language::available();
    for (qsizetype i = 0; i < choices.size(); ++i)
        if (choices[i].code == code)
            return window->findChild<QAction*>(QStringLiteral("mnuLanguage_%1").arg(i));
    return nullptr;
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void theMenuListsEveryLanguage();
    void choosingALanguageRebuildsTheInputWindow();
    void theReportWindowFollowsAChosenLanguage();
    void theResultWindowFollowsAChosenLanguage();
    void datesInTheLanguage_data();
    void datesInTheLanguage();
    void aReadingInTheLanguage_data();
    void aReadingInTheLanguage();
    void everyDayGivesTheSameReading_data();
    void everyDayGivesTheSameReading();
    void readingFilesDoNotCareForTheLanguage();

private:
    ProgramEnds m_ends;
    QTemporaryDir m_folder;
};

void LanguagesTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    TranslateKnowledgeTexts();
}

void LanguagesTest::cleanup()
{
    closeAllWindows(m_ends);
    Language::install(QStringLiteral("en"));
    QSettings().remove(QStringLiteral("Language"));
}

void LanguagesTest::theMenuListsEveryLanguage()
{
    frmMain* input = openInputWindow();
    QVERIFY(input);
    auto* menu = input->findChild<QMenu*>(QStringLiteral("mnuLanguage"));
    QVERIFY(menu);
    QStringList names;
    for (const QAction* action : menu->actions())
        names << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
    QStringList listed;
    for (const ListedLanguage& language : listedLanguages())
        listed << language.name + (language.code == QLatin1String("en") ? QStringLiteral(" *") : QString());
    QCOMPARE(names, listed);
}

// The input window shows itself again in the language chosen, with what was
// entered, and the choice is kept for the next start.
void LanguagesTest::choosingALanguageRebuildsTheInputWindow()
{
    frmMain* input = openInputWindow();
    QVERIFY(input);
    enterReading(input, QStringLiteral("Ada"), QStringLiteral("March"), 5, 1990, 2);
    // The result window built ahead speaks English: it goes with the choice.
    QTRY_VERIFY(FormInstance<frmAstroTarotResult>::ifBuiltAhead());
    const QPointer<frmAstroTarotResult> englishAhead = FormInstance<frmAstroTarotResult>::ifBuiltAhead();
    languageCommand(input, QStringLiteral("de"))->trigger();

    QTRY_VERIFY(FormInstance<frmMain>::ifLoaded() && FormInstance<frmMain>::ifLoaded() != input);
    frmMain* german = FormInstance<frmMain>::ifLoaded();
    QTRY_VERIFY(german->isVisible());
    QCOMPARE(m_ends.count, 0);
    QCOMPARE(child<QPushButton>(german, "cmdCalculate")->text(), QStringLiteral("&Astro-Tarot-Deutung erstellen"));
    QCOMPARE(child<QLineEdit>(german, "txtName")->text(), QStringLiteral("Ada"));
    QCOMPARE(child<QComboBox>(german, "cboMonth")->currentText(), QStringLiteral("März"));
    QCOMPARE(child<QComboBox>(german, "cboDate")->currentText(), QStringLiteral("5"));
    QCOMPARE(child<QComboBox>(german, "cboYear")->currentText(), QStringLiteral("1990"));
    QCOMPARE(child<QComboBox>(german, "cboTarotCards")->currentIndex(), 2);
    QVERIFY(languageCommand(german, QStringLiteral("de"))->isChecked());
    QCOMPARE(Language::keptChoice(), QStringLiteral("de"));
    QCOMPARE(Language::forRun({}), QStringLiteral("de"));

    QVERIFY(!englishAhead);
    clickCalculate(german);
    QTRY_VERIFY(readingShown());
    frmAstroTarotResult* result = FormInstance<frmAstroTarotResult>::ifLoaded();
    QCOMPARE(result->reading().input.BirthMonth, "March");
    QCOMPARE(child<QPushButton>(result, "cmdBack")->text(), QStringLiteral("&Zurück"));
}

// The report window, loaded hidden for the program's life, is built again in
// a language chosen on the result window.
void LanguagesTest::theReportWindowFollowsAChosenLanguage()
{
    frmAstroTarotResult* result = showReading(QStringLiteral("March"), 5, 1990, 2);
    QVERIFY(result);
    languageCommand(result, QStringLiteral("fr"))->trigger();
    QString button, report;
    throughReportWindow(result, [&](frmSave* window) {
        button = child<QPushButton>(window, "cmdPrint")->text();
        report = child<QTextEdit>(window, "RTB")->toPlainText();
    });
    QCOMPARE(button, QStringLiteral("&Imprimer"));
    QVERIFY2(report.contains(QStringLiteral("Poissons")), qPrintable(report.left(200)));
}

// The result window shows the language chosen on it at once, with the same
// reading, the same page in front and the same card; its menus and buttons
// speak the language too.
void LanguagesTest::theResultWindowFollowsAChosenLanguage()
{
    frmAstroTarotResult* english = showReading(QStringLiteral("March"), 5, 1990, 2);
    QVERIFY(english);
    child<QTabBar>(english, "TS")->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(english, "cmdCardNext"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(english, "cmdCardNext"), Qt::LeftButton);
    const modAstroTarot::Reading reading = english->reading();
    const std::optional<modAstroTarot::CardFace> card = modAstroTarot::CardAtPosition(reading, 2);
    QVERIFY(card);

    languageCommand(english, QStringLiteral("fr"))->trigger();
    QTRY_VERIFY(readingShown() && FormInstance<frmAstroTarotResult>::ifLoaded() != english);
    frmAstroTarotResult* french = FormInstance<frmAstroTarotResult>::ifLoaded();
    QCOMPARE(m_ends.count, 0);
    QCOMPARE(french->reading().input.BirthMonth, reading.input.BirthMonth);
    QCOMPARE(french->reading().input.BirthDay, reading.input.BirthDay);
    QCOMPARE(french->reading().input.CardSetChoice, reading.input.CardSetChoice);
    QCOMPARE(child<QTabBar>(french, "TS")->currentIndex(), 1);
    QCOMPARE(child<QLabel>(french, "lblCardName")->text(),
             QString::fromStdString(modAstroTarot::ShownContent(card->Name).utf8()));
    QCOMPARE(child<QLabel>(french, "lblSunSign")->text(), QStringLiteral("Poissons"));
    QCOMPARE(child<QPushButton>(french, "cmdBack")->text(), QStringLiteral("&Retour"));
    QCOMPARE(french->menuBar()->actions().first()->text(), QStringLiteral("&Fichier"));
    QVERIFY(languageCommand(french, QStringLiteral("fr"))->isChecked());
    // Back from there still leads to the input window, in French.
    QTest::mouseClick(child<QPushButton>(french, "cmdBack"), Qt::LeftButton);
    QTRY_VERIFY(FormInstance<frmMain>::ifLoaded() && FormInstance<frmMain>::ifLoaded()->isVisible());
    QCOMPARE(m_ends.count, 0);
    QCOMPARE(child<QPushButton>(FormInstance<frmMain>::ifLoaded(), "cmdOpen")->text(),
             QCoreApplication::translate("frmMain", "&Open Previously Saved Reading"));
}

// Each language's own grammar for a date of birth, the first of a month too.
void LanguagesTest::datesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("date");
    const struct {
        const char* language;
        const char* fifth;
        const char* first;
    } samples[] = {
        {"en", "March 5, 1990", "March 1, 1990"},
        {"es", "5 de marzo de 1990", "1 de marzo de 1990"},
        {"pt_BR", "5 de março de 1990", "1º de março de 1990"},
        {"de", "5. März 1990", "1. März 1990"},
        {"fr", "5 mars 1990", "1er mars 1990"},
        {"it", "5 marzo 1990", "1º marzo 1990"},
        {"pl", "5 marca 1990", "1 marca 1990"},
        {"ru", "5 марта 1990 г.", "1 марта 1990 г."},
        {"tr", "5 Mart 1990", "1 Mart 1990"},
    };
    for (const auto& sample : samples) {
        const QString language = QString::fromLatin1(sample.language);
        if (!Language::isAvailable(language))
            continue;
        QTest::addRow("%s, the fifth", sample.language) << language << "March" << 5 << QString::fromUtf8(sample.fifth);
        QTest::addRow("%s, the first", sample.language) << language << "March" << 1 << QString::fromUtf8(sample.first);
    }
}

void LanguagesTest::datesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(QString, date);
    Language::install(language);
    frmAstroTarotResult* result = showReading(month, day, 1990, 0);
    QVERIFY(result);
    QCOMPARE(child<QLabel>(result, "lblDOB")->text(), date);
}

// 5 March 1990 with both card sets: Pisces, Water, Jupiter, the High
// Priestess, the Hanged Man and the Knight of Cups.
void LanguagesTest::aReadingInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tag");
    for (const ListedLanguage& language : listedLanguages()) {
        if (language.code != QLatin1String("en"))
            QTest::newRow(qPrintable(language.code)) << language.code << language.tag;
    }
}

void LanguagesTest::aReadingInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, tag);
    Language::install(language);
    const QString sign = QCoreApplication::translate("modAstroTarot", "Pisces");
    const QString element = QCoreApplication::translate("modAstroTarot::data", "Water");
    const QString planet = QCoreApplication::translate("modAstroTarot::data", "Jupiter");
    const QString suit = QCoreApplication::translate("modAstroTarot::data", "Suit of Cups");
    QVERIFY2(sign != QLatin1String("Pisces"), qPrintable(sign));
    MessageAnswers answers;

    frmAstroTarotResult* result = showReading(QStringLiteral("March"), 5, 1990, 2);
    QVERIFY(result);
    QCOMPARE(child<QLabel>(result, "lblSunSign")->text(), sign);
    const QString date = child<QLabel>(result, "lblDOB")->text();
    QVERIFY2(date.contains(QStringLiteral("1990")) && !date.contains(QStringLiteral("March")), qPrintable(date));
    QStringList texts = textsOf(result);
    QVERIFY2(texts.join(' ').contains(element), qPrintable(element));
    QVERIFY2(texts.join(' ').contains(planet), qPrintable(planet));
    // Every card, each brought to the front in turn.
    QTest::mouseClick(child<QPushButton>(result, "cmdCardBack"), Qt::LeftButton);
    for (std::size_t card = 0; card < modAstroTarot::ReadingCards(result->reading()).size(); ++card) {
        QTest::mouseClick(child<QPushButton>(result, "cmdCardNext"), Qt::LeftButton);
        texts << textsOf(result);
    }
    // The report printed, as a PDF file in place of the default printer.
    const QString printed = m_folder.filePath(language + QStringLiteral("-printed.pdf"));
    SetPrinterSource([printed] {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return printer;
    });
    const auto defaultPrinter = qScopeGuard([] { SetPrinterSource({}); });
    throughReportWindow(result, [&texts](frmSave* report) {
        texts << textsOf(report);
        QTest::mouseClick(child<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
    });
    for (const SeenMessage& message : answers.messages)
        texts << message.text;
    QVERIFY2(texts.join(' ').contains(suit), qPrintable(suit));
    QVERIFY(QFileInfo(printed).size() > 0);
    const QStringList english = englishWordsIn(texts);
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("English left:\n") + english.join('\n')));

    const QString pdf = m_folder.filePath(language + QStringLiteral(".pdf"));
    QCOMPARE(modHelp::WriteReadingPdf(pdf, result->reading()), std::nullopt);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("Poppler's tools (poppler-utils) are missing; ./scripts/test installs them");
    const QString text = pdfText(pdf);
    for (const QString& expected : {sign, date, element, planet, suit})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    const QString printedText = pdfText(printed);
    QVERIFY2(printedText.contains(sign), qPrintable(printedText.left(300)));
    const QStringList printedEnglish = englishWordsIn(printedText.split('\n'));
    QVERIFY2(printedEnglish.isEmpty(),
             qPrintable(QStringLiteral("English left in the printout:\n") + printedEnglish.join('\n')));
    // The page numbers read "Page 1 of 2" in English: a text of its own.
    const QStringList pdfEnglish = englishWordsIn(text.split('\n'));
    QVERIFY2(pdfEnglish.isEmpty(), qPrintable(QStringLiteral("English left in the PDF:\n") + pdfEnglish.join('\n')));
    QVERIFY2(pdfMetadata(pdf).contains(QStringLiteral("<rdf:li>%1</rdf:li>").arg(tag)),
             qPrintable(pdfMetadata(pdf)));
}

void LanguagesTest::everyDayGivesTheSameReading_data()
{
    QTest::addColumn<QString>("language");
    for (const Language::Choice& choice : Language::available())
        if (choice.code != QStringLiteral("en"))
            QTest::newRow(qPrintable(choice.code)) << choice.code;
}

namespace {

// The first and last day of each sign in a leap year, as month index and day.
QList<QPair<int, int>> signBoundaries()
{
    QList<QPair<int, int>> year;
    for (int month = 0; month < 12; ++month)
        for (int day = 1; day <= 31; ++day)
            if (modAstroTarot::CheckBirthDate(day, month, 2000) == modAstroTarot::DateCheck::Valid)
                year.append({month, day});
    const auto signOf = [&year](qsizetype i) {
        const auto& [month, day] = year[(i + year.size()) % year.size()];
        return modAstroTarot::GetSunSign(std::int16_t(day), modAstroTarot::MonthName[std::size_t(month)]);
    };
    QList<QPair<int, int>> days;
    for (qsizetype i = 0; i < year.size(); ++i)
        if (signOf(i - 1) != signOf(i) || signOf(i + 1) != signOf(i))
            days.append(year[i]);
    return days;
}

void compareReadings(const modAstroTarot::Reading& shown, const modAstroTarot::Reading& expected)
{
    QCOMPARE(shown.SunSign, expected.SunSign);
    QCOMPARE(shown.cards.MajorCardRows, expected.cards.MajorCardRows);
    QCOMPARE(shown.cards.MinorCardRows, expected.cards.MinorCardRows);
    QCOMPARE(shown.elementRow, expected.elementRow);
    QCOMPARE(shown.planetRow, expected.planetRow);
}

} // namespace

// Every day of a leap year with each card set gives, through the input window
// in the language, the reading English gives: sign, cards and pictures. On
// each sign's first and last day Calculate is pressed, and the result window
// shows that reading.
void LanguagesTest::everyDayGivesTheSameReading()
{
    QFETCH(QString, language);
    Language::install(language);
    frmMain* input = openInputWindow();
    QVERIFY(input);
    const auto lists = [](frmMain* window) {
        child<QLineEdit>(window, "txtName")->setText(QStringLiteral("Ada"));
        child<QComboBox>(window, "cboYear")->setCurrentText(QStringLiteral("2000"));
        return std::tuple{child<QComboBox>(window, "cboMonth"), child<QComboBox>(window, "cboDate"),
                          child<QComboBox>(window, "cboTarotCards")};
    };
    auto [month, day, cardSet] = lists(input);
    int readings = 0;
    for (int monthIndex = 0; monthIndex < 12; ++monthIndex) {
        for (int dayOfMonth = 1; dayOfMonth <= 31; ++dayOfMonth) {
            if (modAstroTarot::CheckBirthDate(dayOfMonth, monthIndex, 2000) != modAstroTarot::DateCheck::Valid)
                continue;
            for (std::int16_t set = 0; set < 3; ++set) {
                month->setCurrentIndex(monthIndex);
                day->setCurrentIndex(dayOfMonth - 1);
                cardSet->setCurrentIndex(set);
                const modAstroTarot::Reading expected = modAstroTarot::ComposeReading(
                    {2000, std::string(modAstroTarot::MonthName[std::size_t(monthIndex)]), std::int16_t(dayOfMonth),
                     set, "Ada"});
                // The window reads its lists as Calculate does.
                QCOMPARE(month->currentData().toString().toStdString(), expected.input.BirthMonth);
                compareReadings(modAstroTarot::ComposeReading({2000, month->currentData().toString().toStdString(),
                                                               std::int16_t(day->currentText().toInt()),
                                                               std::int16_t(cardSet->currentIndex()), "Ada"}),
                                expected);
                if (QTest::currentTestFailed())
                    return;
                ++readings;
            }
        }
    }
    QCOMPARE(readings, 366 * 3);

    const QList<QPair<int, int>> boundaries = signBoundaries();
    QCOMPARE(boundaries.size(), 24);
    for (const auto& [monthIndex, dayOfMonth] : boundaries) {
        month->setCurrentIndex(monthIndex);
        day->setCurrentIndex(dayOfMonth - 1);
        cardSet->setCurrentIndex(2);
        clickCalculate(input);
        QTRY_VERIFY(readingShown());
        frmAstroTarotResult* result = FormInstance<frmAstroTarotResult>::ifLoaded();
        compareReadings(result->reading(),
                        modAstroTarot::ComposeReading(
                            {2000, std::string(modAstroTarot::MonthName[std::size_t(monthIndex)]),
                             std::int16_t(dayOfMonth), 2, "Ada"}));
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(child<QPushButton>(result, "cmdBack"), Qt::LeftButton);
        QTRY_VERIFY(FormInstance<frmMain>::ifLoaded() && FormInstance<frmMain>::ifLoaded()->isVisible());
        input = FormInstance<frmMain>::ifLoaded();
        std::tie(month, day, cardSet) = lists(input);
    }
}

// A reading saved in any language is the same bytes as in English, and opens
// as the same reading in every other language.
void LanguagesTest::readingFilesDoNotCareForTheLanguage()
{
    QByteArray englishBytes;
    const QString englishFile = m_folder.filePath(QStringLiteral("en.atr"));
    for (const Language::Choice& choice : Language::available()) {
        Language::install(choice.code);
        frmAstroTarotResult* result = showReading(QStringLiteral("November"), 30, 1984, 1);
        QVERIFY(result);
        const QString path = m_folder.filePath(choice.code + QStringLiteral(".atr"));
        QCOMPARE(modHelp::WriteReadingFile(path, modHelp::SavedReadingOf(result->reading().input)), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (choice.code == QStringLiteral("en"))
            englishBytes = file.readAll();
        else
            QCOMPARE(file.readAll(), englishBytes);
        closeAllWindows(m_ends);
    }

    for (const Language::Choice& choice : Language::available()) {
        Language::install(choice.code);
        frmMain* input = openInputWindow();
        QVERIFY(input);
        input->OpenReadingFile(m_folder.filePath(QStringLiteral("de.atr")));
        QTRY_VERIFY(readingShown());
        const modAstroTarot::ReadingInput& opened = FormInstance<frmAstroTarotResult>::ifLoaded()->reading().input;
        QCOMPARE(opened.BirthMonth, "November");
        QCOMPARE(opened.BirthDay, 30);
        QCOMPARE(opened.BirthYear, 1984);
        QCOMPARE(opened.CardSetChoice, 1);
        closeAllWindows(m_ends);
    }
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
