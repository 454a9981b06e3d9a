// What a screen reader is told about the windows, read through Qt's own
// accessibility interfaces: names of inputs and pictures, headings read with
// their values, and links that are links with an action. The AT-SPI walk in
// tests/a11y checks the same on the real program; these cases are the cheap,
// detailed ones.
#include <QAccessible>
#include <QtTest>

#include "result/CardPage.h"
#include "result/ImageList.h"
#include "result/PictureNames.h"
#include "support/ReadingDriver.h"
#include "ui/LinkLabel.h"

using namespace modAstroTarot;
using Pictures = ImageList::Pictures;
Q_DECLARE_METATYPE(ImageList::Pictures)

namespace {

QAccessibleInterface* accessible(QWidget* window, const QString& name)
{
    QWidget* control = child<QWidget>(window, name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

QString accessibleName(QWidget* window, const QString& name)
{
    QAccessibleInterface* control = accessible(window, name);
    return control ? control->text(QAccessible::Name) : QStringLiteral("<no %1>").arg(name);
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Look::installLook(); }
    void cleanup() { closeAllWindows(m_ends); }

    void pictureNames_data();
    void pictureNames();
    void everyPictureHasAName();
    void inputWindow_data();
    void inputWindow();
    void listsSayTheirEntry();
    void sunSignValuesReadWithTheirHeadings_data();
    void sunSignValuesReadWithTheirHeadings();
    void pictureNameFollowsTheCard();
    void linksAreLinksWithAnAction();

private:
    ProgramEnds m_ends;
};

void AccessibleNamesTest::pictureNames_data()
{
    QTest::addColumn<Pictures>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("major card") << Pictures::Major << "Strength"
                                << "Strength, tarot card";
    QTest::newRow("minor card") << Pictures::Minor << "King of Wands"
                                << "King of Wands, tarot card";
    QTest::newRow("emblem") << Pictures::SunSign << "Leo"
                            << "Leo, sun sign emblem";
    QTest::newRow("fire ace") << Pictures::Element << "Fire"
                              << "Ace of Wands";
    QTest::newRow("earth ace") << Pictures::Element << "Earth"
                               << "Ace of Pentacles";
    QTest::newRow("air ace") << Pictures::Element << "Air"
                             << "Ace of Swords";
    QTest::newRow("water ace") << Pictures::Element << "Water"
                               << "Ace of Cups";
    QTest::newRow("Saturn's card") << Pictures::Planet << "Saturn"
                                   << "The World, tarot card";
    QTest::newRow("Mars's card") << Pictures::Planet << "Mars"
                                 << "The Tower, tarot card";
    QTest::newRow("Sun's card") << Pictures::Planet << "Sun"
                                << "The Sun, tarot card";
    QTest::newRow("Jupiter's card") << Pictures::Planet << "Jupiter"
                                    << "Wheel of Fortune, tarot card";
    QTest::newRow("Mercury's card") << Pictures::Planet << "Mercury"
                                    << "The Magician, tarot card";
    QTest::newRow("Venus's card") << Pictures::Planet << "Venus"
                                  << "The Empress, tarot card";
    QTest::newRow("Moon's card") << Pictures::Planet << "Moon"
                                 << "The Moon, tarot card";
    QTest::newRow("unknown planet") << Pictures::Planet << "Pluto"
                                    << "";
    QTest::newRow("unknown element") << Pictures::Element << "Ether"
                                     << "";
    QTest::newRow("no key") << Pictures::Major << ""
                            << "";
}

void AccessibleNamesTest::pictureNames()
{
    QFETCH(Pictures, list);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QCOMPARE(PictureName(list, key), name);
}

// A picture added to a list without a name would be announced by its page.
void AccessibleNamesTest::everyPictureHasAName()
{
    const Pictures lists[] = {Pictures::Major, Pictures::Minor, Pictures::Element, Pictures::Planet, Pictures::SunSign};
    for (Pictures pictures : lists) {
        const ImageList list(pictures, nullptr);
        QVERIFY(list.count() > 0);
        for (int position = 1; position <= list.count(); ++position)
            QVERIFY2(!PictureName(pictures, list.key(position)).isEmpty(),
                     qPrintable(list.objectName() + ": " + list.key(position)));
    }
}

void AccessibleNamesTest::inputWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("name box") << "txtName" << QAccessible::EditableText << "Name";
    QTest::newRow("month") << "cboMonth" << QAccessible::ComboBox << "Month of birth";
    QTest::newRow("day") << "cboDate" << QAccessible::ComboBox << "Day of birth";
    QTest::newRow("year") << "cboYear" << QAccessible::ComboBox << "Year of birth";
    QTest::newRow("card set") << "cboTarotCards" << QAccessible::ComboBox
                              << "Get the tarot card from one of the following options";
    QTest::newRow("Calculate") << "cmdCalculate" << QAccessible::Button << "Get Astrology Tarot Result";
    QTest::newRow("Open") << "cmdOpen" << QAccessible::Button << "Open Previously Saved Reading";
    QTest::newRow("forum link") << "Label14" << QAccessible::Link << "Visit the most popular astrology forum";
}

void AccessibleNamesTest::inputWindow()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    frmMain* input = openInputWindow();
    QVERIFY(input);
    QAccessibleInterface* found = accessible(input, control);
    QVERIFY(found);
    QCOMPARE(found->role(), role);
    QCOMPARE(found->text(QAccessible::Name), name);
}

// The entry shown is still told, as the list's description and value.
void AccessibleNamesTest::listsSayTheirEntry()
{
    frmMain* input = openInputWindow();
    QVERIFY(input);
    pick(input, "cboMonth", "August");
    QAccessibleInterface* month = accessible(input, "cboMonth");
    QCOMPARE(month->text(QAccessible::Description), "August");
    QCOMPARE(month->text(QAccessible::Value), "August");
    QCOMPARE(month->childCount(), 1);
    QCOMPARE(month->child(0)->childCount(), 12);
}

void AccessibleNamesTest::sunSignValuesReadWithTheirHeadings_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("date") << "lblDOB"
                          << "Your Date of Birth: August 21, 1990";
    QTest::newRow("sign") << "lblSunSign"
                          << "Your Zodiac Sign: Leo";
    QTest::newRow("element") << "lblSunSignDetails_0"
                             << "Element: Fire";
    QTest::newRow("lucky number, ampersand as shown") << "lblSunSignDetails_2"
                                                      << "Lucky Number: 8 & 9";
    QTest::newRow("lucky day") << "lblSunSignDetails_4"
                               << "Lucky Day: Sunday";
    QTest::newRow("quality") << "lblSunSignDetails_8"
                             << "Quality: Fixed";
    QTest::newRow("season, heading's colon dropped") << "lblTarotElementSeason"
                                                     << "Season: Spring and Summer";
}

void AccessibleNamesTest::sunSignValuesReadWithTheirHeadings()
{
    QFETCH(QString, value);
    QFETCH(QString, name);

    frmAstroTarotResult* result = showReading("August", 21, 1990, 0);
    QVERIFY(result);
    QCOMPARE(accessibleName(result, value), name);
    // The heading labels its value for clients that follow relations (the
    // page's frame is told as a label as well).
    QWidget* valueLabel = child<QWidget>(result, value);
    const auto labels = accessible(result, value)->relations(QAccessible::Label);
    QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const auto& relation) {
        auto* heading = qobject_cast<QLabel*>(relation.first->object());
        return heading && heading->buddy() == valueLabel;
    }));
}

void AccessibleNamesTest::pictureNameFollowsTheCard()
{
    frmAstroTarotResult* result = showReading("August", 21, 1990, 0);
    QVERIFY(result);
    QCOMPARE(accessibleName(result, "picSunSign"), "Leo, sun sign emblem");
    // Images on every page, those behind the front one too, whose pictures
    // are shown only when they come to the front.
    for (const char* picture : {"picSunSign", "picTarotElement", "picTarotPlanet", "picArcana"}) {
        QAccessibleInterface* image = accessible(result, picture);
        QCOMPARE(image->role(), QAccessible::Graphic);
        QVERIFY(image->imageInterface());
        QVERIFY2(!image->imageInterface()->imageSize().isEmpty(), picture);
    }
    QCOMPARE(accessibleName(result, "picTarotElement"), "Ace of Wands");
    QCOMPARE(accessibleName(result, "picTarotPlanet"), "The Sun, tarot card");

    QCOMPARE(accessibleName(result, "picArcana"), "Strength, tarot card");
    auto* cards = child<CardPage>(result, "picTarotCardToArcana");
    cards->cmdCardNext_Click();
    QCOMPARE(accessibleName(result, "picArcana"), "Sun, tarot card");
    cards->cmdCardBack_Click();
    QCOMPARE(accessibleName(result, "picArcana"), "Strength, tarot card");
}

// A link's action does what a click does, after the client has its answer;
// an open trait view's text is told on the link that closes it.
void AccessibleNamesTest::linksAreLinksWithAnAction()
{
    frmAstroTarotResult* result = showReading("August", 21, 1990, 0);
    QVERIFY(result);
    QAccessibleInterface* positive = accessible(result, "lblPositive");
    QCOMPARE(positive->role(), QAccessible::Link);
    QVERIFY(positive->state().linked);
    QCOMPARE(positive->text(QAccessible::Name), "Click Here To Get The Details Positive Traits");
    QAccessibleActionInterface* action = positive->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames().value(0), QAccessibleActionInterface::pressAction());

    action->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!child<QWidget>(result, "lblPositiveTraits")->isVisible());
    QTRY_VERIFY(child<QWidget>(result, "lblPositiveTraits")->isVisible());
    QCOMPARE(positive->text(QAccessible::Name), "Click Here To Go Back To Main Screen");
    QCOMPARE(positive->text(QAccessible::Description),
             QString::fromLatin1(LoadSignProfile("Leo").PositiveTraits).simplified());

    action->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!child<QWidget>(result, "lblPositiveTraits")->isVisible());
    QVERIFY(positive->text(QAccessible::Description).isEmpty());
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
