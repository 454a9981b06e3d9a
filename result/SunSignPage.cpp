#include "result/SunSignPage.h"

#include <QShortcut>

#include "result/ImageList.h"
#include "ui/CaptionLabel.h"
#include "ui/Controls.h"
#include "ui/LinkLabel.h"
#include "ui/ScrollingCaption.h"
#include "ui/Text.h"

using namespace modAstroTarot;

namespace {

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

} // namespace

SunSignPage::SunSignPage(QWidget* parent)
    : ResultPage(QStringLiteral("picSunSignInfo"), 0, parent)
{
    imgSunSign = new ImageList(ImageList::Pictures::SunSign, this);
    addSign();
    addProfileRows();
    addTraitViews();
}

void SunSignPage::addSign()
{
    const QFont bold = Look::verdana(8.25, Look::Bold);
    CaptionLabel* dateHeading = AddLabel(frame(), QStringLiteral("lblDOBDescF"), tr("Your Date of Birth"),
                                         Look::twipRect(360, 480, 0, 0), bold, Look::White);
    lblDOB = AddLabel(frame(), QStringLiteral("lblDOB"), QString(), Look::twipRect(870, 720, 0, 0), bold, Look::Yellow);
    relateHeading(dateHeading, lblDOB);
    CaptionLabel* signHeading = AddLabel(frame(), QStringLiteral("Label26"), tr("Your Zodiac Sign"),
                                         Look::twipRect(360, 1200, 0, 0), pageFont(Look::Bold), Look::White);
    picSunSign = AddPicture(frame(), QStringLiteral("picSunSign"), Look::twipRect(360, 1470, 3030, 3030));
    // Centred under the emblem, and as wide, so that no sign name is cut off.
    lblSunSign = AddLabel(frame(), QStringLiteral("lblSunSign"), QString(), Look::twipRect(360, 4680, 3030, 345),
                          Look::verdana(14.25, Look::Bold), Look::Yellow);
    lblSunSign->setAlignment(Qt::AlignCenter);
    relateHeading(signHeading, lblSunSign);
}

void SunSignPage::addProfileRows()
{
    const QFont dialogFont = Look::dialogFont();
    for (std::size_t row = 0; row < ProfileRows.size(); ++row) {
        const int top = kRowPlaces[row].top;
        const bool famous = row == kFamousRow;
        const CaptionPlace headingPlace = famous
            ? CaptionPlace(Look::twipRect(3720, top, 1860, 645))
            : CaptionPlace(Look::twipRect(3720, top, 0, 0), rowRoom(3720, top, 5790));
        CaptionLabel* heading
            = AddLabel(frame(), QString::fromLatin1(kRowPlaces[row].headingName),
                       toQString(ShownText(ProfileRows[row].heading)), headingPlace, pageFont(Look::Bold), Look::White);
        if (famous)
            heading->setSizing(CaptionLabel::Sizing::FitFontToBox);
        if (row >= ProfileValueRows)
            continue;
        const QString name = QStringLiteral("lblSunSignDetails_%1").arg(row);
        const QRect valueBox = Look::twipRect(5850, top, 4455, famous ? 645 : 210);
        lblSunSignDetails[row] = famous ? addParagraph(name, valueBox, dialogFont, Look::Yellow)
                                        : AddLabel(frame(), name, QString(), valueBox, dialogFont, Look::Yellow);
        relateHeading(heading, lblSunSignDetails[row]);
    }
}

// The links' captions say what a click does: open the view, or lead back
// from it to the main screen.
namespace {

QString positiveClosed()
{
    return SunSignPage::tr("Click Here To Get The Details Positive Traits");
}

QString negativeClosed()
{
    return SunSignPage::tr("Click Here To Get The Details Negative Traits");
}

QString traitOpen()
{
    return SunSignPage::tr("Click Here To Go Back To Main Screen");
}

} // namespace

void SunSignPage::addTraitViews()
{
    const QFont link = Look::verdana(8.25, Look::Bold | Look::Underlined);
    const auto linkPlace = [](int top) { return CaptionPlace(Look::twipRect(5850, top, 0, 0), rowRoom(5850, top)); };
    lblPositive = AddLink(frame(), QStringLiteral("lblPositive"), positiveClosed(),
                          linkPlace(kRowPlaces[PositiveTraitsRow].top), link, Look::LightGreen);
    lblNegative = AddLink(frame(), QStringLiteral("lblNegative"), negativeClosed(),
                          linkPlace(kRowPlaces[NegativeTraitsRow].top), link, Look::LightGreen);
    connect(lblPositive, &LinkLabel::clicked, this, &SunSignPage::lblPositive_Click);
    connect(lblNegative, &LinkLabel::clicked, this, &SunSignPage::lblNegative_Click);
    // Escape works from anywhere in the window, as the window's own shortcut.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &SunSignPage::closeTraitView);

    // The trait views cover the value rows, never the two link rows. Their
    // texts run long, and scroll in the box rather than shrink to fit it, so
    // that every view reads in the same font.
    auto addTraits = [this](const QString& name, const QRect& box, std::size_t row) {
        auto* traits = new ScrollingCaption(name, frame());
        traits->setGeometry(box);
        traits->setFont(Look::dialogFont());
        traits->setAccessibleName(toQString(ShownText(ProfileRows[row].heading)));
        traits->hide();
        return traits;
    };
    lblPositiveTraits
        = addTraits(QStringLiteral("lblPositiveTraits"), Look::twipRect(3720, 2085, 7335, 1815), PositiveTraitsRow);
    lblNegativeTraits
        = addTraits(QStringLiteral("lblNegativeTraits"), Look::twipRect(3720, 1905, 7335, 2175), NegativeTraitsRow);
}

void SunSignPage::DisplayReading(const Reading& reading)
{
    Look::setTextColor(lblPositive, Look::LightGreen);
    Look::setTextColor(lblNegative, Look::LightGreen);
    lblDOB->setCaption(toQString(DateOfBirthText(reading.input)));

    const SignProfile& profile = reading.profile;
    lblSunSign->setCaption(toQString(ShownText(reading.SunSign)));
    for (std::size_t row = 0; row < ProfileValueRows; ++row)
        lblSunSignDetails[row]->setCaption(toQString(ShownContent(profile.*ProfileRows[row].field)));
    lblPositiveTraits->setCaption(toQString(ShownContent(profile.*ProfileRows[PositiveTraitsRow].field)));
    lblNegativeTraits->setCaption(toQString(ShownContent(profile.*ProfileRows[NegativeTraitsRow].field)));
    if (const int position = imgSunSign->position(toQString(reading.SunSign)))
        showPicture(picSunSign, imgSunSign, position);
    nameValuesByHeadings();
}

// ---- Trait views ------------------------------------------------------------------

void SunSignPage::lblPositive_Click()
{
    switchTraitView(TraitView::Positive);
}

void SunSignPage::lblNegative_Click()
{
    switchTraitView(TraitView::Negative);
}

// A click on a link opens its view, or closes it when it is open; a view that
// opens replaces the other one.
void SunSignPage::switchTraitView(TraitView view)
{
    const bool opening = m_traitView != view;
    m_traitView = opening ? view : TraitView::None;
    showTraitView(view, opening);
    if (opening)
        showTraitView(view == TraitView::Positive ? TraitView::Negative : TraitView::Positive, false);
}

void SunSignPage::showTraitView(TraitView view, bool open)
{
    const bool positive = view == TraitView::Positive;
    LinkLabel* link = positive ? lblPositive : lblNegative;
    ScrollingCaption* traits = positive ? lblPositiveTraits : lblNegativeTraits;
    link->setCaption(open ? traitOpen() : positive ? positiveClosed() : negativeClosed());
    Look::setTextColor(link, open ? Look::LightCyan : Look::LightGreen);
    // A view that closes while its text has the focus hands it to its link,
    // so that the keyboard stays where the person was reading.
    if (!open && traits->hasFocus())
        link->setFocus();
    traits->setVisible(open);
    // The open view's text is what the link now leads back from.
    link->setAccessibleDescription(open ? CaptionLabel::shownText(traits->caption()).simplified() : QString());
}

// Escape: the open view closes as if its link had been clicked.
void SunSignPage::closeTraitView()
{
    if (m_traitView != TraitView::None)
        switchTraitView(m_traitView);
}
