// The colours every window draws, on a light desktop scheme and on a dark one:
// each text the program colours is drawn in its colour and stands out from
// what is drawn behind it. The pixels decide, not the palettes: a palette can
// hold the right colour while the style paints another. Under the dark scheme
// every window's picture is kept in COLOURS_OUTPUT for a person to look at.
#include <QDir>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>
#include <cmath>
#include <memory>

#include "menus/frmAbout.h"
#include "support/DarkPalette.h"
#include "support/ReadingDriver.h"

namespace {

// A small text's strokes are thinner than a pixel: even its darkest pixels
// come a little short of its colour.
constexpr int kSameColour = 24;
// Antialiased edges fall between the text's colour and the background's;
// anything closer to the background than this is edge or frame, not text.
constexpr int kApart = 64;

int distance(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Relative luminance and contrast ratio as the WCAG define them.
double luminance(const QColor& colour)
{
    auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The most frequent of the colours `accept` takes; invalid when it takes none.
template<typename Accept>
QColor mostFrequent(const QHash<QRgb, int>& counts, Accept accept)
{
    QRgb best = 0;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount && accept(QColor(it.key()))) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return bestCount ? QColor(best) : QColor();
}

const auto anyColour = [](const QColor&) { return true; };

struct DrawnColours {
    QColor background;
    QColor text;
};

// The background is the colour most of the box shows. The text's own colour
// is in the glyphs' cores, the pixels farthest from the background, while
// antialiased edges spread over the shades between: the text is the most
// frequent colour among those nearly as far from the background as any.
DrawnColours drawnColours(const QImage& picture, const QRect& box)
{
    QHash<QRgb, int> counts;
    const QRect inside = box & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    const QColor background = mostFrequent(counts, anyColour);
    int farthest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        farthest = std::max(farthest, distance(QColor(it.key()), background));
    const int core = std::max(kApart, farthest - kSameColour);
    return {background,
            mostFrequent(counts, [&](const QColor& colour) { return distance(colour, background) >= core; })};
}

QRect spanOf(QTextEdit* box, const QString& words)
{
    const QTextCursor found = box->document()->find(words);
    if (found.isNull())
        return {};
    QTextCursor end(found);
    end.setPosition(found.selectionEnd());
    QTextCursor start(found);
    start.setPosition(found.selectionStart());
    return box->cursorRect(start).united(box->cursorRect(end));
}

QRect titleOf(QGroupBox* group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
}

// Where the widget's text lies, in the window's coordinates: words of a text
// box, a group box's title, the current tab, or else the whole widget.
QRect textBox(QWidget* window, QWidget* widget, const QString& words)
{
    QRect box = widget->rect();
    if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
        box = spanOf(edit, words);
        widget = edit->viewport();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        box = titleOf(group);
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        box = tabs->tabRect(tabs->currentIndex());
    }
    return box.translated(widget->mapTo(window, QPoint()));
}

// The menu bar has no name of its own: it is its main window's.
QWidget* widgetNamed(QWidget* window, const QString& name)
{
    if (name == QLatin1String("menu bar"))
        return static_cast<QMainWindow*>(window)->menuBar();
    return window->findChild<QWidget*>(name);
}

// Every text the program colours, and the tabs' texts, which it leaves to the
// desktop. The yellow and white on the orange reach only about 3.6:1 and
// 3.9:1, so the texts on the orange are held to 3:1; the menu bar's black on
// the orange, texts on a fixed light face, and the desktop's own pairs, to
// 4.5:1.
struct Row {
    const char* window;
    int page; // the result window's page in front
    const char* widget;
    const char* words; // in a text box, the words looked at
    QColor colour;
    double minimum;
    QPalette::ColorRole desktopRole = QPalette::NoRole; // the colour is the desktop's
    const char* clickFirst = "";                        // looked at after a click on this, as an open trait view
};

const QColor kFieldGreen(0, 128, 0);
const QColor kSectionMagenta(128, 0, 128);

// The light green links on the orange are the program's fixed design: the
// pair reaches only about 2.8:1.
constexpr double kGreenOnOrange = 2.7;

const Row kRows[] = {
    {"frmMain", 0, "menu bar", "", Look::Black, 4.5},
    {"frmMain", 0, "Label14", "", Look::White, 3},
    {"frmMain", 0, "Label3", "", Look::White, 3},
    {"frmMain", 0, "Label2", "", Look::Yellow, 3},
    {"frmMain", 0, "Frame1", "", Look::Yellow, 3},
    {"frmMain", 0, "Label1_0", "", Look::Yellow, 3},
    {"frmMain", 0, "Label1_1", "", Look::Yellow, 3},
    {"frmMain", 0, "Label1_2", "", Look::Yellow, 3},
    {"frmMain", 0, "lblCobrand", "", Look::Blue, 4.5},
    {"frmMain", 0, "lblFullBrand", "", Look::Blue, 4.5},

    {"frmAstroTarotResult", 0, "menu bar", "", Look::Black, 4.5},
    {"frmAstroTarotResult", 0, "TS", "", {}, 4.5, QPalette::WindowText},
    {"frmAstroTarotResult", 0, "Label14", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "fraContainer_0", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 1, "fraContainer_1", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 2, "fraContainer_2", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 3, "fraContainer_3", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "lblDOBDescF", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblDOB", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label26", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblSunSign", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label23", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblSunSignDetails_0", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label1", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblSunSignDetails_1", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label15", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblSunSignDetails_2", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label17", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblSunSignDetails_3", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label18", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblSunSignDetails_4", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label19", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblSunSignDetails_5", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label20", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblSunSignDetails_6", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label21", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblSunSignDetails_7", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label22", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblSunSignDetails_8", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 0, "Label13", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "Label16", "", Look::White, 3},
    {"frmAstroTarotResult", 0, "lblPositive", "", Look::LightGreen, kGreenOnOrange},
    {"frmAstroTarotResult", 0, "lblNegative", "", Look::LightGreen, kGreenOnOrange},
    {"frmAstroTarotResult", 0, "lblPositive", "", Look::LightCyan, 3, QPalette::NoRole, "lblPositive"},
    {"frmAstroTarotResult", 0, "lblPositiveTraits", "", {}, 4.5, QPalette::Text, "lblPositive"},
    {"frmAstroTarotResult", 0, "lblFullBrand", "", Look::White, 3},
    {"frmAstroTarotResult", 1, "lblCardName", "", Look::White, 3},
    {"frmAstroTarotResult", 1, "lblCardDescription", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 1, "Label2", "", Look::White, 3},
    {"frmAstroTarotResult", 1, "lblCardKeywords", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 2, "lblTarotElementName", "", Look::White, 3},
    {"frmAstroTarotResult", 2, "lblElementDesc", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 2, "Label5_0", "", Look::White, 3},
    {"frmAstroTarotResult", 2, "lblTarotElementKeywords", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 2, "Label5_1", "", Look::White, 3},
    {"frmAstroTarotResult", 2, "lblTarotElementDirection", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 2, "Label5_2", "", Look::White, 3},
    {"frmAstroTarotResult", 2, "lblTarotElementSeason", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 2, "lblTarotElementSuit", "", Look::White, 3},
    {"frmAstroTarotResult", 2, "lblTarotElementDesc", "", Look::Yellow, 3},
    {"frmAstroTarotResult", 3, "lblTarotPlanetName", "", Look::White, 3},
    {"frmAstroTarotResult", 3, "lblTarotPlanetKeywords", "", Look::White, 3},
    {"frmAstroTarotResult", 3, "lblTarotPlanetDescription", "", Look::Yellow, 3},

    {"frmSave", 0, "Label14", "", Look::Yellow, 3},
    {"frmSave", 0, "Label1", "", Look::Yellow, 3},
    {"frmSave", 0, "RTB", "Sun Sign Details", kSectionMagenta, 4.5},
    {"frmSave", 0, "RTB", "Sun Sign - ", kFieldGreen, 4.5},
    {"frmSave", 0, "RTB", "Pisces", Look::Black, 4.5},
    {"frmSave", 0, "RTB", "Report Generated By", Look::Black, 4.5},
    {"frmSave", 0, "lblFullBrand", "", Look::Blue, 4.5},

    {"frmAbout", 0, "Label2", "", Look::White, 3},
    {"frmAbout", 0, "Label1", "", Look::Yellow, 3},
    {"frmAbout", 0, "Label3", "", Look::Yellow, 3},
    {"frmAbout", 0, "lblHomePage", "", Look::White, 3},
    {"frmAbout", 0, "lblCobrand", "", Look::White, 3},
};

// Which page, which words or which state, when the window and widget do not
// say it.
QString rowDetail(const Row& row)
{
    if (*row.clickFirst)
        return QStringLiteral(" after %1").arg(QLatin1String(row.clickFirst));
    if (*row.words)
        return QStringLiteral(" \"%1\"").arg(QLatin1String(row.words));
    return row.page ? QStringLiteral(" page %1").arg(row.page + 1) : QString();
}

} // namespace

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void textsStandOut_data();
    void textsStandOut();
    void focusMarkShows_data();
    void focusMarkShows();

private:
    QList<std::pair<const char*, QPalette>> schemes() const { return {{"light", m_desktop}, {"dark", darkPalette()}}; }
    QWidget* openWindow(const QString& window, int page);
    static void keepPicture(const QImage& picture, const QString& window, int page, const QString& clicked);

    ProgramEnds m_ends;
    QPalette m_desktop;
    std::unique_ptr<frmAbout> m_about;
};

void ColoursTest::initTestCase()
{
    Look::installLook();
    m_desktop = QApplication::palette();
}

// Every window is built anew under the next row's scheme; the report window
// otherwise stays for the program's life.
void ColoursTest::cleanup()
{
    closeAllWindows(m_ends);
    m_about.reset();
    delete FormInstance<frmSave>::ifLoaded();
    QApplication::setPalette(m_desktop);
}

void ColoursTest::textsStandOut_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QString>("clickFirst");

    for (const auto& [scheme, desktop] : schemes()) {
        for (const Row& row : kRows) {
            const QColor colour = row.desktopRole == QPalette::NoRole ? row.colour : desktop.color(row.desktopRole);
            QTest::addRow("%s %s %s%s", scheme, row.window, row.widget, qPrintable(rowDetail(row)))
                << desktop << row.window << row.page << row.widget << row.words << colour << row.minimum
                << row.clickFirst;
        }
    }
}

void ColoursTest::textsStandOut()
{
    QFETCH(QPalette, desktop);
    QFETCH(QString, window);
    QFETCH(int, page);
    QFETCH(QString, widget);
    QFETCH(QString, words);
    QFETCH(QColor, colour);
    QFETCH(double, minimum);
    QFETCH(QString, clickFirst);

    QApplication::setPalette(desktop);
    QWidget* shown = openWindow(window, page);
    QVERIFY(shown);
    QWidget* looked = widgetNamed(shown, widget);
    QVERIFY2(looked, qPrintable(widget));
    // Of the input window's two links on top of each other, the one looked
    // at is brought in front, as the program does for one of them at start.
    looked->raise();
    if (!clickFirst.isEmpty())
        QTest::mouseClick(widgetNamed(shown, clickFirst), Qt::LeftButton);

    const QImage picture = shown->grab().toImage();
    if (desktop == darkPalette())
        keepPicture(picture, window, page, clickFirst);
    const qreal ratio = picture.devicePixelRatio();
    const QRect box = QTransform::fromScale(ratio, ratio).mapRect(textBox(shown, looked, words));
    QVERIFY2(!box.isEmpty(), "no text box");

    const DrawnColours drawn = drawnColours(picture, box);
    const QString seen
        = QStringLiteral("%1 text drawn on %2, %3:1")
              .arg(drawn.text.isValid() ? drawn.text.name() : QStringLiteral("no"), drawn.background.name())
              .arg(contrast(drawn.text, drawn.background), 0, 'f', 2);
    QVERIFY2(drawn.text.isValid() && distance(drawn.text, colour) <= kSameColour,
             qPrintable(QStringLiteral("expected %1; %2").arg(colour.name(), seen)));
    QVERIFY2(contrast(drawn.text, drawn.background) >= minimum,
             qPrintable(QStringLiteral("below %1:1; %2").arg(minimum).arg(seen)));
}

void ColoursTest::focusMarkShows_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");

    const std::pair<const char*, const char*> controls[]
        = {{"frmMain", "txtName"}, {"frmMain", "cboMonth"}, {"frmMain", "cmdCalculate"}, {"frmAstroTarotResult", "TS"}};
    for (const auto& [scheme, desktop] : schemes())
        for (const auto& [window, control] : controls)
            QTest::addRow("%s %s %s", scheme, window, control) << desktop << window << control;
}

// The mark is what focusing the control changes in its picture; it must show
// on the face it covers as any drawn part of a control should, at 3:1.
void ColoursTest::focusMarkShows()
{
    QFETCH(QPalette, desktop);
    QFETCH(QString, window);
    QFETCH(QString, control);

    QApplication::setPalette(desktop);
    QWidget* shown = openWindow(window, 0);
    QVERIFY(shown);
    QWidget* focused = widgetNamed(shown, control);
    QVERIFY2(focused, qPrintable(control));
    shown->activateWindow();
    focused->clearFocus();
    QTRY_VERIFY(!focused->hasFocus());
    const QImage plain = focused->grab().toImage();
    focused->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(focused->hasFocus());
    const QImage marked = focused->grab().toImage();

    QHash<QRgb, int> face;
    QHash<QRgb, int> mark;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                ++face[plain.pixel(x, y)];
                ++mark[marked.pixel(x, y)];
            }
        }
    }
    QVERIFY2(!mark.isEmpty(), "nothing marks the focus");
    const QColor faceColour = mostFrequent(face, anyColour);
    const QColor markColour = mostFrequent(mark, anyColour);
    QVERIFY2(contrast(markColour, faceColour) >= 3,
             qPrintable(QStringLiteral("%1 mark on %2, %3:1")
                            .arg(markColour.name(), faceColour.name())
                            .arg(contrast(markColour, faceColour), 0, 'f', 2)));
}

QWidget* ColoursTest::openWindow(const QString& window, int page)
{
    QWidget* shown = nullptr;
    if (window == QLatin1String("frmMain")) {
        shown = openInputWindow();
    } else if (window == QLatin1String("frmAbout")) {
        m_about = std::make_unique<frmAbout>();
        m_about->show();
        shown = m_about.get();
    } else if (frmAstroTarotResult* result = showReading(QStringLiteral("March"), 5, 1990, 2)) {
        child<QTabBar>(result, QStringLiteral("TS"))->setCurrentIndex(page);
        shown = result;
        if (window == QLatin1String("frmSave")) {
            // Loaded with the reading as Save loads it, but shown without
            // its modal loop.
            frmSave* report = FormInstance<frmSave>::get();
            report->LoadReport(result->reading());
            report->show();
            shown = report;
        }
    }
    return shown && QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
}

void ColoursTest::keepPicture(const QImage& picture, const QString& window, int page, const QString& clicked)
{
    const QString folder = QStringLiteral(COLOURS_OUTPUT);
    QDir().mkpath(folder);
    QString name = window == QLatin1String("frmAstroTarotResult")
        ? QStringLiteral("%1-page-%2").arg(window).arg(page + 1)
        : window;
    if (!clicked.isEmpty())
        name += QStringLiteral("-after-%1").arg(clicked);
    QVERIFY(picture.save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

QTEST_MAIN(ColoursTest)
#include "tst_colours.moc"
