// Every text the windows show reaches the translators: under a translation
// that marks each text of the translators' template, every text on screen is
// wholly marked, the reading's content with the rest, but for the name typed.
// A text written past tr(), missing from the template, or put together from a
// translated text and a literal one, shows unmarked. The walk covers every
// window, the file dialogs' titles and types, the messages and --help, and
// fails when a window it means to walk never showed.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include "app/CommandLine.h"
#include "app/Startup.h"
#include "knowledge/Presentation.h"
#include "menus/frmAbout.h"
#include "support/FileDialogAnswers.h"
#include "support/ReadingDriver.h"
#include "support/TemplateTexts.h"
#include "support/WindowTexts.h"
#include "ui/Language.h"
#include "ui/Text.h"

namespace {

const QString Opening = QStringLiteral("\u27e6");
const QString Closing = QStringLiteral("\u27e7");

// A text of the template between brackets, each line marked, so that a
// paragraph of a longer text reads as marked.
QString marked(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("(\\r?\\n)"));
    return Opening + QString(text).replace(lineBreak, Closing + QStringLiteral("\\1") + Opening) + Closing;
}

bool isLanguageName(const QString& text)
{
    return std::ranges::any_of(Language::available(),
                               [&](const Language::Choice& choice) { return choice.name == text; });
}

// What the reading itself brings untranslated: the name typed.
QSet<QString> contentOf(const modAstroTarot::Reading& reading)
{
    return {toQString(reading.input.Name)};
}

// A line less its marked texts (innermost first, as a translated pattern
// may hold translated values), the reading's content, and addresses, which
// no language changes.
QString unmarkedPart(QString line, const QSet<QString>& content)
{
    static const QRegularExpression markedText(Opening + QStringLiteral("[^") + Opening + Closing + QStringLiteral("]*")
                                               + Closing);
    static const QRegularExpression address(QStringLiteral("https?://\\S+"));
    for (qsizetype before = -1; before != line.size();) {
        before = line.size();
        line.remove(markedText);
    }
    for (const QString& piece : content)
        line.remove(piece);
    return line.remove(address);
}

// The lines of `texts` that are not wholly marked; lines without a letter
// (numbers, "<<") say nothing to translate, and the program's name, which
// titles the message boxes, and the languages' names, each in its own
// language, are the same in every language.
QStringList unmarkedLines(const QStringList& texts, const QSet<QString>& content)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList unmarked;
    for (const QString& text : texts)
        for (QString line : text.split(QRegularExpression(QStringLiteral("[\r\n\u2029]+")))) {
            line = line.trimmed();
            if (line != Look::programTitle() && !isLanguageName(line) && unmarkedPart(line, content).contains(letter))
                unmarked << line;
        }
    unmarked.removeDuplicates();
    return unmarked;
}

// --help less what is Qt's own or no language's: Qt's headings (in Qt's
// catalog), the program's path, and the options' and argument's names, as
// one line.
QString usageWithoutSyntax()
{
    static const QRegularExpression syntax(
        QStringLiteral(
            "^Usage: \\S+|^Options:|^Arguments:|(^|\\s)(--?[\\w-]+,?|<CODE>|\\[options\\]|\\[?FILE\\]?)(?=\\s|$)"),
        QRegularExpression::MultilineOption);
    // Qt wraps the options' texts: each is read as one line.
    static const QRegularExpression wrap(QStringLiteral("\\s*\\n\\s*"));
    return CommandLineUsage().remove(syntax).replace(wrap, QStringLiteral(" "));
}

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theCheckFindsWhatIsNotTranslated_data();
    void theCheckFindsWhatIsNotTranslated();
    void everyWindowTextIsTranslatable_data();
    void everyWindowTextIsTranslatable();

private:
    TemplateTranslator m_translator{QStringLiteral(":/translations/quillora.ts"), marked};
};

void WindowTextsTest::initTestCase()
{
    QVERIFY2(!m_translator.isEmpty(), "the translators' template could not be read");
    QCoreApplication::installTranslator(&m_translator);
    TranslateKnowledgeTexts();
    Look::installLook();
}

// The check itself, on texts as the marking translation shows them.
void WindowTextsTest::theCheckFindsWhatIsNotTranslated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    const QString name = QStringLiteral("Ada Lovelace"); // the name typed
    QTest::newRow("a translated text") << marked("Pisces") << false;
    QTest::newRow("a translated pattern holding a translated value")
        << marked("Sun sign: " + marked("Pisces")) << false;
    QTest::newRow("a translated pattern holding the name") << marked("Quillora reading for " + name) << false;
    QTest::newRow("the name alone") << name << false;
    QTest::newRow("an address after a translated text")
        << marked("Report Generated By") + " https://www.example.com/quillora/" << false;
    QTest::newRow("a text written past tr()") << QStringLiteral("Pisces") << true;
    QTest::newRow("a translated text and a literal") << marked("Sun sign:") + " Pisces" << true;
    QTest::newRow("a literal and a translated text") << "Sun sign: " + marked("Pisces") << true;
    QTest::newRow("a paragraph of a text left out") << marked("One") + "\nTwo" << true;
}

void WindowTextsTest::theCheckFindsWhatIsNotTranslated()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(!unmarkedLines({text}, {QStringLiteral("Ada Lovelace")}).isEmpty(), found);
}

void WindowTextsTest::everyWindowTextIsTranslatable_data()
{
    QTest::addColumn<int>("cardSet");
    QTest::newRow("major cards") << 0;
    QTest::newRow("minor cards") << 1;
    QTest::newRow("both") << 2;
}

void WindowTextsTest::everyWindowTextIsTranslatable()
{
    QFETCH(int, cardSet);
    ProgramEnds ends;
    FileDialogAnswers answers;
    QStringList texts{usageWithoutSyntax()};
    QStringList walked; // the windows whose texts were read

    frmMain* input = openInputWindow();
    QVERIFY(input);
    texts << textsOf(input);
    walked << input->objectName();
    QTest::mouseClick(child<QPushButton>(input, "cmdOpen"), Qt::LeftButton);
    frmAstroTarotResult* result = showReading(QStringLiteral("March"), 5, 1990, cardSet);
    QVERIFY(result);
    const QSet<QString> content = contentOf(result->reading());
    texts << textsOf(result);
    walked << result->objectName();

    // The trait views' links read differently while their view is open.
    for (const char* link : {"lblPositive", "lblNegative"}) {
        QTest::mouseClick(child<QWidget>(result, link), Qt::LeftButton);
        texts << textsOf(result);
        QTest::mouseClick(child<QWidget>(result, link), Qt::LeftButton);
    }
    // Every card, and the messages at either end of the cards.
    QTest::mouseClick(child<QPushButton>(result, "cmdCardBack"), Qt::LeftButton);
    for (std::size_t card = 0; card < modAstroTarot::ReadingCards(result->reading()).size(); ++card) {
        QTest::mouseClick(child<QPushButton>(result, "cmdCardNext"), Qt::LeftButton);
        texts << textsOf(result);
    }
    throughReportWindow(result, [&](frmSave* report) {
        texts << textsOf(report);
        walked << report->objectName();
        QTest::mouseClick(child<QPushButton>(report, "cmdSave"), Qt::LeftButton);
    });
    {
        ModalWindowAnswer<frmAbout> person([&](frmAbout* about) {
            texts << textsOf(about);
            walked << about->objectName();
            about->close();
        });
        result->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    }
    for (const SeenMessage& message : answers.messages)
        texts << message.title << message.text << message.reason;
    for (const SeenFileDialog& dialog : answers.fileDialogs) {
        texts << dialog.title << dialog.nameFilters;
        walked << (dialog.acceptMode == QFileDialog::AcceptOpen ? "Open dialog" : "Save dialog");
    }

    QCOMPARE(walked,
             QStringList({"frmMain", "frmAstroTarotResult", "frmSave", "frmAbout", "Open dialog", "Save dialog"}));
    const QStringList unmarked = unmarkedLines(texts, content);
    QVERIFY2(unmarked.isEmpty(),
             qPrintable(QStringLiteral("shown untranslated:\n") + unmarked.join(QLatin1Char('\n'))));
    closeAllWindows(ends);
}

QTEST_MAIN(WindowTextsTest)
#include "tst_windowtexts.moc"
