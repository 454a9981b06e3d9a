#include "menus/frmAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/CaptionLabel.h"
#include "ui/Controls.h"
#include "ui/FocusReturn.h"
#include "ui/LinkLabel.h"
#include "ui/Look.h"
#include "ui/OpenWebPage.h"
#include "ui/PageLinks.h"
#include "ui/ScreenFit.h"

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    Look::setUpWindow(this, QStringLiteral("frmAbout"), 7335, 3180);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    addIcon();
    addCaptions();
    // OK is created before the links so that it leads the tab order.
    addButton();
    addLinks();
    addRule();
}

void frmAbout::addIcon()
{
    QLabel* picIcon = AddPicture(this, QStringLiteral("picIcon"), Look::twipRect(150, 45, 480, 480));
    picIcon->setPixmap(windowIcon().pixmap(picIcon->size(), devicePixelRatio()));
    picIcon->setAccessibleName(tr("Quillora program icon"));
}

void frmAbout::addCaptions()
{
    AddLabel(this, QStringLiteral("Label2"), Look::windowTitle(), Look::twipRect(840, 45, 4095, 345),
             Look::verdana(14.25, Look::Bold), Look::White);

    CaptionLabel* about = AddLabel(
        this, QStringLiteral("Label1"),
        tr("Astrology and tarot are among the most popular forms of divination, and both have been used for "
           "centuries to read human nature and fate. From the date of birth, Quillora determines the zodiac "
           "sign and the character traits tied to it, and it gives an overview of what the near future may "
           "hold. All rights to Quillora are held by its maker."),
        {Look::twipRect(840, 390, 6405, 975), Look::twipRect(840, 390, 6405, 1035)}, Look::verdana(8.25), Look::Yellow);
    about->setSizing(CaptionLabel::Sizing::FitFontToBox);

    CaptionLabel* offer = AddLabel(this, QStringLiteral("Label3"), modHelp::FullBrandOffer(),
                                   {Look::twipRect(120, 1800, 7125, 435), Look::twipRect(120, 1680, 7125, 555)},
                                   Look::verdana(8.25, Look::Bold), Look::Yellow);
    offer->setSizing(CaptionLabel::Sizing::FitFontToBox);
}

void frmAbout::addButton()
{
    QPushButton* cmdOK = AddButton(this, QStringLiteral("cmdOK"), tr("OK"), Look::twipRect(5985, 2760, 1260, 345));
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::addLinks()
{
    // Boxes of zero width: the links size themselves to their captions.
    const QFont linkFont = Look::verdana(8.25, Look::Underlined);
    AddPageLink(this, QStringLiteral("lblHomePage"), tr("Visit our web site for more astrology and tarot"),
                {Look::twipRect(3195, 1440, 0, 0), Look::twipRect(840, 1395, 6405, 300)}, linkFont, Look::White,
                modHelp::WebPage::Home);
    // On the about box the offer leads to the fully branded edition, not to
    // the co-brand page the input window offers.
    AddPageLink(this, QStringLiteral("lblCobrand"), modHelp::FullBrandInvitation(),
                {Look::twipRect(4890, 2235, 0, 0), Look::twipRect(120, 2235, 7125, 300)}, linkFont, Look::White,
                modHelp::WebPage::FullyBranded);
}

void frmAbout::addRule()
{
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line2"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(Look::twipRect(0, 2640, 7320, 30));
}

void ShowAboutBox(const QWidget* opener)
{
    // The box has no owner, so the window it was opened from, and the control
    // the person was on, get the focus back explicitly.
    const FocusReturn focusReturn;
    frmAbout about;
    ExecCentred(&about, opener);
}
