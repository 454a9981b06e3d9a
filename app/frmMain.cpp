#include "app/frmMain.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "app/WindowLifetimes.h"
#include "knowledge/Presentation.h"
#include "menus/MainMenus.h"
#include "report/ReadingFileDialogs.h"
#include "result/frmAstroTarotResult.h"
#include "ui/AfterPaint.h"
#include "ui/Controls.h"
#include "ui/FormInstance.h"
#include "ui/Language.h"
#include "ui/LinkLabel.h"
#include "ui/Look.h"
#include "ui/Messages.h"
#include "ui/OpenWebPage.h"
#include "ui/PageLinks.h"
#include "ui/ScreenFit.h"
#include "ui/Shutdown.h"
#include "ui/Text.h"
#include "ui/TextFit.h"

namespace {

// The card sets, in the order of their choice numbers.
QStringList cardSets()
{
    return {frmMain::tr("Cards only from Major Arcana"), frmMain::tr("Cards only from Minor Arcana"),
            frmMain::tr("Cards from both Major Arcana and Minor Arcana")};
}

QString introductionText()
{
    return frmMain::tr("Welcome to Quillora. It helps you understand a person's character from the date of birth. "
                       "Astrology and tarot are combined here: each sun sign is associated with an equivalent tarot "
                       "card. The cards and their meanings come from the Quillora tarot deck, drawn for this program "
                       "after the classic tarot.");
}

QString cobrandCaption()
{
    return frmMain::tr("Co-brand this software for your site. Give your visitors free astrology and tarot "
                       "readings under your own name. Click Here for more info on co-branding.");
}

// The input window's links are bold and underlined.
QFont linkFont()
{
    return Look::verdana(8.25, Look::Bold | Look::Underlined);
}

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;

QComboBox* addList(QWidget* parent, const QString& name, const QRect& box)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(box);
    list->setFont(Look::verdana(8.25));
    return list;
}

// Selects the entry whose text is exactly `text`; no such entry keeps the
// selection.
// Selects the entry that shows `text`, or, with Qt::UserRole, the one that
// stands for it (a month shown in the person's language stands for its
// English name).
void selectEntry(QComboBox* list, const QString& text, Qt::ItemDataRole role = Qt::DisplayRole)
{
    const int index = list->findData(text, role, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

// The one reading file a drag carries: a single file of this machine whose
// name Open takes for a reading file. Empty for anything else.
QString droppedReadingFile(const QMimeData* data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    return modHelp::HasReadingFileName(path) ? path : QString();
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    Look::setUpWindow(this, QStringLiteral("frmMain"), 5925, 6165);

    createMenus();
    createControls(client);
    nameControls();
    setTabOrder();
    fillLists();
    txtName->setFocus();
    setAcceptDrops(true);
    WindowLifetimes::followChosenLanguage();
    // A person takes seconds to fill this window in; Calculate then only
    // fills the result window and shows it.
    AfterNextPaint(this, [] { FormInstance<frmAstroTarotResult>::buildAhead(); });
}

void frmMain::createMenus()
{
    QAction* calculate = AddFileMenu(this, QStringLiteral("mnuCalculate"), tr("Get &Astrology Tarot Result"),
                                     QStringLiteral("mnuSep3"));
    connect(calculate, &QAction::triggered, this, &frmMain::cmdCalculate_Click);

    AddHelpMenus(menuBar(), QStringLiteral("mnuSep1"), QStringLiteral("mnuSep2"));
}

void frmMain::createControls(QWidget* client)
{
    Label14 = AddCentredPageLink(client, QStringLiteral("Label14"), tr("Visit the most popular astrology forum"),
                                 {Look::twipRect(540, 0, 4845, 195), Look::twipRect(30, 0, 5865, 225)}, linkFont(),
                                 Look::White, modHelp::WebPage::Home);
    Label3 = AddCentredPageLink(client, QStringLiteral("Label3"), tr("Click here to visit our web site"),
                                {Look::twipRect(720, 240, 4485, 195), Look::twipRect(30, 240, 5865, 225)}, linkFont(),
                                Look::White, modHelp::WebPage::Home);

    CaptionLabel* introduction
        = AddLabel(client, QStringLiteral("Label2"), introductionText(), Look::twipRect(75, 500, 5775, 1215),
                   Look::verdana(8.25, Look::Bold), Look::Yellow);
    introduction->setSizing(CaptionLabel::Sizing::FitFontToBox);

    cmdOpen = AddButton(client, QStringLiteral("cmdOpen"), tr("&Open Previously Saved Reading"),
                        Look::twipRect(75, 1800, 5775, 495));
    cmdOpen->setFont(Look::verdana(9.75, Look::Bold));
    TextFit::fitButtonToCaption(cmdOpen);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    // Ctrl+O beside the button's access key, as desktop programs open files.
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, cmdOpen, &QPushButton::click);

    createPersonalDetails(client);

    CaptionLabel* question
        = AddLabel(client, QStringLiteral("Label1_2"), tr("Get the tarot card from one of the following options"),
                   {Look::twipRect(480, 3840, 5040, 195), Look::twipRect(75, 3750, 5775, 315)},
                   Look::verdana(8.25, Look::Bold), Look::Yellow);
    cboTarotCards = addList(client, QStringLiteral("cboTarotCards"), Look::twipRect(487, 4080, 4950, 330));
    // Read out as the question above it.
    cboTarotCards->setAccessibleName(question->text());
    cboTarotCards->setFont(Look::verdana(9));

    cmdCalculate = AddButton(client, QStringLiteral("cmdCalculate"), tr("Get &Astrology Tarot Result"),
                             Look::twipRect(75, 4515, 5775, 450));
    cmdCalculate->setFont(Look::verdana(8.25, Look::Bold));
    TextFit::fitButtonToCaption(cmdCalculate);
    connect(cmdCalculate, &QPushButton::clicked, this, &frmMain::cmdCalculate_Click);

    createBranding(client);
}

void frmMain::createPersonalDetails(QWidget* client)
{
    auto* frame = new QGroupBox(tr("Personal Details"), client);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Look::twipRect(135, 2400, 5655, 1335));
    frame->setFont(Look::verdana(9, Look::Bold));
    Look::setTextColor(frame, Look::Yellow);

    const QFont regular = Look::verdana(8.25);
    AddLabel(frame, QStringLiteral("Label1_0"), tr("Name"),
             {Look::twipRect(360, 405, 495, 195), Look::twipRect(360, 345, 1395, 330)}, regular, Look::Yellow);
    txtName = new QLineEdit(frame);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(Look::twipRect(1815, 360, 3450, 285));
    txtName->setFont(regular);

    AddLabel(frame, QStringLiteral("Label1_1"), tr("Date of Birth"),
             {Look::twipRect(360, 855, 1095, 195), Look::twipRect(360, 780, 1395, 390)}, regular, Look::Yellow);
    cboMonth = addList(frame, QStringLiteral("cboMonth"), Look::twipRect(1815, 810, 1400, 315));
    cboDate = addList(frame, QStringLiteral("cboDate"), Look::twipRect(3390, 810, 700, 315));
    cboYear = addList(frame, QStringLiteral("cboYear"), Look::twipRect(4260, 810, 1000, 315));
}

void frmMain::createBranding(QWidget* client)
{
    auto* band = new QFrame(client);
    band->setObjectName(QStringLiteral("fraFullBrand"));
    band->setGeometry(Look::twipRect(30, 5040, 5865, 1095));
    band->setFrameShape(QFrame::Box);
    Look::paintAsButtonFace(band);

    // The two links lie exactly on top of each other; the fully-branded one is
    // in front until CoBrand_Randomize says otherwise.
    const QRect box = Look::twipRect(120, 165, 5625, 855);
    lblCobrand = AddCentredPageLink(band, QStringLiteral("lblCobrand"), cobrandCaption(), box, linkFont(), Look::Blue,
                                    modHelp::WebPage::CoBrand);
    lblFullBrand = AddCentredPageLink(band, QStringLiteral("lblFullBrand"), modHelp::FullBrandCaption(), box,
                                      linkFont(), Look::Blue, modHelp::WebPage::FullyBranded);
    lblCobrand->setFocusPolicy(Qt::NoFocus);
    // Opaque, so that the one in front hides the other. Filled with the
    // band's own face: a button role would also draw the text in the button's
    // text colour instead of the links' blue.
    for (LinkLabel* link : {lblCobrand, lblFullBrand}) {
        link->setWordWrap(true);
        link->setAutoFillBackground(true);
        link->setPlace({box, box});
    }
}

// What a screen reader says for each input: the words a sighted person reads
// beside it. Without these the name box took the frame's title and the date
// lists only their current entries.
void frmMain::nameControls()
{
    txtName->setAccessibleName(tr("Name"));
    cboMonth->setAccessibleName(tr("Month of birth"));
    cboDate->setAccessibleName(tr("Day of birth"));
    cboYear->setAccessibleName(tr("Year of birth"));
}

void frmMain::setTabOrder()
{
    QWidget* const order[] = {txtName, cboMonth, cboDate, cboYear,    cboTarotCards, cmdCalculate,
                              Label3,  Label14,  cmdOpen, lblCobrand, lblFullBrand};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void frmMain::fillLists()
{
    for (std::string_view month : modAstroTarot::MonthName)
        cboMonth->addItem(toQString(modAstroTarot::ShownText(month)), toQString(month));
    for (int day = 1; day <= 31; ++day)
        cboDate->addItem(QString::number(day));
    for (int year = kFirstYear; year <= kLastYear; ++year)
        cboYear->addItem(QString::number(year));
    cboTarotCards->addItems(cardSets());
    cboTarotCards->setCurrentIndex(-1);
    FitListToEntries(cboMonth, Look::twipRect(1815, 810, 1515, 315));
    FitListToEntries(cboTarotCards, Look::twipRect(75, 4080, 5775, 330));
}

void frmMain::CoBrand_Randomize(double r)
{
    m_coBrandDraw = r;
    const long n = std::lround(r * 6 + 1);
    LinkLabel* front = nullptr;
    if (n == 1 || n == 3 || n == 5)
        front = lblCobrand;
    else if (n == 2 || n == 4 || n == 6)
        front = lblFullBrand;
    if (!front)
        return;
    front->raise();
    // Only the link in front can be reached with the keyboard.
    lblCobrand->setFocusPolicy(front == lblCobrand ? Qt::StrongFocus : Qt::NoFocus);
    lblFullBrand->setFocusPolicy(front == lblFullBrand ? Qt::StrongFocus : Qt::NoFocus);
}

bool frmMain::ValidateInput()
{
    if (txtName->text().trimmed().isEmpty()) {
        Messages::refuse(this, tr("Please Enter Your Name"));
        txtName->setFocus();
        return false;
    }
    if (cboTarotCards->currentText().trimmed().isEmpty()) {
        Messages::refuse(this, tr("Please Select Tarot Card"));
        cboTarotCards->setFocus();
        return false;
    }
    switch (modAstroTarot::CheckBirthDate(cboDate->currentIndex() + 1, cboMonth->currentIndex(),
                                          cboYear->currentText().toInt())) {
    case modAstroTarot::DateCheck::BeyondFebruary:
        Messages::notify(this, tr("Please Enter Correct Date Or Month!"));
        return false;
    case modAstroTarot::DateCheck::ThirtyFirstOfShort:
        Messages::notify(this, tr("Please Enter Correct Date Or Month !"));
        return false;
    case modAstroTarot::DateCheck::Valid:
        break;
    }
    return true;
}

void frmMain::cmdCalculate_Click()
{
    if (!ValidateInput())
        return;

    modAstroTarot::ReadingInput input;
    input.BirthYear = std::int16_t(cboYear->currentText().trimmed().toInt());
    input.BirthMonth = cboMonth->currentData().toString().toStdString();
    input.BirthDay = std::int16_t(cboDate->currentText().trimmed().toInt());
    input.CardSetChoice = std::int16_t(cboTarotCards->currentIndex());
    input.Name = txtName->text().trimmed().toStdString();
    showReading(modAstroTarot::ComposeReading(input));
}

void frmMain::showReading(const modAstroTarot::Reading& reading)
{
    frmAstroTarotResult* result = FormInstance<frmAstroTarotResult>::get();
    result->DisplayReading(reading);
    result->PresentCardSet();
    result->ShowSunSignPage();
    WindowLifetimes::leadOnFrom(result);
    ShowCentred(result, this);

    m_handingOver = true;
    close();
}

void frmMain::cmdOpen_Click()
{
    if (const auto reading = modHelp::AskForSavedReading(this))
        showSavedReading(*reading);
}

void frmMain::OpenReadingFile(const QString& path)
{
    if (const auto reading = modHelp::ReadGivenReadingFile(this, path))
        showSavedReading(*reading);
}

void frmMain::showSavedReading(const modHelp::SavedReading& reading)
{
    txtName->setText(QStringLiteral("pseudo"));
    selectEntry(cboYear, reading.year);
    selectEntry(cboMonth, reading.month, Qt::UserRole);
    selectEntry(cboDate, reading.day);
    bool isNumber = false;
    const int cardSet = reading.cardSet.trimmed().toInt(&isNumber);
    if (isNumber && cardSet >= 0 && cardSet < cboTarotCards->count())
        cboTarotCards->setCurrentIndex(cardSet);

    cmdCalculate_Click();
}

void frmMain::showInChosenLanguage()
{
    m_handingOver = true;
    close();
    frmMain* fresh = FormInstance<frmMain>::get();
    fresh->txtName->setText(txtName->text());
    for (auto [list, freshList] : {std::pair{cboMonth, fresh->cboMonth},
                                   {cboDate, fresh->cboDate},
                                   {cboYear, fresh->cboYear},
                                   {cboTarotCards, fresh->cboTarotCards}})
        freshList->setCurrentIndex(list->currentIndex());
    fresh->CoBrand_Randomize(m_coBrandDraw);
    ShowCentred(fresh, this);
}

void frmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedReadingFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event)
{
    const QString path = droppedReadingFile(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The program the file came from waits until the drop is taken; what the
    // reading may ask comes after that.
    QMetaObject::invokeMethod(
        this, [this, path] { OpenReadingFile(path); }, Qt::QueuedConnection);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!m_handingOver)
        modHelp::QuitApplication();
    event->accept();
    FormInstance<frmMain>::unload(this);
}
