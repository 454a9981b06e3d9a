#include "result/frmAstroTarotResult.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <cstdlib>

#include "menus/MainMenus.h"
#include "report/frmSave.h"
#include "result/CardPage.h"
#include "result/ElementSuitPage.h"
#include "result/PlanetCardPage.h"
#include "result/SunSignPage.h"
#include "ui/AfterPaint.h"
#include "ui/Controls.h"
#include "ui/FocusReturn.h"
#include "ui/FormInstance.h"
#include "ui/LinkLabel.h"
#include "ui/Look.h"
#include "ui/OpenWebPage.h"
#include "ui/PageLinks.h"
#include "ui/ScreenFit.h"
#include "ui/Shutdown.h"
#include "ui/TextFit.h"
#include "ui/Text.h"

using namespace modAstroTarot;

namespace {

QFont tabFont()
{
    return Look::verdana(8);
}

QRect tabStripBox()
{
    return Look::twipRect(0, 360, 11650, 300);
}

// The strip, grown up to the link above it, for captions in two lines, which
// sit closer to the tabs' edges.
QRect tabStripRoom()
{
    return Look::twipRect(0, 255, 11650, 405);
}

// A tab as high as its caption's lines: Qt's tab bar measures one line.
QString tabStyle(const QFont& font, int lines)
{
    if (lines == 1)
        return QStringLiteral("QTabBar::tab { padding: 3px 5px; }");
    const QFontMetrics metrics(font);
    return QStringLiteral("QTabBar::tab { padding: 1px 4px; height: %1px; }")
        .arg(metrics.lineSpacing() * (lines - 1) + metrics.height());
}

// A caption in two lines, broken at the space nearest its middle.
QString inTwoLines(const QString& caption)
{
    const qsizetype middle = caption.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption.at(i) == QLatin1Char(' ') && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    return best < 0 ? caption : caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1);
}

} // namespace

frmAstroTarotResult::frmAstroTarotResult(QWidget* parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    Look::setUpWindow(this, QStringLiteral("frmAstroTarotResult"), 11655, 7350);

    createMenus();
    AddCentredPageLink(client, QStringLiteral("Label14"),
                       tr("The most popular astrology and tarot discussion forum: visit our web site"),
                       {Look::twipRect(1095, 60, 9465, 195), Look::twipRect(60, 45, 11535, 225)},
                       Look::verdana(8.25, Look::Bold | Look::Underlined), Look::Yellow, modHelp::WebPage::Home);
    createTabStrip(client);
    createPages(client);
    createBottomBand(client);
}

void frmAstroTarotResult::createMenus()
{
    QAction* back = AddFileMenu(this, QStringLiteral("mnuBack"), tr("&Back"), QStringLiteral("mnuSep1"));
    connect(back, &QAction::triggered, this, &frmAstroTarotResult::mnuBack_Click);

    AddHelpMenus(menuBar(), QStringLiteral("mnuSep2"), QStringLiteral("mnuSep3"));
}

void frmAstroTarotResult::createTabStrip(QWidget* client)
{
    TS = new QTabBar(client);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setExpanding(false);
    TS->setDrawBase(false);
    // Four tabs side by side across the window, none behind scroll buttons.
    TS->setFont(tabFont());
    TS->setStyleSheet(tabStyle(tabFont(), 1));
    TS->setUsesScrollButtons(false);
    TS->setGeometry(tabStripBox());
    for (const PageTitle& title : PageTitles)
        TS->addTab(toQString(ShownText(title.tab)));
    fitTabsToStrip();

    // Ctrl+Tab and Ctrl+Shift+Tab (or Ctrl+PgDown, Ctrl+PgUp) page through the
    // tabs from anywhere in the window.
    auto stepTab = [this](int step) { TS->setCurrentIndex((TS->currentIndex() + step + TS->count()) % TS->count()); };
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [stepTab] { stepTab(1); });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [stepTab] { stepTab(-1); });
}

// Captions longer than the English share the strip: the tabs' font steps
// down a little until all four stand side by side; where that is not enough,
// the captions take two lines in a strip grown up into the space above it.
void frmAstroTarotResult::fitTabsToStrip()
{
    // The tabs' height as the style sheet sets it, which the tab bar learns
    // only when it is polished again.
    const auto fits = [this](int lines) {
        int width = 0;
        for (int tab = 0; tab < TS->count(); ++tab)
            width += TS->tabRect(tab).width();
        const QFontMetrics metrics(TS->font());
        const int height = metrics.lineSpacing() * (lines - 1) + metrics.height() + 4;
        return width <= TS->width() && (lines == 1 || height <= TS->height());
    };
    const auto stepFontDownTo = [this, &fits](qreal smallest, int lines) {
        TextFit::steppedDown(
            tabFont(),
            [this, &fits, lines](const QFont& font) {
                TS->setFont(font);
                if (const QString style = tabStyle(font, lines); TS->styleSheet() != style)
                    TS->setStyleSheet(style);
                return fits(lines);
            },
            smallest);
    };
    TS->setGeometry(tabStripBox());
    for (int tab = 0; tab < TS->count(); ++tab)
        TS->setTabText(tab, TS->tabText(tab).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    stepFontDownTo(7, 1);
    if (fits(1))
        return;
    TS->setGeometry(tabStripRoom());
    for (int tab = 0; tab < TS->count(); ++tab)
        TS->setTabText(tab, inTwoLines(TS->tabText(tab)));
    stepFontDownTo(TextFit::SmallestPointSize, 2);
}

void frmAstroTarotResult::createPages(QWidget* client)
{
    auto* sunSignPage = new SunSignPage(client);
    m_cardPage = new CardPage(client);
    m_pages = {sunSignPage, m_cardPage, new ElementSuitPage(client), new PlanetCardPage(client)};
    // Choosing a tab brings its page to the front and resets nothing.
    connect(TS, &QTabBar::currentChanged, this, &frmAstroTarotResult::bringPageToFront);
    bringPageToFront(0);
}

void frmAstroTarotResult::bringPageToFront(int page)
{
    if (page < 0 || page >= int(m_pages.size()))
        return;
    for (int i = 0; i < int(m_pages.size()); ++i)
        m_pages[i]->setInFront(i == page);
}

void frmAstroTarotResult::createBottomBand(QWidget* client)
{
    auto* band = new QFrame(client);
    band->setObjectName(QStringLiteral("Frame5"));
    band->setGeometry(Look::twipRect(-30, 6510, 11750, 1125));

    const QRect brandBox = Look::twipRect(120, 240, 9105, 500);
    LinkLabel* fullBrand
        = AddPageLink(band, QStringLiteral("lblFullBrand"), modHelp::FullBrandCaption(), brandBox,
                      Look::verdana(8.25, Look::Bold | Look::Underlined), Look::White, modHelp::WebPage::FullyBranded);
    // Wrapped within its own box, and placed again so that the wrapping is its design.
    fullBrand->setWordWrap(true);
    fullBrand->setPlace({brandBox, brandBox});

    QPushButton* save = AddButton(band, QStringLiteral("cmdSave"), tr("&Save"), Look::twipRect(9480, 240, 1000, 400));
    QPushButton* back = AddButton(band, QStringLiteral("cmdBack"), tr("&Back"), Look::twipRect(10560, 240, 1000, 400));
    connect(save, &QPushButton::clicked, this, [this] {
        const FocusReturn focusReturn(this);
        // The report window is built on its first use, and again after a
        // language chosen since let it go.
        frmSave* report = FormInstance<frmSave>::ifLoaded();
        if (!report) {
            report = FormInstance<frmSave>::get();
            report->LoadReport(m_reading);
        }
        ExecCentred(report, this);
    });
    connect(back, &QPushButton::clicked, this, &frmAstroTarotResult::mnuBack_Click);
    // Ctrl+S beside the access key, as desktop programs save.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, save, &QPushButton::click);
}

// ---- The reading ---------------------------------------------------------------

void frmAstroTarotResult::DisplayReading(const Reading& reading)
{
    m_reading = reading;
    for (ResultPage* page : m_pages)
        page->DisplayReading(reading);
    AfterNextPaint(this, [this] { preparePagesBehind(); });
    // The report window is built when Save first asks for it; one kept from
    // an earlier reading takes this one.
    if (frmSave* report = FormInstance<frmSave>::ifLoaded())
        report->LoadReport(reading);
}

// A page an idle turn, so that a tab chosen meanwhile waits for one page at
// most.
void frmAstroTarotResult::preparePagesBehind()
{
    InIdleSteps(this, [this](int page) {
        if (page >= int(m_pages.size()))
            return false;
        m_pages[page]->prepareBehind();
        return true;
    });
}

void frmAstroTarotResult::PresentCardSet()
{
    const std::optional<std::string_view> caption = CardTabCaption(m_reading.input.CardSetChoice);
    if (!caption)
        return;
    TS->setTabText(1, toQString(ShownText(*caption)));
    fitTabsToStrip();
    m_cardPage->showCardButtons(HasSeveralCards(m_reading));
}

void frmAstroTarotResult::ShowSunSignPage()
{
    TS->setCurrentIndex(0);
    bringPageToFront(0);
}

frmAstroTarotResult::Place frmAstroTarotResult::place() const
{
    return {TS->currentIndex(), m_cardPage->cardPosition()};
}

void frmAstroTarotResult::showPlace(const Place& place)
{
    if (place.cardPosition != m_cardPage->cardPosition())
        m_cardPage->showCardAt(place.cardPosition);
    TS->setCurrentIndex(place.page);
    bringPageToFront(TS->currentIndex());
}

// ---- Leaving --------------------------------------------------------------------------

void frmAstroTarotResult::mnuBack_Click()
{
    emit backRequested();
    closeForHandOver();
}

void frmAstroTarotResult::closeForHandOver()
{
    m_handingOver = true;
    close();
}

void frmAstroTarotResult::closeEvent(QCloseEvent* event)
{
    if (!m_handingOver)
        modHelp::QuitApplication();
    event->accept();
    FormInstance<frmAstroTarotResult>::unload(this);
}
