// The program's style, as every window draws with it.
#include <QProxyStyle>
#include <QtTest>

#include "assets/PictureRaster.h"
#include "ui/Look.h"

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Look::installLook(); }
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void standardIconsAreTheUnderlyingStyles_data();
    void standardIconsAreTheUnderlyingStyles();
    void programIconAtEverySize_data();
    void programIconAtEverySize();
};

void LookTest::standardIconsAreTheUnderlyingStyles_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("icon");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // The menu bar's overflow button points the way the text runs.
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char* way = direction == Qt::LeftToRight ? "left to right" : "right to left";
        QTest::addRow("overflow button, %s", way) << QStyle::SP_ToolBarHorizontalExtensionButton << direction;
        QTest::addRow("back arrow, %s", way) << QStyle::SP_ArrowBack << direction;
    }
    QTest::newRow("message box question") << QStyle::SP_MessageBoxQuestion << Qt::LeftToRight;
}

// The style keeps the icons it has made; each still looks as the underlying
// style draws it for the layout direction in force, however often it is
// asked for and whichever direction was asked for before. Each is set beside
// an icon of the underlying style asked for as often: from Qt 6.8 on, the
// overflow button's icon gives another image the second time it is drawn.
void LookTest::standardIconsAreTheUnderlyingStyles()
{
    QFETCH(QStyle::StandardPixmap, icon);
    QFETCH(Qt::LayoutDirection, direction);

    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    for (const auto before : {Qt::LeftToRight, Qt::RightToLeft}) {
        QGuiApplication::setLayoutDirection(before);
        style->standardIcon(icon);
    }
    QGuiApplication::setLayoutDirection(direction);
    const QIcon underlying = style->baseStyle()->standardIcon(icon);
    QVERIFY(!underlying.isNull());
    for (int asked = 0; asked < 2; ++asked)
        QCOMPARE(style->standardIcon(icon).pixmap(32).toImage(), underlying.pixmap(32).toImage());
}

void LookTest::programIconAtEverySize_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("drawn"); // the size drawn ahead it is made from

    for (int side : PictureManifest::IconSizes)
        QTest::addRow("%d px, drawn ahead", side) << side << side;
    QTest::newRow("between two sizes") << 40 << 48;
    QTest::newRow("below the smallest") << 12 << 16;
    QTest::newRow("above the largest") << 300 << 256;
}

// The icon lists every size drawn ahead and gives each as drawn; a size in
// between is the next larger one scaled down, never one scaled up.
void LookTest::programIconAtEverySize()
{
    QFETCH(int, asked);
    QFETCH(int, drawn);

    const QIcon& icon = Look::programIcon();
    QCOMPARE(icon.availableSizes().size(), std::size(PictureManifest::IconSizes));
    const QImage ahead = PictureRaster::readDrawnAhead(PictureRaster::iconPath(drawn));
    QVERIFY(!ahead.isNull());
    const QImage shown = icon.pixmap(QSize(asked, asked)).toImage().convertToFormat(ahead.format());
    const int side = std::min(asked, drawn);
    QCOMPARE(shown.size(), QSize(side, side));
    if (side == drawn)
        QCOMPARE(shown, ahead);
    else
        QCOMPARE(shown, ahead.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // A disabled icon is the style's greyed form of it.
    QVERIFY(icon.pixmap(QSize(asked, asked), QIcon::Disabled).toImage().convertToFormat(ahead.format()) != shown);
}

QTEST_MAIN(LookTest)
#include "tst_look.moc"
