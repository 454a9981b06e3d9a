// Captions as stored and as shown, and long texts fitted to their box.
#include <QtTest>

#include <utility>

#include "ui/CaptionLabel.h"
#include "ui/Look.h"

Q_DECLARE_METATYPE(CaptionLabel::Sizing)

class CaptionLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Look::installLook(); }

    void showsCaptionsAsStored_data();
    void showsCaptionsAsStored();

    void fitsTheLargestQuarterPoint_data();
    void fitsTheLargestQuarterPoint();
    void heldFittingWaitsForItsRelease_data();
    void heldFittingWaitsForItsRelease();
    void heldSizingToTextWaitsForItsRelease();

    void placeAndSizingInEitherOrder_data();
    void placeAndSizingInEitherOrder();
    void aShorterCaptionReturnsToTheDesign_data();
    void aShorterCaptionReturnsToTheDesign();
};

namespace {

// A label's design box and the room it may grow into, on a window wide
// enough for both.
const QRect kDesignBox(20, 20, 120, 16);
const QRect kRoom(10, 10, 400, 60);

QString words(int count)
{
    return QStringLiteral("wording ").repeated(count).trimmed();
}

struct Fitted {
    QRect geometry;
    qreal pointSize;
    bool wordWrap;
    Qt::Alignment alignment;

    bool operator==(const Fitted&) const = default;
};

Fitted fittedOf(const CaptionLabel& label)
{
    return {label.geometry(), label.font().pointSizeF(), label.wordWrap(), label.alignment()};
}

char* toString(const Fitted& fitted)
{
    const QRect& box = fitted.geometry;
    return qstrdup(QStringLiteral("%1,%2 %3x%4 at %5 pt, wrap %6, alignment %7")
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height())
                       .arg(fitted.pointSize)
                       .arg(fitted.wordWrap)
                       .arg(int(fitted.alignment), 0, 16)
                       .toUtf8()
                       .constData());
}

} // namespace

void CaptionLabelTest::showsCaptionsAsStored_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QStringLiteral("Fire sign") << QStringLiteral("Fire sign");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("doubled ampersand") << QStringLiteral("Cups && Wands") << QStringLiteral("Cups & Wands");
    QTest::newRow("mnemonic") << QStringLiteral("&Calculate") << QStringLiteral("Calculate");
    QTest::newRow("ampersand at the end") << QStringLiteral("Save &") << QStringLiteral("Save ");
    QTest::newRow("three ampersands") << QStringLiteral("a &&& b") << QStringLiteral("a & b");
    QTest::newRow("line break") << QStringLiteral("one\r\ntwo") << QStringLiteral("one\ntwo");
    QTest::newRow("lone carriage return") << QStringLiteral("one\rtwo") << QStringLiteral("one\rtwo");
    QTest::newRow("line breaks and ampersands") << QStringLiteral("A && B\r\n&C") << QStringLiteral("A & B\nC");
}

// A caption is stored as the designer typed it; the label shows it with
// its mnemonic marks taken out and its line breaks as one character.
void CaptionLabelTest::showsCaptionsAsStored()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);

    QCOMPARE(CaptionLabel::shownText(caption), shown);
    CaptionLabel label(QStringLiteral("lblCaption"), caption, nullptr);
    QCOMPARE(label.caption(), caption);
    QCOMPARE(label.text(), shown);
}

void CaptionLabelTest::fitsTheLargestQuarterPoint_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("designSize");

    // From a text that fits at once to one that does not fit even at the
    // smallest size.
    for (int words : {5, 60, 120, 180, 260, 600})
        for (const QSize& box : {QSize(585, 145), QSize(300, 60)})
            QTest::addRow("%d words in %dx%d", words, box.width(), box.height()) << words << box << 9.0;
    QTest::newRow("design size off the quarter steps") << 220 << QSize(585, 145) << 8.1;
}

// The font steps down by quarter points from the design size to the largest
// size at which the text fits, and no further than the first step at or
// below 6.5 points.
void CaptionLabelTest::fitsTheLargestQuarterPoint()
{
    QFETCH(int, words);
    QFETCH(QSize, box);
    QFETCH(qreal, designSize);

    QWidget window;
    CaptionLabel label(QStringLiteral("lblText"), QString(), &window);
    QFont font = Look::verdana(designSize);
    label.setFont(font);
    label.resize(box);
    label.setSizing(CaptionLabel::Sizing::FitFontToBox);
    QStringList text;
    for (int i = 0; i < words; ++i)
        text << QStringLiteral("word%1").arg(i % 7 == 0 ? QStringLiteral("longer") : QString());
    label.setCaption(text.join(' '));

    const qreal chosen = label.font().pointSizeF();
    const qreal steps = (designSize - chosen) / 0.25;
    QCOMPARE(steps, qRound(steps)); // on a quarter-point step
    QVERIFY(chosen <= designSize);
    const auto fits = [&label](qreal pointSize) {
        QFont probe = label.font();
        probe.setPointSizeF(pointSize);
        CaptionLabel twin(QStringLiteral("twin"), QString(), nullptr);
        twin.setFont(probe);
        twin.setWordWrap(true);
        twin.setText(label.text());
        return twin.heightForWidth(label.width()) <= label.height();
    };
    const bool atFloor = chosen <= 6.5;
    QVERIFY2(fits(chosen) || atFloor, "the text does not fit at the size chosen");
    if (chosen < designSize)
        QVERIFY2(!fits(chosen + 0.25), "a quarter point larger would have fitted too");
    QVERIFY(chosen > 6.5 - 0.25);
}

void CaptionLabelTest::heldFittingWaitsForItsRelease_data()
{
    QTest::addColumn<QString>("change"); // what happens while the fitting is held

    QTest::newRow("a new caption") << "caption";
    QTest::newRow("a new box") << "box";
    QTest::newRow("a new caption, then a new box") << "caption and box";
}

// A held label keeps its design size whatever it is given; released, it
// takes the size a label never held takes for the same text and box.
void CaptionLabelTest::heldFittingWaitsForItsRelease()
{
    QFETCH(QString, change);

    // The first fits its first box at the design size, and neither the
    // second box nor the second caption does.
    const QString firstText = QStringLiteral("a rather long word ").repeated(20);
    const QString longText = QStringLiteral("a rather long word ").repeated(80);
    const QFont design = Look::verdana(9);
    // Shown, as a label on a page is: a new box reaches it at once.
    QWidget window;
    window.resize(700, 400);
    window.show();
    const auto makeLabel = [&](const QString& caption, QSize box) {
        auto* label = new CaptionLabel(QStringLiteral("lblText"), QString(), &window);
        label->show();
        label->setFont(design);
        label->resize(box);
        label->setSizing(CaptionLabel::Sizing::FitFontToBox);
        label->setCaption(caption);
        return label;
    };
    CaptionLabel* held = makeLabel(firstText, QSize(585, 145));
    held->holdSizing(true);
    QSize box(585, 145);
    if (change.contains("caption"))
        held->setCaption(longText);
    if (change.contains("box")) {
        box = QSize(300, 60);
        held->resize(box);
    }
    QCOMPARE(held->font().pointSizeF(), design.pointSizeF());

    held->holdSizing(false);
    const CaptionLabel* neverHeld = makeLabel(held->caption(), box);
    QVERIFY(neverHeld->font().pointSizeF() < design.pointSizeF());
    QCOMPARE(held->font().pointSizeF(), neverHeld->font().pointSizeF());
}

// A held label sized to its text keeps its size through a new caption, and
// takes the new caption's size when released.
void CaptionLabelTest::heldSizingToTextWaitsForItsRelease()
{
    QWidget window;
    window.show();
    const auto makeLabel = [&window](const QString& caption) {
        auto* label = new CaptionLabel(QStringLiteral("lblCardName"), caption, &window);
        label->setFont(Look::verdana(9, Look::Bold));
        label->setSizing(CaptionLabel::Sizing::ToText);
        label->show();
        return label;
    };
    CaptionLabel* held = makeLabel(QStringLiteral("Sun"));
    const QSize before = held->size();
    held->holdSizing(true);
    held->setCaption(QStringLiteral("Queen of Cups"));
    QCOMPARE(held->size(), before);

    held->holdSizing(false);
    const QSize neverHeld = makeLabel(QStringLiteral("Queen of Cups"))->size();
    QVERIFY(neverHeld.width() > before.width());
    QCOMPARE(held->size(), neverHeld);
}

void CaptionLabelTest::placeAndSizingInEitherOrder_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<CaptionLabel::Sizing>("sizing");

    for (const auto& [name, sizing] : {std::pair{"fixed", CaptionLabel::Sizing::Fixed},
                                       std::pair{"font fitted to the box", CaptionLabel::Sizing::FitFontToBox}}) {
        QTest::addRow("%s, fits its design", name) << words(1) << sizing;
        QTest::addRow("%s, one line in the room", name) << words(4) << sizing;
        QTest::addRow("%s, wrapped in the room", name) << words(40) << sizing;
    }
}

// How a label sizes itself and where it goes are two calls, and either may
// come first: a label that fitted into its room before it learnt its sizing
// ends where one told its sizing first does.
void CaptionLabelTest::placeAndSizingInEitherOrder()
{
    QFETCH(QString, caption);
    QFETCH(CaptionLabel::Sizing, sizing);

    QWidget window;
    window.resize(kRoom.bottomRight().x() + 10, kRoom.bottomRight().y() + 10);
    const auto makeLabel = [&](bool sizingFirst) {
        auto* label = new CaptionLabel(QStringLiteral("lblText"), caption, &window);
        label->setFont(Look::verdana(9));
        if (sizingFirst)
            label->setSizing(sizing);
        label->setPlace({kDesignBox, kRoom});
        if (!sizingFirst)
            label->setSizing(sizing);
        return fittedOf(*label);
    };
    QCOMPARE(makeLabel(false), makeLabel(true));
}

void CaptionLabelTest::aShorterCaptionReturnsToTheDesign_data()
{
    QTest::addColumn<QString>("longer");

    QTest::newRow("from one line in the room") << words(4);
    QTest::newRow("from wrapped lines in a smaller font") << words(40);
}

// What fitting a long caption into the room changed (box, wrapping,
// alignment, font) is undone for a caption that fits the design again.
void CaptionLabelTest::aShorterCaptionReturnsToTheDesign()
{
    QFETCH(QString, longer);

    QWidget window;
    window.resize(kRoom.bottomRight().x() + 10, kRoom.bottomRight().y() + 10);
    CaptionLabel label(QStringLiteral("lblText"), words(1), &window);
    label.setFont(Look::verdana(9));
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setPlace({kDesignBox, kRoom});
    const Fitted design = fittedOf(label);
    QCOMPARE(design.geometry, kDesignBox);

    label.setCaption(longer);
    QVERIFY(fittedOf(label) != design);
    label.setCaption(words(1));
    QCOMPARE(fittedOf(label), design);
}

QTEST_MAIN(CaptionLabelTest)
#include "tst_captionlabel.moc"
