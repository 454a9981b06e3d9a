// Nothing clipped in any language: every window, every page, all twelve signs
// and the three card sets, under a translation that makes every text 40 %
// longer and under each of the real catalogs. A label lower or narrower than
// its text (or a word of a wrapped text wider than the label), a button too
// narrow for its caption, a tab squeezed or past the strip, a list entry cut,
// a control past its parent, a text or picture over a sibling's fails.
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <cmath>

#include "app/Startup.h"
#include "menus/frmAbout.h"
#include "result/ResultPage.h"
#include "support/MessageAnswers.h"
#include "support/ReadingDriver.h"
#include "support/TemplateTexts.h"
#include "ui/CaptionLabel.h"
#include "ui/Language.h"
#include "ui/ScrollingCaption.h"

namespace {

// Every text of the template 40 % longer: padding added to each line's words
// (a long word for a one-word text), before the spaces, dashes or colon a
// value follows and before a file pattern, which the file dialogs read.
QString lengthened(const QString& text)
{
    static const QRegularExpression line(QStringLiteral("([^\\r\\n]*)(\\r?\\n|$)"));
    static const QRegularExpression tail(QStringLiteral("(\\s*\\(\\*\\.\\w+\\))?[\\s:\\-]*$"));
    QString result;
    for (const QRegularExpressionMatch& match : line.globalMatch(text)) {
        const QString whole = match.captured(1);
        const qsizetype bodyLength = tail.match(whole).capturedStart();
        const QString body = whole.left(bodyLength);
        QString padding;
        const int wanted = int(std::ceil(body.size() * 0.4));
        const bool words = body.contains(QLatin1Char(' '));
        while (padding.size() < wanted)
            padding += words && padding.size() % 6 == 0 ? QStringLiteral(" ") : QStringLiteral("x");
        result += body + padding + whole.mid(bodyLength) + match.captured(2);
        if (match.captured(2).isEmpty())
            break;
    }
    return result;
}

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString nameOf(const QWidget* widget)
{
    return widget->window()->objectName() + QLatin1Char('/') + widget->objectName();
}

// Where a label's text is drawn, in its own coordinates: the ink of a line,
// the lines of a wrapped text.
QRect textRect(const QLabel* label)
{
    const QRect contents = label->contentsRect();
    if (label->wordWrap())
        return contents.adjusted(0, 0, 0, label->heightForWidth(label->width()) - label->height());
    const QFontMetrics metrics = label->fontMetrics();
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                           QSize(metrics.horizontalAdvance(label->text()), metrics.height()), contents);
    return metrics.tightBoundingRect(label->text()).translated(line.left(), line.top() + metrics.ascent());
}

// True for a control on a result page behind the one in front: it is checked
// when its page comes to the front.
bool onAPageBehind(const QWidget* widget)
{
    for (const QWidget* ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* page = qobject_cast<const ResultPage*>(ancestor))
            return !page->isInFront();
    }
    return false;
}

// A control a person reads or uses, as opposed to a frame or band that only
// groups or paints (the result window's bottom band runs past its edges by
// design).
bool isControl(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
        || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QTabBar*>(widget) || qobject_cast<const QGroupBox*>(widget)
        || qobject_cast<const QAbstractScrollArea*>(widget);
}

// The words of a wrapped text wider than its label: a word cannot wrap, so
// its end is cut.
QStringList wordsTooWide(const QLabel* label)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QStringList words;
    for (const QString& word : label->text().split(space, Qt::SkipEmptyParts)) {
        if (label->fontMetrics().horizontalAdvance(word) > label->contentsRect().width())
            words << word;
    }
    return words;
}

// Everything wrong with the texts of one window as it is shown now.
QStringList faultsOf(QWidget* window)
{
    QStringList faults;
    QList<QPair<QWidget*, QRect>> texts; // in the window's coordinates
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || onAPageBehind(widget))
            continue;
        // A trait view scrolls its text: none of it is lost.
        if (qobject_cast<ScrollingCaption*>(widget->parentWidget()->parentWidget()))
            continue;
        const QRect inWindow(widget->mapTo(window, QPoint()), widget->size());
        if (isControl(widget) && !widget->parentWidget()->rect().contains(widget->geometry()))
            faults << QStringLiteral("%1: outside its parent").arg(nameOf(widget));
        QRect drawn;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const QSize needed
                = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
            if (needed.width() > label->width() || needed.height() > label->height())
                faults << QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                              .arg(nameOf(label), label->text().left(40))
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(label->width())
                              .arg(label->height());
            if (label->wordWrap()) {
                for (const QString& word : wordsTooWide(label))
                    faults << QStringLiteral("%1: the word \"%2\" is wider than the label").arg(nameOf(label), word);
            }
            drawn = textRect(label);
        } else if (auto* picture = qobject_cast<QLabel*>(widget); picture && !picture->pixmap().isNull()) {
            drawn = picture->rect();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // The caption stands clear of both edges by the style's margins.
            const QStyle* style = button->style();
            const int room = button->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
                - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int needed = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()));
            if (needed > room)
                faults << QStringLiteral("%1: \"%2\" needs %3, has %4 at %5 pt")
                              .arg(nameOf(button), button->text())
                              .arg(needed)
                              .arg(room)
                              .arg(button->font().pointSizeF());
            drawn = button->rect();
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const int room = list->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                                 .width();
            for (int i = 0; i < list->count(); ++i)
                if (list->fontMetrics().horizontalAdvance(list->itemText(i)) > room)
                    faults << QStringLiteral("%1: entry \"%2\" cut").arg(nameOf(list), list->itemText(i));
            drawn = list->rect();
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab = tabs->tabRect(i);
                if (tab.right() >= tabs->width() || inWindow.left() + tab.right() >= window->width())
                    faults << QStringLiteral("%1: tab \"%2\" past the strip")
                                  .arg(nameOf(tabs), tabs->tabText(i).simplified());
                else if (const QSize text = tabs->fontMetrics().size(Qt::TextShowMnemonic, tabs->tabText(i));
                         tab.width()
                             < text.width() + tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs)
                         || tab.height() < text.height() || tab.bottom() >= tabs->height())
                    faults << QStringLiteral("%1: tab \"%2\" squeezed %3x%4 in %5x%6 for %7x%8")
                                  .arg(nameOf(tabs), tabs->tabText(i).simplified())
                                  .arg(tab.width())
                                  .arg(tab.height())
                                  .arg(tabs->width())
                                  .arg(tabs->height())
                                  .arg(text.width())
                                  .arg(text.height());
            }
            continue;
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            if (frame->fontMetrics().horizontalAdvance(frame->title()) + 16 > frame->width())
                faults << QStringLiteral("%1: title \"%2\" cut").arg(nameOf(frame), frame->title());
            continue;
        } else {
            continue;
        }
        // A control wholly behind a sibling in front of it by design (the
        // input window shows one of two links in one place) draws nothing.
        if (!widget->visibleRegion().isEmpty())
            texts.append({widget, drawn.translated(inWindow.topLeft())});
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (texts[i].first->parentWidget() == texts[j].first->parentWidget()
                && texts[i].second.intersects(texts[j].second))
                faults
                    << QStringLiteral("%1 and %2: texts overlap").arg(nameOf(texts[i].first), nameOf(texts[j].first));
    return faults;
}

// A birthday under each sign, in zodiac order.
const QList<QPair<QString, int>> SignBirthdays = {
    {"April", 1},   {"May", 1},      {"June", 1},     {"July", 1},    {"August", 1},   {"September", 1},
    {"October", 1}, {"November", 1}, {"December", 1}, {"January", 1}, {"February", 1}, {"March", 1},
};

} // namespace

class OverflowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void nothingClipped_data();
    void nothingClipped();

private:
    void check(QWidget* window, const QString& state);

    ProgramEnds m_ends;
    QStringList m_faults;
};

void OverflowTest::initTestCase()
{
    Look::installLook();
    TranslateKnowledgeTexts();
}

void OverflowTest::cleanup()
{
    closeAllWindows(m_ends);
    delete FormInstance<frmSave>::ifLoaded();
    Language::install(QStringLiteral("en"));
}

void OverflowTest::check(QWidget* window, const QString& state)
{
    for (const QString& fault : faultsOf(window))
        m_faults << state + QStringLiteral(": ") + fault;
}

void OverflowTest::nothingClipped_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("every text 40 % longer") << "";
    for (const Language::Choice& choice : Language::available())
        if (choice.code != QStringLiteral("en"))
            QTest::newRow(qPrintable(choice.name)) << choice.code;
}

void OverflowTest::nothingClipped()
{
    QFETCH(QString, language);
    TemplateTranslator lengthening(QStringLiteral(":/translations/quillora.ts"), lengthened);
    if (language.isEmpty())
        QCoreApplication::installTranslator(&lengthening);
    else
        Language::install(language);
    m_faults.clear();
    MessageAnswers answers;

    frmMain* input = openInputWindow();
    QVERIFY(input);
    check(input, QStringLiteral("input window"));
    closeAllWindows(m_ends);

    for (int sign = 0; sign < SignBirthdays.size(); ++sign) {
        for (int cardSet = 0; cardSet < 3; ++cardSet) {
            const QString reading = QStringLiteral("sign %1, card set %2").arg(sign).arg(cardSet);
            frmAstroTarotResult* result
                = showReading(SignBirthdays[sign].first, SignBirthdays[sign].second, 1990, cardSet);
            QVERIFY(result);
            auto* tabs = child<QTabBar>(result, "TS");
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                check(result, reading + QStringLiteral(", page %1").arg(tab + 1));
            }
            tabs->setCurrentIndex(0);
            for (const char* link : {"lblPositive", "lblNegative"}) {
                QTest::mouseClick(child<QWidget>(result, link), Qt::LeftButton);
                check(result, reading + QStringLiteral(", ") + QLatin1String(link) + QStringLiteral(" open"));
            }
            tabs->setCurrentIndex(1);
            for (std::size_t card = 1; card < modAstroTarot::ReadingCards(result->reading()).size(); ++card) {
                QTest::mouseClick(child<QPushButton>(result, "cmdCardNext"), Qt::LeftButton);
                check(result, reading + QStringLiteral(", card %1").arg(card + 1));
            }
            if (sign == 0 && cardSet == 0) {
                bool reportChecked = false;
                throughReportWindow(result, [&](frmSave* report) {
                    check(report, QStringLiteral("report"));
                    reportChecked = true;
                });
                QVERIFY2(reportChecked, "the report window never opened");
                bool aboutChecked = false;
                ModalWindowAnswer<frmAbout> person([&](frmAbout* about) {
                    check(about, QStringLiteral("about box"));
                    aboutChecked = true;
                    about->close();
                });
                result->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
                QVERIFY2(aboutChecked, "the about box never opened");
            }
            closeAllWindows(m_ends);
        }
    }
    m_faults.removeDuplicates();
    // Each on a line of its own: a test's message is cut at a thousand characters.
    for (const QString& fault : std::as_const(m_faults))
        qInfo().noquote() << fault;
    QVERIFY2(m_faults.isEmpty(), qPrintable(QString::number(m_faults.size()) + QStringLiteral(" faults, above")));
}

QTEST_MAIN(OverflowTest)
#include "tst_overflow.moc"
