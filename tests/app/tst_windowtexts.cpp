// Every text the windows show reaches the translators: under a translation
// that marks each text of the translators' template, every text on screen is
// marked, the reading's content with the rest, but for the name typed. A text
// written past tr(), or missing from the template, shows unmarked.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include "app/Startup.h"
#include "knowledge/Presentation.h"
#include "menus/frmAbout.h"
#include "support/MessageAnswers.h"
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
    return std::ranges::any_of(Language::available(), [&](const Language::Choice& choice) {
        return choice.name == text;
    });
}

// What the reading itself brings untranslated: the name typed.
QSet<QString> contentOf(const modAstroTarot::Reading& reading)
{
    return {toQString(reading.input.Name)};
}

// The lines of `texts` that are neither marked nor the reading's content;
// lines without a letter (numbers, "<<") say nothing to translate, and the
// program's name, which titles the message boxes, and the languages' names,
// each in its own language, are the same in every language.
QStringList unmarkedLines(const QStringList& texts, const QSet<QString>& content)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList unmarked;
    for (const QString& text : texts)
        for (QString line : text.split(QRegularExpression(QStringLiteral("[\r\n\u2029]+")))) {
            line = line.trimmed();
            if (line.contains(letter) && !line.contains(Opening) && !content.contains(line)
                && line != Look::programTitle() && !isLanguageName(line))
                unmarked << line;
        }
    unmarked.removeDuplicates();
    return unmarked;
}

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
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
    MessageAnswers answers;
    QStringList texts;

    frmMain* input = openInputWindow();
    QVERIFY(input);
    texts << textsOf(input);
    frmAstroTarotResult* result = showReading(QStringLiteral("March"), 5, 1990, cardSet);
    QVERIFY(result);
    const QSet<QString> content = contentOf(result->reading());
    texts << textsOf(result);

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
    throughReportWindow(result, [&texts](frmSave* report) { texts << textsOf(report); });
    {
        ModalWindowAnswer<frmAbout> person([&texts](frmAbout* about) {
            texts << textsOf(about);
            about->close();
        });
        result->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    }
    for (const SeenMessage& message : answers.messages)
        texts << message.title << message.text << message.reason;

    const QStringList unmarked = unmarkedLines(texts, content);
    QVERIFY2(unmarked.isEmpty(),
             qPrintable(QStringLiteral("shown untranslated:\n") + unmarked.join(QLatin1Char('\n'))));
    closeAllWindows(ends);
}

QTEST_MAIN(WindowTextsTest)
#include "tst_windowtexts.moc"
