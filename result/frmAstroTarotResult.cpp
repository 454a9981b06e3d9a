#include "result/frmAstroTarotResult.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>

#include "links/MainMenus.h"
#include "links/OpenWebPage.h"
#include "links/PageLinks.h"
#include "report/frmSave.h"
#include "result/ImageList.h"
#include "result/PictureNames.h"
#include "ui/Controls.h"
#include "ui/FocusReturn.h"
#include "ui/FormInstance.h"
#include "ui/LinkLabel.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui/ScrollingCaption.h"
#include "ui/Shutdown.h"
#include "ui/Text.h"

using namespace modAstroTarot;

namespace {

// The trait links' captions, closed and open: they are the views' state.
QString positiveClosed()
{
    return frmAstroTarotResult::tr("Click Here To Get The Details Positive Traits");
}

QString negativeClosed()
{
    return frmAstroTarotResult::tr("Click Here To Get The Details Negative Traits");
}

QString traitOpen()
{
    return frmAstroTarotResult::tr("Click Here To Go Back To Main Screen");
}

// The pages, in tab order; their titles come with the reading's presentation.
constexpr std::array<const char*, 4> kPageNames = {"picSunSignInfo", "picTarotCardToArcana",
                                                   "picTarotCardToElement", "picTarotCardToPlanet"};

// The names and tops of the profile rows' headings, in the order of the
// profile rows; the value rows share the tops of the first nine.
struct RowPlace {
    const char* headingName;
    int top;
};
constexpr std::array<RowPlace, ProfileRows.size()> kRowPlaces = {{
    {"Label23", 480},
    {"Label1", 870},
    {"Label15", 1260},
    {"Label17", 1650},
    {"Label18", 2040},
    {"Label19", 2430},
    {"Label20", 2820},
    {"Label21", 3645},
    {"Label22", 4035},
    {"Label13", 4425},
    {"Label16", 4815},
}};
constexpr int kFamousRow = 6;

const QRect kPictureBox = Look::twipRect(240, 360, 2160, 3780);

QFont pageFont(int style = Look::Regular)
{
    return Look::verdana(9, style);
}

// Long values wrap in their box and take a smaller font rather than being cut.
CaptionLabel* addParagraph(QWidget* page, const QString& name, const QRect& box, const QFont& font,
                           const QColor& color)
{
    CaptionLabel* label = AddLabel(page, name, QString(), box, font, color);
    label->setSizing(CaptionLabel::Sizing::FitFontToBox);
    return label;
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

    imgPlanet = new ImageList(ImageList::Pictures::Planet, this);
    imgElement = new ImageList(ImageList::Pictures::Element, this);
    imgMinor = new ImageList(ImageList::Pictures::Minor, this);
    imgMajor = new ImageList(ImageList::Pictures::Major, this);
    imgSunSign = new ImageList(ImageList::Pictures::SunSign, this);

    createMenus();
    AddCentredPageLink(client, QStringLiteral("Label14"),
                       tr("The most popular astrology and tarot discussion forum: visit our web site"),
                       Look::twipRect(1095, 60, 9465, 195), Look::verdana(8.25, Look::Bold | Look::Underlined),
                       Look::Yellow, QStringLiteral("home-page"));
    createPages(client);
    createBottomBand(client);
}

void frmAstroTarotResult::createMenus()
{
    QAction* back = AddFileMenu(this, QStringLiteral("mnuBack"), tr("&Back"), QStringLiteral("mnuSep1"));
    connect(back, &QAction::triggered, this, &frmAstroTarotResult::mnuBack_Click);

    AddHelpMenus(menuBar(), QStringLiteral("mnuSep2"), QStringLiteral("mnuSep3"));
}

void frmAstroTarotResult::createPages(QWidget* client)
{
    TS = new QTabBar(client);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setExpanding(false);
    TS->setDrawBase(false);
    // Four tabs side by side across the window, none behind scroll buttons.
    TS->setFont(Look::verdana(8));
    TS->setUsesScrollButtons(false);
    TS->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    TS->setGeometry(Look::twipRect(0, 360, 11650, 300));
    for (const PageTitle& title : PageTitles)
        TS->addTab(toQString(title.tab));

    using PageBuilder = void (frmAstroTarotResult::*)(QWidget*);
    constexpr std::array<PageBuilder, 4> builders = {
        &frmAstroTarotResult::createSunSignPage, &frmAstroTarotResult::createCardPage,
        &frmAstroTarotResult::createElementPage, &frmAstroTarotResult::createPlanetPage};
    for (std::size_t i = 0; i < kPageNames.size(); ++i) {
        auto* page = new QWidget(client);
        page->setObjectName(QString::fromLatin1(kPageNames[i]));
        page->setGeometry(Look::twipRect(0, 650, 11650, 5975));
        page->setAutoFillBackground(true);

        auto* frame = new QGroupBox(toQString(PageTitles[i].frame), page);
        frame->setObjectName(QStringLiteral("fraContainer_%1").arg(i));
        frame->setGeometry(Look::twipRect(127, 60, 11400, 5800));
        frame->setFont(pageFont(Look::Bold));
        Look::setTextColor(frame, Look::Yellow);
        (this->*builders[i])(frame);
        m_pages[i] = page;
    }
    // Choosing a tab brings its page to the front and resets nothing.
    connect(TS, &QTabBar::currentChanged, this, &frmAstroTarotResult::bringPageToFront);
    bringPageToFront(0);

    // Ctrl+Tab and Ctrl+Shift+Tab (or Ctrl+PgDown, Ctrl+PgUp) page through the
    // tabs from anywhere in the window.
    auto stepTab = [this](int step) {
        TS->setCurrentIndex((TS->currentIndex() + step + TS->count()) % TS->count());
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [stepTab] { stepTab(1); });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [stepTab] { stepTab(-1); });
}

// The pages lie on top of each other, all shown: only the controls of the one
// in front take part in Tab, so the focus never lands on a hidden control.
void frmAstroTarotResult::bringPageToFront(int page)
{
    if (page < 0 || page >= int(m_pages.size()))
        return;
    m_pages[page]->raise();
    for (int i = 0; i < int(m_pages.size()); ++i) {
        const auto controls = m_pages[i]->findChildren<QWidget*>();
        for (QWidget* control : controls)
            if (qobject_cast<QPushButton*>(control) || qobject_cast<LinkLabel*>(control)
                || qobject_cast<ScrollingCaption*>(control))
                control->setFocusPolicy(i == page ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void frmAstroTarotResult::createSunSignPage(QWidget* page)
{
    const QFont bold = Look::verdana(8.25, Look::Bold);
    CaptionLabel* dateHeading = AddLabel(page, QStringLiteral("lblDOBDescF"), tr("Your Date of Birth"),
                                         Look::twipRect(360, 480, 0, 0), bold, Look::White);
    lblDOB = AddLabel(page, QStringLiteral("lblDOB"), QString(), Look::twipRect(870, 720, 0, 0), bold, Look::Yellow);
    relateHeading(dateHeading, lblDOB);
    CaptionLabel* signHeading = AddLabel(page, QStringLiteral("Label26"), tr("Your Zodiac Sign"),
                                         Look::twipRect(360, 1200, 0, 0), pageFont(Look::Bold), Look::White);
    picSunSign = AddPicture(page, QStringLiteral("picSunSign"), Look::twipRect(360, 1470, 3030, 3030));
    // Centred under the emblem, and as wide, so that no sign name is cut off.
    lblSunSign = AddLabel(page, QStringLiteral("lblSunSign"), QString(), Look::twipRect(360, 4680, 3030, 345),
                          Look::verdana(14.25, Look::Bold), Look::Yellow);
    lblSunSign->setAlignment(Qt::AlignCenter);
    relateHeading(signHeading, lblSunSign);

    const QFont dialogFont = Look::dialogFont();
    for (std::size_t row = 0; row < ProfileRows.size(); ++row) {
        const int top = kRowPlaces[row].top;
        const bool famous = row == kFamousRow;
        const QRect headingBox = famous ? Look::twipRect(3720, top, 1860, 645) : Look::twipRect(3720, top, 0, 0);
        CaptionLabel* heading = AddLabel(page, QString::fromLatin1(kRowPlaces[row].headingName),
                                         toQString(ProfileRows[row].heading), headingBox, pageFont(Look::Bold),
                                         Look::White);
        if (famous)
            heading->setSizing(CaptionLabel::Sizing::FitFontToBox);
        if (row >= ProfileValueRows)
            continue;
        const QRect valueBox = Look::twipRect(5850, top, 4455, famous ? 645 : 210);
        lblSunSignDetails[row] = famous ? addParagraph(page, QStringLiteral("lblSunSignDetails_%1").arg(row),
                                                       valueBox, dialogFont, Look::Yellow)
                                        : AddLabel(page, QStringLiteral("lblSunSignDetails_%1").arg(row),
                                                   QString(), valueBox, dialogFont, Look::Yellow);
        relateHeading(heading, lblSunSignDetails[row]);
    }

    const QFont link = Look::verdana(8.25, Look::Bold | Look::Underlined);
    lblPositive = AddLink(page, QStringLiteral("lblPositive"), positiveClosed(),
                          Look::twipRect(5850, kRowPlaces[PositiveTraitsRow].top, 0, 0), link, Look::LightGreen);
    lblNegative = AddLink(page, QStringLiteral("lblNegative"), negativeClosed(),
                          Look::twipRect(5850, kRowPlaces[NegativeTraitsRow].top, 0, 0), link, Look::LightGreen);
    connect(lblPositive, &LinkLabel::clicked, this, &frmAstroTarotResult::lblPositive_Click);
    connect(lblNegative, &LinkLabel::clicked, this, &frmAstroTarotResult::lblNegative_Click);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &frmAstroTarotResult::closeTraitView);

    // The trait views cover the value rows, never the two link rows. Their
    // texts run long, and scroll in the box rather than shrink to fit it, so
    // that every view reads in the same font.
    auto addTraits = [&](const QString& name, const QRect& box, std::size_t row) {
        auto* traits = new ScrollingCaption(name, page);
        traits->setGeometry(box);
        traits->setFont(dialogFont);
        traits->setAccessibleName(toQString(ProfileRows[row].heading));
        traits->hide();
        return traits;
    };
    lblPositiveTraits = addTraits(QStringLiteral("lblPositiveTraits"), Look::twipRect(3720, 2085, 7335, 1815),
                                  PositiveTraitsRow);
    lblNegativeTraits = addTraits(QStringLiteral("lblNegativeTraits"), Look::twipRect(3720, 1905, 7335, 2175),
                                  NegativeTraitsRow);
}

void frmAstroTarotResult::createCardPage(QWidget* page)
{
    picArcana = AddPicture(page, QStringLiteral("picArcana"), kPictureBox);
    lblCardName = AddLabel(page, QStringLiteral("lblCardName"), QString(), Look::twipRect(2520, 360, 0, 0),
                           pageFont(Look::Bold), Look::White);
    lblCardDescription = addParagraph(page, QStringLiteral("lblCardDescription"),
                                      Look::twipRect(2520, 720, 8775, 2175), pageFont(), Look::Yellow);
    AddLabel(page, QStringLiteral("Label2"), tr("Keywords"), Look::twipRect(2520, 3000, 0, 0),
             pageFont(Look::Bold), Look::White);
    lblCardKeywords = addParagraph(page, QStringLiteral("lblCardKeywords"), Look::twipRect(2520, 3360, 8775, 735),
                                   pageFont(), Look::Yellow);

    cmdCardBack = AddButton(page, QStringLiteral("cmdCardBack"), tr("<< Back"), Look::twipRect(8160, 5160, 1500, 450));
    cmdCardNext = AddButton(page, QStringLiteral("cmdCardNext"), tr("Next >>"), Look::twipRect(9720, 5160, 1500, 450));
    for (QPushButton* button : {cmdCardBack, cmdCardNext})
        button->setFont(pageFont());
    connect(cmdCardBack, &QPushButton::clicked, this, &frmAstroTarotResult::cmdCardBack_Click);
    connect(cmdCardNext, &QPushButton::clicked, this, &frmAstroTarotResult::cmdCardNext_Click);
}

void frmAstroTarotResult::createElementPage(QWidget* page)
{
    picTarotElement = AddPicture(page, QStringLiteral("picTarotElement"), kPictureBox);
    lblTarotElementName = AddLabel(page, QStringLiteral("lblTarotElementName"), QString(),
                                   Look::twipRect(2520, 360, 0, 0), pageFont(Look::Bold), Look::White);
    lblElementDesc = addParagraph(page, QStringLiteral("lblElementDesc"), Look::twipRect(2520, 570, 8745, 975),
                                  Look::dialogFont(), Look::Yellow);

    struct Fact {
        const char* heading;
        const char* valueName;
        CaptionLabel** value;
    };
    const Fact facts[] = {
        {QT_TR_NOOP("Keywords: "), "lblTarotElementKeywords", &lblTarotElementKeywords},
        {QT_TR_NOOP("Direction: "), "lblTarotElementDirection", &lblTarotElementDirection},
        {QT_TR_NOOP("Season: "), "lblTarotElementSeason", &lblTarotElementSeason},
    };
    for (int i = 0; i < int(std::size(facts)); ++i) {
        const int top = 1560 + i * 320;
        CaptionLabel* heading = AddLabel(page, QStringLiteral("Label5_%1").arg(i),
                                         tr(facts[i].heading), Look::twipRect(2520, top, 0, 0),
                                         pageFont(Look::Bold), Look::White);
        *facts[i].value = AddLabel(page, QString::fromLatin1(facts[i].valueName), QString(),
                                   Look::twipRect(4080, top, 0, 0), pageFont(), Look::Yellow);
        relateHeading(heading, *facts[i].value);
    }

    lblTarotElementSuit = AddLabel(page, QStringLiteral("lblTarotElementSuit"), QString(),
                                   Look::twipRect(2520, 2520, 0, 0), pageFont(Look::Bold), Look::White);
    lblTarotElementDesc = addParagraph(page, QStringLiteral("lblTarotElementDesc"),
                                       Look::twipRect(2520, 2730, 8745, 3015), pageFont(), Look::Yellow);
}

void frmAstroTarotResult::createPlanetPage(QWidget* page)
{
    picTarotPlanet = AddPicture(page, QStringLiteral("picTarotPlanet"), kPictureBox);
    lblTarotPlanetName = AddLabel(page, QStringLiteral("lblTarotPlanetName"), QString(),
                                  Look::twipRect(2520, 360, 0, 0), pageFont(Look::Bold), Look::White);
    lblTarotPlanetKeywords = addParagraph(page, QStringLiteral("lblTarotPlanetKeywords"),
                                          Look::twipRect(2520, 720, 8775, 570), pageFont(Look::Bold), Look::White);
    lblTarotPlanetDescription = addParagraph(page, QStringLiteral("lblTarotPlanetDescription"),
                                             Look::twipRect(2520, 1455, 8775, 3600), pageFont(), Look::Yellow);
}

void frmAstroTarotResult::createBottomBand(QWidget* client)
{
    auto* band = new QFrame(client);
    band->setObjectName(QStringLiteral("Frame5"));
    band->setGeometry(Look::twipRect(-30, 6510, 11750, 1125));

    LinkLabel* fullBrand = AddPageLink(band, QStringLiteral("lblFullBrand"), modHelp::FullBrandCaption(),
                                       Look::twipRect(120, 240, 9105, 500),
                                       Look::verdana(8.25, Look::Bold | Look::Underlined), Look::White,
                                       QStringLiteral("fully-branded"));
    fullBrand->setWordWrap(true);

    QPushButton* save = AddButton(band, QStringLiteral("cmdSave"), tr("&Save"), Look::twipRect(9480, 240, 1000, 400));
    QPushButton* back = AddButton(band, QStringLiteral("cmdBack"), tr("&Back"), Look::twipRect(10560, 240, 1000, 400));
    connect(save, &QPushButton::clicked, this, [this] {
        const FocusReturn focusReturn(this);
        Look::execFitted(FormInstance<frmSave>::get());
    });
    connect(back, &QPushButton::clicked, this, &frmAstroTarotResult::mnuBack_Click);
    // Ctrl+S beside the access key, as desktop programs save.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, save, &QPushButton::click);
}

// ---- The reading ---------------------------------------------------------------

void frmAstroTarotResult::DisplayReading(const Reading& reading)
{
    m_reading = reading;
    Look::setTextColor(lblPositive, Look::LightGreen);
    Look::setTextColor(lblNegative, Look::LightGreen);
    lblDOB->setCaption(toQString(DateOfBirthText(reading.input)));

    const SignProfile& profile = reading.profile;
    lblSunSign->setCaption(toQString(reading.SunSign));
    for (std::size_t row = 0; row < ProfileValueRows; ++row)
        lblSunSignDetails[row]->setCaption(toQString(profile.*ProfileRows[row].field));
    lblPositiveTraits->setCaption(toQString(profile.*ProfileRows[PositiveTraitsRow].field));
    lblNegativeTraits->setCaption(toQString(profile.*ProfileRows[NegativeTraitsRow].field));
    if (const int position = imgSunSign->position(toQString(reading.SunSign)))
        showPicture(picSunSign, imgSunSign, position);

    CardPosition = 0;
    showCard(CardAtPosition(reading, 0));
    DisplayElementSuit();
    DisplayPlanetCard();
    nameValuesByHeadings();
    FormInstance<frmSave>::get()->LoadReport(reading);
}

void frmAstroTarotResult::DisplayElementSuit()
{
    const std::optional<ElementPage> element = ElementPageOf(m_reading);
    if (!element)
        return;
    lblTarotElementName->setCaption(toQString(element->name));
    lblTarotElementSuit->setCaption(toQString(element->suit));
    lblTarotElementKeywords->setCaption(toQString(element->keywords));
    lblTarotElementDirection->setCaption(toQString(element->direction));
    lblTarotElementSeason->setCaption(toQString(element->season));
    lblElementDesc->setCaption(toQString(element->elementDescription));
    lblTarotElementDesc->setCaption(toQString(element->suitDescription));
    showPicture(picTarotElement, imgElement, element->row + 1);
}

void frmAstroTarotResult::DisplayPlanetCard()
{
    const std::optional<PlanetPage> planet = PlanetPageOf(m_reading);
    if (!planet)
        return;
    lblTarotPlanetName->setCaption(toQString(planet->name));
    lblTarotPlanetKeywords->setCaption(toQString(planet->keywords));
    lblTarotPlanetDescription->setCaption(toQString(planet->description));
    showPicture(picTarotPlanet, imgPlanet, planet->row + 1);
}

void frmAstroTarotResult::showCard(const std::optional<CardFace>& card)
{
    if (!card)
        return;
    lblCardName->setCaption(toQString(card->Name));
    lblCardDescription->setCaption(toQString(card->Description));
    lblCardKeywords->setCaption(toQString(card->Keywords));
    showPicture(picArcana, card->deck == Deck::Major ? imgMajor : imgMinor, card->row + 1);
}

void frmAstroTarotResult::showPicture(QLabel* box, const ImageList* list, int position)
{
    box->setPixmap(list->picture(position, devicePixelRatioF()));
    // Named for what it shows; without a name a screen reader would call it
    // after its page's frame.
    box->setAccessibleName(PictureName(list->pictures(), list->key(position)));
}

// A heading and its value are read as one: "Element: Fire". The heading
// labels the value for clients that follow relations; the value's own name
// says both for those that read the controls one by one.
void frmAstroTarotResult::relateHeading(CaptionLabel* heading, CaptionLabel* value)
{
    heading->setBuddy(value);
    m_headedValues.emplace_back(heading, value);
}

void frmAstroTarotResult::nameValuesByHeadings()
{
    for (const auto& [heading, value] : m_headedValues) {
        QString title = CaptionLabel::shownText(heading->caption()).simplified();
        if (title.endsWith(QLatin1Char(':')))
            title.chop(1);
        const QString shown = CaptionLabel::shownText(value->caption()).simplified();
        value->setAccessibleName(shown.isEmpty() ? QString() : tr("%1: %2").arg(title, shown));
    }
}

void frmAstroTarotResult::PresentCardSet()
{
    const std::optional<std::string_view> caption = CardTabCaption(m_reading.input.CardSetChoice);
    if (!caption)
        return;
    TS->setTabText(1, toQString(*caption));
    const bool severalCards = HasSeveralCards(m_reading);
    cmdCardBack->setVisible(severalCards);
    cmdCardNext->setVisible(severalCards);
}

void frmAstroTarotResult::ShowSunSignPage()
{
    TS->setCurrentIndex(0);
    bringPageToFront(0);
}

// ---- Card navigation --------------------------------------------------------------

void frmAstroTarotResult::cmdCardNext_Click()
{
    showCardStep(NextCard(m_reading, CardPosition));
}

void frmAstroTarotResult::cmdCardBack_Click()
{
    showCardStep(PreviousCard(m_reading, CardPosition));
}

void frmAstroTarotResult::showCardStep(CardStep step)
{
    switch (step) {
    case CardStep::Moved:
        showCard(CardAtPosition(m_reading, CardPosition));
        break;
    case CardStep::ReachedLast:
        Messages::refuse(this, tr("You have reached the last card"));
        break;
    case CardStep::ReachedFirst:
        Messages::refuse(this, tr("You are at the first card"));
        break;
    case CardStep::Unchanged:
        break;
    }
}

// ---- Trait views: their state is the links' captions ------------------------------

void frmAstroTarotResult::setTraitView(LinkLabel* link, ScrollingCaption* traits, bool open)
{
    const QString closedCaption = link == lblPositive ? positiveClosed() : negativeClosed();
    link->setCaption(open ? traitOpen() : closedCaption);
    Look::setTextColor(link, open ? Look::LightCyan : Look::LightGreen);
    // A view that closes while its text has the focus hands it to its link,
    // so that the keyboard stays where the person was reading.
    if (!open && traits->hasFocus())
        link->setFocus();
    traits->setVisible(open);
    // The open view's text is what the link now leads back from.
    link->setAccessibleDescription(open ? CaptionLabel::shownText(traits->caption()).simplified() : QString());
}

void frmAstroTarotResult::lblPositive_Click()
{
    const bool opening = lblPositive->caption() == positiveClosed();
    setTraitView(lblPositive, lblPositiveTraits, opening);
    if (opening)
        setTraitView(lblNegative, lblNegativeTraits, false);
}

void frmAstroTarotResult::lblNegative_Click()
{
    const bool opening = lblNegative->caption() == negativeClosed();
    setTraitView(lblNegative, lblNegativeTraits, opening);
    if (opening)
        setTraitView(lblPositive, lblPositiveTraits, false);
}

// Escape: the open view closes as if its link had been clicked.
void frmAstroTarotResult::closeTraitView()
{
    if (lblPositive->caption() == traitOpen())
        lblPositive_Click();
    else if (lblNegative->caption() == traitOpen())
        lblNegative_Click();
}

// ---- Leaving --------------------------------------------------------------------------

void frmAstroTarotResult::mnuBack_Click()
{
    emit backRequested();
    m_goingBack = true;
    close();
}

void frmAstroTarotResult::closeEvent(QCloseEvent* event)
{
    if (!m_goingBack)
        modHelp::QuitApplication();
    event->accept();
    FormInstance<frmAstroTarotResult>::unload(this);
}
