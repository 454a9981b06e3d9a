// Every window on the screen this run was given (screens/*.json): a window
// too large for it opens as large as the screen allows, with all its controls
// in reach by scrolling and laid out as designed; a window that fits is left
// as designed, with no scroll area.
#include <QScreen>
#include <QScrollArea>
#include <QtTest>
#include <functional>
#include <memory>

#include "menus/frmAbout.h"
#include "support/ModalWindowAnswer.h"
#include "support/ReadingDriver.h"

namespace {

using WindowCheck = std::function<void(QWidget*)>;

// Opens the window as the program does and runs `check` while it is up.
void withWindowOpen(const QString& name, const WindowCheck& check)
{
    bool checked = false;
    const WindowCheck checkOnce = [&checked, check](QWidget* window) {
        checked = true;
        check(window);
    };
    if (name == "frmMain") {
        frmMain* input = openInputWindow();
        QVERIFY(input);
        checkOnce(input);
    } else if (name == "frmAstroTarotResult") {
        frmAstroTarotResult* result = showReading(QStringLiteral("March"), 21, 1990, 1);
        QVERIFY(result && QTest::qWaitForWindowExposed(result));
        checkOnce(result);
    } else if (name == "frmSave") {
        frmAstroTarotResult* result = showReading(QStringLiteral("March"), 21, 1990, 1);
        QVERIFY(result);
        ModalWindowAnswer<frmSave> person(checkOnce);
        QTest::mouseClick(child<QPushButton>(result, "cmdSave"), Qt::LeftButton);
        QVERIFY(person.answered());
    } else if (name == "frmAbout") {
        ModalWindowAnswer<frmAbout> person(checkOnce);
        ShowAboutBox();
        QVERIFY(person.answered());
    }
    QVERIFY2(checked, qPrintable(name));
}

// The same window as built, never shown: the design to compare with.
std::unique_ptr<QWidget> designed(const QString& name)
{
    if (name == "frmMain")
        return std::make_unique<frmMain>();
    if (name == "frmAstroTarotResult")
        return std::make_unique<frmAstroTarotResult>();
    if (name == "frmSave")
        return std::make_unique<frmSave>();
    return std::make_unique<frmAbout>();
}

// The scroll area a window too large for its screen puts its controls in; the
// windows hold scrolling boxes of their own, such as the trait views.
QScrollArea* scrollArea(QWidget* window)
{
    return window->findChild<QScrollArea*>(QStringLiteral("scrClient"));
}

// Where the controls lie: a main window's central widget, a dialog itself, or
// what a scroll area holds.
QWidget* client(QWidget* window)
{
    if (QScrollArea* scroll = scrollArea(window))
        return scroll->widget();
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return main->centralWidget();
    return window;
}

// Every named widget's place within the client area.
QMap<QString, QPoint> places(QWidget* window)
{
    QWidget* area = client(window);
    QMap<QString, QPoint> found;
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            found.insert(widget->objectName(), widget->mapTo(area, QPoint()));
    }
    return found;
}

// The logical size of each screen the test runs on.
const QMap<QString, QSize> kScreenSizes = {
    {"plain", QSize(800, 600)}, // 800 × 600 pixels at the usual scale
    {"small", QSize(640, 512)}, // 1280 × 1024 at twice the scale
    {"tiny", QSize(400, 300)},  // 800 × 600 at twice the scale
};

QString screenName()
{
    return QGuiApplication::primaryScreen()->name();
}

QRect onScreen(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint()), widget->size()};
}

// True when the control is in view and on the screen: whole, or in part in
// each direction where it is larger than the view (a report box larger than
// the view shows its text cursor, say).
bool inView(QWidget* window, QWidget* control)
{
    const QScrollArea* scroll = scrollArea(window);
    const QWidget* view = scroll ? scroll->viewport() : window;
    const QRect seen = onScreen(view).intersected(onScreen(control));
    const QSize whole = control->size();
    const QSize room = view->size();
    return !seen.isEmpty() && (seen.width() == whole.width() || whole.width() > room.width())
        && (seen.height() == whole.height() || whole.height() > room.height())
        && window->screen()->availableGeometry().contains(seen);
}

// Scrolls to the control as a person would, and tells whether it is then in view.
bool inReach(QWidget* window, QWidget* control)
{
    if (QScrollArea* scroll = scrollArea(window))
        scroll->ensureWidgetVisible(control, 0, 0);
    return inView(window, control);
}

// The controls Tab goes through, in order.
QStringList tabOrder(QWidget* window)
{
    QStringList names;
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) && widget->isEnabled())
            names << widget->objectName();
    }
    return names;
}

} // namespace

class SmallScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { closeAllWindows(m_ends); }

    void windows_data();
    void screenAsConfigured();
    void fitsTheScreen_data() { windows_data(); }
    void fitsTheScreen();
    void controlsInReach_data() { windows_data(); }
    void controlsInReach();
    void layoutAsDesigned_data() { windows_data(); }
    void layoutAsDesigned();
    void tabWalksTheDesignedOrder_data() { windows_data(); }
    void tabWalksTheDesignedOrder();
    void offersNoMaximise_data() { windows_data(); }
    void offersNoMaximise();

private:
    ProgramEnds m_ends;
};

void SmallScreensTest::initTestCase()
{
    Look::installLook();
}

void SmallScreensTest::windows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QStringList>("scrollsOn");
    QTest::addColumn<bool>("minimises");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("input") << "frmMain" << QSize(395, 411) << QStringList{"tiny"} << false
                           << QStringList{"txtName", "cboMonth", "cboYear", "cboTarotCards", "cmdOpen", "cmdCalculate"};
    QTest::newRow("result") << "frmAstroTarotResult" << QSize(777, 490) << QStringList{"small", "tiny"} << true
                            << QStringList{"lblPositive", "lblNegative", "cmdSave", "cmdBack"};
    QTest::newRow("report") << "frmSave" << QSize(515, 520) << QStringList{"small", "tiny"} << false
                            << QStringList{"Label14", "RTB", "cmdSave", "cmdPrint", "lblFullBrand"};
    QTest::newRow("about") << "frmAbout" << QSize(489, 212) << QStringList{"tiny"} << false
                           << QStringList{"cmdOK", "lblHomePage", "lblCobrand"};
}

// The platform read the screen this run names: the rows' expectations hold for it.
void SmallScreensTest::screenAsConfigured()
{
    QVERIFY2(kScreenSizes.contains(screenName()), qPrintable(screenName()));
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), kScreenSizes.value(screenName()));
}

void SmallScreensTest::fitsTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QSize, clientSize);
    QFETCH(QStringList, scrollsOn);
    const bool scrolls = scrollsOn.contains(screenName());
    withWindowOpen(window, [&](QWidget* shown) {
        const QRect area = shown->screen()->availableGeometry();
        const QRect frame = shown->frameGeometry();
        QVERIFY(area.contains(frame));
        QCOMPARE(client(shown)->size(), clientSize);
        QScrollArea* scroll = scrollArea(shown);
        QCOMPARE(scroll != nullptr, scrolls);
        if (!scroll)
            return;
        // As large as needed in each direction: the whole area, or no more
        // than the client needs.
        const QSize view = scroll->viewport()->size();
        QVERIFY(frame.width() == area.width() || view.width() == clientSize.width());
        QVERIFY(frame.height() == area.height() || view.height() == clientSize.height());
        QVERIFY(view.width() <= clientSize.width() && view.height() <= clientSize.height());
    });
}

void SmallScreensTest::controlsInReach()
{
    QFETCH(QString, window);
    QFETCH(QStringList, controls);
    withWindowOpen(window, [&](QWidget* shown) {
        for (const QString& name : controls) {
            auto* control = child<QWidget>(shown, name);
            QVERIFY2(control && control->isVisible(), qPrintable(name));
            QVERIFY2(inReach(shown, control), qPrintable(name));
        }
    });
}

// Nothing moved within the client area, whether it scrolls or not.
void SmallScreensTest::layoutAsDesigned()
{
    QFETCH(QString, window);
    const std::unique_ptr<QWidget> design = designed(window);
    const QMap<QString, QPoint> expected = places(design.get());
    QVERIFY(expected.size() > 3);
    withWindowOpen(window, [&](QWidget* shown) {
        const QMap<QString, QPoint> actual = places(shown);
        for (auto place = expected.cbegin(); place != expected.cend(); ++place)
            QVERIFY2(actual.value(place.key(), QPoint(-1000, -1000)) == place.value(), qPrintable(place.key()));
    });
}

// Tab goes from control to control as designed, and the view follows it.
void SmallScreensTest::tabWalksTheDesignedOrder()
{
    QFETCH(QString, window);
    const QStringList order = tabOrder(designed(window).get());
    QVERIFY(order.size() > 1);
    withWindowOpen(window, [&](QWidget* shown) {
        QCOMPARE(tabOrder(shown), order);
        shown->activateWindow();
        QTRY_VERIFY(shown->focusWidget());
        for (qsizetype step = 0; step < order.size(); ++step) {
            const QString next = order.at((order.indexOf(shown->focusWidget()->objectName()) + 1) % order.size());
            QTest::keyClick(shown->focusWidget(), Qt::Key_Tab);
            QCOMPARE(shown->focusWidget()->objectName(), next);
            QVERIFY2(inView(shown, shown->focusWidget()), qPrintable(next));
        }
    });
}

// The window manager decides, from the hints: none offers to maximise a window
// of fixed size.
void SmallScreensTest::offersNoMaximise()
{
    QFETCH(QString, window);
    QFETCH(bool, minimises);
    withWindowOpen(window, [&](QWidget* shown) {
        QCOMPARE(shown->minimumSize(), shown->maximumSize());
        QVERIFY(!(shown->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(bool(shown->windowFlags() & Qt::WindowMinimizeButtonHint), minimises);
    });
}

QTEST_MAIN(SmallScreensTest)
#include "tst_smallscreens.moc"
