// Captions as stored and as shown, and long texts fitted to their box.
#include <QtTest>

#include "ui/CaptionLabel.h"
#include "ui/Look.h"

class CaptionLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Look::installLook(); }

    void fitsTheLargestQuarterPoint_data();
    void fitsTheLargestQuarterPoint();
};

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

QTEST_MAIN(CaptionLabelTest)
#include "tst_captionlabel.moc"
