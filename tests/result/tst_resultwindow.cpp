// The result window: what a reading shows, paging through its cards, the trait
// views and the tabs.
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

#include "ui/OpenWebPage.h"
#include "report/frmSave.h"
#include "result/ImageList.h"
#include "support/MessageAnswers.h"
#include "support/ReadingDriver.h"
#include "ui/LinkLabel.h"
#include "ui/ScrollingCaption.h"

using namespace modAstroTarot;

namespace {

QString caption(QWidget* window, const QString& label)
{
    if (auto* found = child<CaptionLabel>(window, label))
        return found->caption();
    if (auto* found = child<ScrollingCaption>(window, label))
        return found->caption();
    return QStringLiteral("<no %1>").arg(label);
}

QWidget* pageInFront(QWidget* window);

// Brings the page holding `control` to the front through the tab strip, as a
// person does to see it.
void bringToFront(QWidget* window, const QWidget* control)
{
    auto* tabs = child<QTabBar>(window, "TS");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        if (pageInFront(window)->isAncestorOf(control))
            return;
    }
}

// True when `picture` shows the picture at `position` of the image list once
// its page is in front.
bool shows(QWidget* window, const QString& picture, const QString& list, int position)
{
    auto* box = child<QLabel>(window, picture);
    bringToFront(window, box);
    auto* images = window->findChild<ImageList*>(list);
    const QPixmap expected = images->picture(position, window->devicePixelRatioF());
    return !expected.isNull() && box->pixmap().cacheKey() == expected.cacheKey();
}

// True when picArcana shows the picture of the named card.
bool showsCardPicture(QWidget* window, const QString& card)
{
    for (std::size_t row = 0; row < MajorArcanaTable.size(); ++row) {
        if (card == QString::fromLatin1(MajorArcanaTable[row].Name))
            return shows(window, "picArcana", "imgMajor", int(row) + 1);
    }
    for (std::size_t row = 0; row < MinorArcanaTable.size(); ++row) {
        if (card == QString::fromLatin1(MinorArcanaTable[row].Name))
            return shows(window, "picArcana", "imgMinor", int(row) + 1);
    }
    return false;
}

// The knowledge's texts all fit at the design size; a longer one, given
// while its page is behind, shows whether it is fitted.
const QString LongText = QStringLiteral("A text far longer than its box. ").repeated(120);

// A reading whose `paragraph`, on a page behind the first, holds LongText;
// the window is not painted yet.
frmAstroTarotResult* readingWithLongTextBehind(const QString& paragraph)
{
    frmAstroTarotResult* result = showReading("July", 4, 1990, 2);
    if (auto* text = child<CaptionLabel>(result, paragraph))
        text->setCaption(LongText);
    return result;
}

QWidget* pageInFront(QWidget* window)
{
    QWidget* front = nullptr;
    for (QObject* sibling : child<QWidget>(window, "picSunSignInfo")->parentWidget()->children()) {
        if (sibling->objectName().startsWith("picTarotCardTo") || sibling->objectName() == "picSunSignInfo")
            front = static_cast<QWidget*>(sibling);
    }
    return front;
}

} // namespace

class ResultWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Look::installLook(); }
    void cleanup() { closeAllWindows(m_ends); }

    void sunSignPage_data();
    void sunSignPage();
    void elementAndPlanetPages_data();
    void elementAndPlanetPages();
    void firstCard_data();
    void firstCard();
    void cardWalk_data();
    void cardWalk();
    void pagesBehindAreFilledWhenTheyComeToTheFront_data();
    void pagesBehindAreFilledWhenTheyComeToTheFront();
    void pagesBehindArePreparedJustAfterThePaint_data() { pagesBehindAreFilledWhenTheyComeToTheFront_data(); }
    void pagesBehindArePreparedJustAfterThePaint();
    void traitViews_data();
    void traitViews();
    void traitTextsKeepOneFontAndScroll_data();
    void traitTextsKeepOneFontAndScroll();
    void longestTraitTextScrollsByWheelAndKeys();
    void stateSurvivesTabSwitching();
    void reportWindowIsModal();
    void reportOfTheReading_data();
    void reportOfTheReading();

private:
    ProgramEnds m_ends;
};

void ResultWindowTest::sunSignPage_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("dateLine");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("luckyNumber");
    QTest::addColumn<QString>("luckyNumberShown");
    QTest::addColumn<int>("emblem");

    QTest::newRow("Pisces") << "March" << 5 << 1990 << "March 5, 1990"
                            << "Pisces"
                            << "2, 6"
                            << "2, 6" << 12;
    QTest::newRow("Leo") << "August" << 21 << 2050 << "August 21, 2050"
                         << "Leo"
                         << "8 && 9"
                         << "8 & 9" << 5;
    QTest::newRow("Capricorn") << "January" << 1 << 1900 << "January 1, 1900"
                               << "Capricorn"
                               << "8, 2"
                               << "8, 2" << 10;
}

void ResultWindowTest::sunSignPage()
{
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, dateLine);
    QFETCH(QString, sign);
    QFETCH(QString, luckyNumber);
    QFETCH(QString, luckyNumberShown);
    QFETCH(int, emblem);

    frmAstroTarotResult* result = showReading(month, day, year, 2);
    QVERIFY(result);
    QCOMPARE(caption(result, "lblDOB"), dateLine);
    QCOMPARE(caption(result, "lblSunSign"), sign);
    QCOMPARE(caption(result, "lblSunSignDetails_2"), luckyNumber);
    QCOMPARE(child<QLabel>(result, "lblSunSignDetails_2")->text(), luckyNumberShown);
    const SignProfile profile = LoadSignProfile(sign.toStdString());
    QCOMPARE(caption(result, "lblSunSignDetails_6"), QString::fromLatin1(profile.FamousPersonalities));
    QCOMPARE(caption(result, "lblSunSignDetails_8"), QString::fromLatin1(profile.Quality));
    QCOMPARE(caption(result, "lblPositiveTraits"), QString::fromLatin1(profile.PositiveTraits));
    QVERIFY(shows(result, "picSunSign", "imgSunSign", emblem));
    for (const char* link : {"lblPositive", "lblNegative"})
        QCOMPARE(Look::textColor(child<QWidget>(result, link)), Look::LightGreen);
    QCOMPARE(child<QTabBar>(result, "TS")->currentIndex(), 0);
    QCOMPARE(pageInFront(result)->objectName(), "picSunSignInfo");
}

void ResultWindowTest::elementAndPlanetPages_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("suit");
    QTest::addColumn<int>("elementPicture");
    QTest::addColumn<QString>("planet");
    QTest::addColumn<int>("planetPicture");

    QTest::newRow("Gemini") << "June" << 1 << "Air"
                            << "Suit of Swords" << 3 << "Mercury" << 5;
    QTest::newRow("Capricorn") << "January" << 10 << "Earth"
                               << "Suit of Pentacles" << 2 << "Saturn" << 1;
    QTest::newRow("Aquarius") << "February" << 1 << "Air"
                              << "Suit of Swords" << 3 << "Saturn" << 1;
    QTest::newRow("Cancer") << "July" << 4 << "Water"
                            << "Suit of Cups" << 4 << "Moon" << 7;
    QTest::newRow("Leo") << "August" << 4 << "Fire"
                         << "Suit of Wands" << 1 << "Sun" << 3;
}

void ResultWindowTest::elementAndPlanetPages()
{
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(QString, element);
    QFETCH(QString, suit);
    QFETCH(int, elementPicture);
    QFETCH(QString, planet);
    QFETCH(int, planetPicture);

    frmAstroTarotResult* result = showReading(month, day, 1990, 0);
    QVERIFY(result);
    QCOMPARE(caption(result, "lblTarotElementName"), "Your Sun Sign Element is " + element);
    QCOMPARE(caption(result, "lblTarotElementSuit"), "The Associated Tarot Suit is " + suit);
    const ElementSuit& row = ElementTable[elementPicture - 1];
    QCOMPARE(caption(result, "lblTarotElementKeywords"), QString::fromLatin1(row.SuitKeywords));
    QCOMPARE(caption(result, "lblTarotElementDirection"), QString::fromLatin1(row.Direction));
    QCOMPARE(caption(result, "lblTarotElementSeason"), QString::fromLatin1(row.Season));
    QCOMPARE(caption(result, "lblTarotElementDesc"), QString::fromLatin1(row.SuitDescription));
    QVERIFY(shows(result, "picTarotElement", "imgElement", elementPicture));

    QCOMPARE(caption(result, "lblTarotPlanetName"), "The Ruling Planet of your Sun Sign is " + planet);
    const PlanetCard& planetRow = PlanetTable[planetPicture - 1];
    QCOMPARE(caption(result, "lblTarotPlanetKeywords"), "Keywords: " + QString::fromLatin1(planetRow.CardKeywords));
    QVERIFY(!planetRow.CardKeywords.empty());
    QVERIFY(shows(result, "picTarotPlanet", "imgPlanet", planetPicture));
    // Two-paragraph texts read as two lines, without a stray carriage return.
    QVERIFY(!child<QLabel>(result, "lblTarotPlanetDescription")->text().contains('\r'));
}

void ResultWindowTest::firstCard_data()
{
    QTest::addColumn<int>("cardSet");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("picture");
    QTest::newRow("Cancer, major") << 0 << "Chariot"
                                   << "imgMajor" << 4;
    QTest::newRow("Cancer, minor") << 1 << "Queen of Cups"
                                   << "imgMinor" << 4;
    QTest::newRow("Cancer, both") << 2 << "Chariot"
                                  << "imgMajor" << 4;
}

void ResultWindowTest::firstCard()
{
    QFETCH(int, cardSet);
    QFETCH(QString, card);
    QFETCH(QString, list);
    QFETCH(int, picture);

    frmAstroTarotResult* result = showReading("July", 1, 1990, cardSet);
    QVERIFY(result);
    QCOMPARE(caption(result, "lblCardName"), card);
    QVERIFY(shows(result, "picArcana", list, picture));
}

void ResultWindowTest::cardWalk_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("cardSet");
    QTest::addColumn<QString>("clicks");    // N for Next, B for Back
    QTest::addColumn<QStringList>("cards"); // the card shown after each click
    QTest::addColumn<QStringList>("messages");

    const QString last = "You have reached the last card";
    const QString first = "You are at the first card";
    QTest::newRow("Leo, major only") << "August" << 1 << 0 << "NNBBN"
                                     << QStringList{"Sun", "Sun", "Strength", "Strength", "Sun"}
                                     << QStringList{last, first};
    QTest::newRow("Aries, both") << "April" << 1 << 2 << "NNB"
                                 << QStringList{"King of Wands", "King of Wands", "Emperor"} << QStringList{last};
    QTest::newRow("Cancer, both") << "July" << 1 << 2 << "NNN" << QStringList{"Moon", "Queen of Cups", "Queen of Cups"}
                                  << QStringList{last};
    QTest::newRow("three Backs, then Next")
        << "October" << 1 << 2 << "BBBN" << QStringList{"Justice", "Justice", "Justice", "Empress"}
        << QStringList{first, first, first};
}

void ResultWindowTest::cardWalk()
{
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(int, cardSet);
    QFETCH(QString, clicks);
    QFETCH(QStringList, cards);
    QFETCH(QStringList, messages);

    frmAstroTarotResult* result = showReading(month, day, 1990, cardSet);
    QVERIFY(result);
    MessageAnswers answers;
    for (int i = 0; i < clicks.size(); ++i) {
        const char* button = clicks[i] == 'N' ? "cmdCardNext" : "cmdCardBack";
        QTest::mouseClick(child<QPushButton>(result, button), Qt::LeftButton);
        QCOMPARE(caption(result, "lblCardName"), cards[i]);
    }
    QStringList seen;
    for (const SeenMessage& message : answers.messages) {
        QCOMPARE(message.icon, QMessageBox::Critical);
        QCOMPARE(message.title, "Quillora");
        seen << message.text;
    }
    QCOMPARE(seen, messages);
    QVERIFY(showsCardPicture(result, cards.last()));
}

void ResultWindowTest::pagesBehindAreFilledWhenTheyComeToTheFront_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("paragraph");

    // Cancer, both card sets: the Chariot first, the suit of Cups, the Moon.
    QTest::newRow("cards") << "picArcana"
                           << "imgMajor" << 4 << "lblCardDescription";
    QTest::newRow("element") << "picTarotElement"
                             << "imgElement" << 4 << "lblTarotElementDesc";
    QTest::newRow("planet") << "picTarotPlanet"
                            << "imgPlanet" << 7 << "lblTarotPlanetDescription";
}

// A page behind the one in front names its picture for a screen reader at
// once, and shows the picture, and its long text fitted to its box, when it
// comes to the front.
void ResultWindowTest::pagesBehindAreFilledWhenTheyComeToTheFront()
{
    QFETCH(QString, picture);
    QFETCH(QString, list);
    QFETCH(int, position);
    QFETCH(QString, paragraph);

    frmAstroTarotResult* result = readingWithLongTextBehind(paragraph);
    QVERIFY(result);
    auto* box = child<QLabel>(result, picture);
    QVERIFY(!pageInFront(result)->isAncestorOf(box));
    const QString name = box->accessibleName();
    QVERIFY(!name.isEmpty());
    auto* text = child<CaptionLabel>(result, paragraph);

    QVERIFY(shows(result, picture, list, position));
    QCOMPARE(box->accessibleName(), name);
    CaptionLabel neverBehind(QStringLiteral("twin"), QString(), nullptr);
    neverBehind.setFont(Look::verdana(9));
    neverBehind.resize(text->size());
    neverBehind.setSizing(CaptionLabel::Sizing::FitFontToBox);
    neverBehind.setCaption(LongText);
    QVERIFY(neverBehind.font().pointSizeF() < 9);
    QCOMPARE(text->font().pointSizeF(), neverBehind.font().pointSizeF());
}

// Just after the window is painted, a page behind gets its picture and fits
// its texts while it stays behind, out of Tab's way: a tab chosen later only
// raises it.
void ResultWindowTest::pagesBehindArePreparedJustAfterThePaint()
{
    QFETCH(QString, picture);
    QFETCH(QString, list);
    QFETCH(int, position);
    QFETCH(QString, paragraph);

    frmAstroTarotResult* result = readingWithLongTextBehind(paragraph);
    QVERIFY(result);
    auto* box = child<QLabel>(result, picture);
    auto* text = child<CaptionLabel>(result, paragraph);
    const QPixmap expected = result->findChild<ImageList*>(list)->picture(position, result->devicePixelRatioF());
    QVERIFY(box->pixmap().isNull());

    QVERIFY(QTest::qWaitForWindowExposed(result));
    QTRY_COMPARE(box->pixmap().cacheKey(), expected.cacheKey());
    QVERIFY(text->font().pointSizeF() < 9);
    QWidget* page = box->parentWidget();
    while (page->parentWidget() != result->centralWidget())
        page = page->parentWidget();
    QVERIFY(page != pageInFront(result));
    for (const QWidget* control : page->findChildren<QWidget*>())
        QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
}

void ResultWindowTest::traitViews_data()
{
    QTest::addColumn<QString>("clicks"); // P for lblPositive, N for lblNegative, E for Escape
    QTest::addColumn<QString>("state");  // main, positive or negative

    QTest::newRow("open positive") << "P"
                                   << "positive";
    QTest::newRow("open negative") << "N"
                                   << "negative";
    QTest::newRow("positive, closed again") << "PP"
                                            << "main";
    QTest::newRow("negative replaces positive") << "PN"
                                                << "negative";
    QTest::newRow("negative, closed again") << "NN"
                                            << "main";
    QTest::newRow("positive replaces negative") << "NP"
                                                << "positive";
    QTest::newRow("positive, negative, closed") << "PNN"
                                                << "main";
    QTest::newRow("Escape closes positive") << "PE"
                                            << "main";
    QTest::newRow("Escape closes negative") << "PNE"
                                            << "main";
    QTest::newRow("Escape with nothing open") << "E"
                                              << "main";
    QTest::newRow("Escape, then open again") << "NEP"
                                             << "positive";
}

void ResultWindowTest::traitViews()
{
    QFETCH(QString, clicks);
    QFETCH(QString, state);

    frmAstroTarotResult* result = showReading("November", 2, 1990, 2);
    QVERIFY(result);
    auto* positive = child<LinkLabel>(result, "lblPositive");
    auto* negative = child<LinkLabel>(result, "lblNegative");
    QVERIFY(activate(result));
    for (QChar click : clicks) {
        if (click == 'E')
            QTest::keyClick(result, Qt::Key_Escape);
        else
            QTest::mouseClick(click == 'P' ? positive : negative, Qt::LeftButton);
    }

    const QString back = "Click Here To Go Back To Main Screen";
    const bool positiveOpen = state == "positive";
    const bool negativeOpen = state == "negative";
    QCOMPARE(positive->caption(), positiveOpen ? back : "Click Here To Get The Details Positive Traits");
    QCOMPARE(negative->caption(), negativeOpen ? back : "Click Here To Get The Details Negative Traits");
    QCOMPARE(Look::textColor(positive), positiveOpen ? Look::LightCyan : Look::LightGreen);
    QCOMPARE(Look::textColor(negative), negativeOpen ? Look::LightCyan : Look::LightGreen);
    QCOMPARE(child<QWidget>(result, "lblPositiveTraits")->isVisible(), positiveOpen);
    QCOMPARE(child<QWidget>(result, "lblNegativeTraits")->isVisible(), negativeOpen);
    // An open view never covers the links.
    for (const char* traits : {"lblPositiveTraits", "lblNegativeTraits"}) {
        const QRect box = child<QWidget>(result, traits)->geometry();
        QVERIFY(!box.intersects(positive->geometry()));
        QVERIFY(!box.intersects(negative->geometry()));
    }
}

namespace {

struct SignDate {
    const char* sign;
    const char* month;
};
// A date well inside each sign.
constexpr std::array<SignDate, 12> kSignDates = {{
    {"Aries", "April"},
    {"Taurus", "May"},
    {"Gemini", "June"},
    {"Cancer", "July"},
    {"Leo", "August"},
    {"Virgo", "September"},
    {"Libra", "October"},
    {"Scorpio", "November"},
    {"Sagittarius", "December"},
    {"Capricorn", "January"},
    {"Aquarius", "February"},
    {"Pisces", "March"},
}};

// Scrolls the view with Page Down until it moves no further; true when its
// text's last line is then inside the box.
bool pageToTheEnd(ScrollingCaption* view)
{
    view->setFocus();
    QScrollBar* bar = view->verticalScrollBar();
    for (int previous = -1; bar->value() != previous;) {
        previous = bar->value();
        QTest::keyClick(view, Qt::Key_PageDown);
    }
    const QWidget* text = view->textLabel();
    return text->mapTo(view->viewport(), QPoint(0, text->height())).y() <= view->viewport()->height();
}

} // namespace

void ResultWindowTest::traitTextsKeepOneFontAndScroll_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("month");
    for (const SignDate& date : kSignDates)
        QTest::newRow(date.sign) << date.sign << date.month;
}

// Every view of every sign reads in the same font, shows its whole text and
// can be scrolled to its last line; no long text is made smaller to fit.
void ResultWindowTest::traitTextsKeepOneFontAndScroll()
{
    QFETCH(QString, sign);
    QFETCH(QString, month);

    frmAstroTarotResult* result = showReading(month, 1, 1990, 2);
    QVERIFY(result);
    QCOMPARE(caption(result, "lblSunSign"), sign);
    QVERIFY(activate(result));
    const QFont designed = Look::dialogFont();
    for (const char* link : {"lblPositive", "lblNegative"}) {
        QTest::mouseClick(child<LinkLabel>(result, link), Qt::LeftButton);
        auto* view = child<ScrollingCaption>(result, QString::fromLatin1(link) + "Traits");
        QVERIFY(view->isVisible());
        const QLabel* text = view->textLabel();
        QCOMPARE(text->font().pointSizeF(), designed.pointSizeF());
        QCOMPARE(text->font().family(), designed.family());
        QCOMPARE(text->text(), CaptionLabel::shownText(view->caption()));
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QVERIFY2(pageToTheEnd(view), link);
    }
}

void ResultWindowTest::longestTraitTextScrollsByWheelAndKeys()
{
    const SignDate* longest = nullptr;
    std::size_t longestSize = 0;
    for (const SignDate& date : kSignDates) {
        const SignProfile profile = LoadSignProfile(date.sign);
        if (profile.PositiveTraits.size() > longestSize) {
            longest = &date;
            longestSize = profile.PositiveTraits.size();
        }
    }
    frmAstroTarotResult* result = showReading(longest->month, 1, 1990, 2);
    QVERIFY(result);
    QVERIFY(activate(result));
    QTest::mouseClick(child<LinkLabel>(result, "lblPositive"), Qt::LeftButton);
    auto* view = child<ScrollingCaption>(result, "lblPositiveTraits");
    QScrollBar* bar = view->verticalScrollBar();
    // Without a text longer than its box there would be nothing to scroll.
    QVERIFY2(bar->maximum() > 0, longest->sign);

    QWidget* viewport = view->viewport();
    const QPoint middle = viewport->rect().center();
    QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QVERIFY(bar->value() > 0);

    bar->setValue(0);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    QVERIFY(bar->value() > 0);
    QVERIFY(pageToTheEnd(view));
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(view, Qt::Key_PageUp);
    QVERIFY(bar->value() < bar->maximum());

    // Escape from inside the view closes it and leaves the focus on its link.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(result, "lblPositive"));
}

void ResultWindowTest::stateSurvivesTabSwitching()
{
    frmAstroTarotResult* result = showReading("March", 1, 1990, 2); // Pisces
    QVERIFY(result);
    auto* tabs = child<QTabBar>(result, "TS");
    QTest::mouseClick(child<LinkLabel>(result, "lblNegative"), Qt::LeftButton);
    tabs->setCurrentIndex(1);
    QCOMPARE(pageInFront(result)->objectName(), "picTarotCardToArcana");
    QTest::mouseClick(child<QPushButton>(result, "cmdCardNext"), Qt::LeftButton);
    QCOMPARE(caption(result, "lblCardName"), "Hanged Man");
    tabs->setCurrentIndex(3);
    QCOMPARE(pageInFront(result)->objectName(), "picTarotCardToPlanet");
    tabs->setCurrentIndex(0);
    QCOMPARE(pageInFront(result)->objectName(), "picSunSignInfo");
    QVERIFY(child<QWidget>(result, "lblNegativeTraits")->isVisible());
    tabs->setCurrentIndex(1);
    QCOMPARE(caption(result, "lblCardName"), "Hanged Man");
    // Choosing the tab already chosen changes nothing.
    tabs->setCurrentIndex(1);
    QCOMPARE(pageInFront(result)->objectName(), "picTarotCardToArcana");
}

void ResultWindowTest::reportWindowIsModal()
{
    frmAstroTarotResult* result = showReading("May", 30, 1990, 1);
    QVERIFY(result);
    QString modalName;
    ModalWindowAnswer<QDialog> person([&modalName](QDialog* modal) {
        modalName = modal->objectName();
        modal->close();
    });
    QTest::mouseClick(child<QPushButton>(result, "cmdSave"), Qt::LeftButton);
    // The click returns only once the report window has closed.
    QCOMPARE(modalName, "frmSave");
    QVERIFY(result->isVisible());
    QCOMPARE(m_ends.count, 0);
}

void ResultWindowTest::reportOfTheReading_data()
{
    QTest::addColumn<int>("cardSet");
    QTest::addColumn<QString>("firstCard");
    QTest::newRow("major") << 0 << "Chariot";
    QTest::newRow("minor") << 1 << "Queen of Cups";
    QTest::newRow("both") << 2 << "Chariot";
}

// The report describes the reading as first shown: the card section is headed
// by the card tab's caption as designed and holds the first card, however far
// the person pages afterwards.
void ResultWindowTest::reportOfTheReading()
{
    QFETCH(int, cardSet);
    QFETCH(QString, firstCard);

    frmAstroTarotResult* result = showReading("July", 1, 1990, cardSet); // Cancer
    QVERIFY(result);
    MessageAnswers answers;
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(child<QPushButton>(result, "cmdCardNext"), Qt::LeftButton);

    QString report;
    throughReportWindow(result,
                        [&report](frmSave* window) { report = child<QTextEdit>(window, "RTB")->toPlainText(); });
    QVERIFY(report.startsWith("Sun Sign Details\nSun Sign - Cancer\n"));
    QVERIFY(report.contains("Compatibility - Pisces && Scorpio\n"));
    QVERIFY(report.contains("\nMajor And Minor Arcana Tarot Card\nCard Name - " + firstCard + "\n"));
    QVERIFY(report.contains("\nSun Sign Element - Your Sun Sign Element is Water\n"));
    QVERIFY(report.endsWith("Report Generated By " + modHelp::PageAddress(modHelp::WebPage::Home)));
}

QTEST_MAIN(ResultWindowTest)
#include "tst_resultwindow.moc"
