// Links draw their captions themselves, from a text document laid out once
// for every link of the same text, font and box: what they draw must be what
// Qt's own label draws for a caption that takes the focus, to the pixel.
#include <QtTest>

#include "ui/LinkLabel.h"
#include "ui/Look.h"

class LinkLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Look::installLook(); }

    void drawsAsQtDrawsAFocusableLabel_data();
    void drawsAsQtDrawsAFocusableLabel();
};

namespace {

const QString kLongCaption = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business with our fully branded program and earn "
    "money from every reading your visitors ask for.");

// A caption as the windows place their links, in a link or in Qt's own label.
QImage drawn(QLabel* label, const QString& caption, QSize box, bool wrap, Qt::Alignment alignment, int margin,
             const QColor& colour)
{
    QWidget window;
    window.resize(box + QSize(20, 20));
    QPalette background = window.palette();
    background.setColor(QPalette::Window, Look::Background);
    window.setPalette(background);
    window.setAutoFillBackground(true);
    label->setParent(&window);
    label->setText(caption);
    label->setFont(Look::verdana(8.25, Look::Bold | Look::Underlined));
    Look::setTextColor(label, colour);
    label->setWordWrap(wrap);
    label->setAlignment(alignment);
    label->setMargin(margin);
    label->setGeometry(QRect(QPoint(10, 10), box));
    return window.grab().toImage();
}

} // namespace

void LinkLabelTest::drawsAsQtDrawsAFocusableLabel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<int>("margin");

    const QString shortCaption = QStringLiteral("Visit our web site");
    QTest::newRow("one line, centred") << shortCaption << QSize(266, 13) << false << Qt::Alignment(Qt::AlignCenter)
                                       << 0;
    QTest::newRow("one line, centred in a taller box")
        << shortCaption << QSize(266, 30) << false << Qt::Alignment(Qt::AlignCenter) << 0;
    QTest::newRow("one line, at the bottom left, with a margin")
        << shortCaption << QSize(266, 31) << false << (Qt::AlignLeft | Qt::AlignBottom) << 3;
    QTest::newRow("wrapped, centred") << kLongCaption << QSize(375, 57) << true << Qt::Alignment(Qt::AlignCenter) << 0;
    QTest::newRow("wrapped, left in the middle of a taller box")
        << kLongCaption << QSize(607, 33) << true << (Qt::AlignLeft | Qt::AlignVCenter) << 0;
    QTest::newRow("wrapped, right at the top, cut off below")
        << kLongCaption << QSize(200, 30) << true << (Qt::AlignRight | Qt::AlignTop) << 0;
}

// Each case is drawn by two links of different colours, so that the second
// draws from the document the first laid out.
void LinkLabelTest::drawsAsQtDrawsAFocusableLabel()
{
    QFETCH(QString, caption);
    QFETCH(QSize, box);
    QFETCH(bool, wrap);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(int, margin);

    for (const QColor& colour : {Look::White, Look::Yellow}) {
        auto* qtLabel = new QLabel;
        qtLabel->setTextFormat(Qt::PlainText);
        qtLabel->setFocusPolicy(Qt::StrongFocus);
        const QImage expected = drawn(qtLabel, caption, box, wrap, alignment, margin, colour);
        const QImage actual = drawn(new LinkLabel(QStringLiteral("lblLink"), QString(), nullptr), caption, box, wrap,
                                    alignment, margin, colour);
        QCOMPARE(actual, expected);
    }
}

QTEST_MAIN(LinkLabelTest)
#include "tst_linklabel.moc"
