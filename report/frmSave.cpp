#include "report/frmSave.h"

#include <QFrame>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>
#include <memory>
#include <utility>

#include "knowledge/Report.h"
#include "report/ReadingFileDialogs.h"
#include "report/ReportFormat.h"
#include "report/ReportPrinter.h"
#include "ui/Controls.h"
#include "ui/LinkLabel.h"
#include "ui/Look.h"
#include "ui/OpenWebPage.h"
#include "ui/PageLinks.h"
#include "ui/ScreenFit.h"

frmSave::frmSave(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    Look::setUpWindow(this, QStringLiteral("frmSave"), 7725, 7800);
    addLinks();
    addReportBox();
    addButtons();
    addBrandFrame();
}

void frmSave::addLinks()
{
    const QFont linkFont = Look::verdana(8.25, Look::Underlined);
    AddCentredPageLink(this, QStringLiteral("Label14"), tr("The most popular tarot discussion forum"),
                       {Look::twipRect(1747, 0, 4230, 195), Look::twipRect(30, 0, 7665, 195)}, linkFont, Look::Yellow,
                       modHelp::WebPage::Home);
    AddCentredPageLink(this, QStringLiteral("Label1"), tr("Visit our web site"),
                       {Look::twipRect(1867, 180, 3990, 195), Look::twipRect(30, 180, 7665, 195)}, linkFont,
                       Look::Yellow, modHelp::WebPage::Home);
}

void frmSave::addReportBox()
{
    RTB = new QTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setGeometry(Look::twipRect(30, 390, 7665, 6135));
    RTB->setReadOnly(true);
    RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The report's runs carry weight and colour only; the box gives the font.
    RTB->setFont(Look::verdana(9.75));
    // The report's runs are coloured for paper; printing gives them paper too.
    Look::paintAsPaper(RTB);
    RTB->setAccessibleName(tr("Report"));
    // Tab leaves the report for the buttons instead of being typed into it.
    RTB->setTabChangesFocus(true);
}

void frmSave::addButtons()
{
    auto* save = AddButton(this, QStringLiteral("cmdSave"), tr("&Save"), Look::twipRect(5400, 6570, 1125, 345));
    auto* print = AddButton(this, QStringLiteral("cmdPrint"), tr("&Print"), Look::twipRect(6555, 6570, 1125, 345));
    connect(save, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    connect(print, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);
    // Ctrl+S and Ctrl+P beside the access keys, as in any document window.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, save, &QPushButton::click);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, print, &QPushButton::click);
    // Ctrl+Shift+S, "save as" elsewhere, opens Save with the PDF chosen.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this), &QShortcut::activated, this,
            [this] { modHelp::SaveReadingAs(this, m_reading, modHelp::SaveType::Pdf); });
}

void frmSave::addBrandFrame()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraFullBrand"));
    frame->setGeometry(Look::twipRect(30, 6960, 7665, 855));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Look::paintAsButtonFace(frame);

    LinkLabel* brand = AddCentredPageLink(
        frame, QStringLiteral("lblFullBrand"), modHelp::FullBrandCaption(), Look::twipRect(120, 165, 7425, 615),
        Look::verdana(8.25, Look::Bold | Look::Underlined), Look::Blue, modHelp::WebPage::FullyBranded);
    brand->setWordWrap(true);
}

void frmSave::LoadReport(const modAstroTarot::Reading& reading)
{
    m_reading = reading;
    // Composing the report and laying it out in the box cost more than the
    // rest of showing a reading, and most readings are never opened in this
    // window: the report is composed when the window is shown.
    m_reportPending = true;
    if (isVisible())
        fillReportBox();
}

void frmSave::fillReportBox()
{
    if (!std::exchange(m_reportPending, false))
        return;
    const std::string homePage = modHelp::PageAddress(modHelp::WebPage::Home).toStdString();
    RTB->clear();
    QTextCursor cursor(RTB->document());
    for (const modAstroTarot::ReportRun& run : modAstroTarot::ComposeReport(m_reading, homePage)) {
        // insertText makes each CR LF one paragraph break.
        cursor.insertText(QString::fromStdString(run.text), ReportTextFormat(run));
    }
    RTB->moveCursor(QTextCursor::Start);
}

void frmSave::showEvent(QShowEvent* event)
{
    fillReportBox();
    QDialog::showEvent(event);
    // Centred once more where it was placed, now that its frame is known.
    CentreOnScreen(this, screen());
}

void frmSave::cmdSave_Click()
{
    modHelp::SaveReadingAs(this, m_reading);
}

// Always the whole report, whatever was selected; a printer that fails says
// nothing. Without a printer the click leaves the window exactly as it was,
// selection included.
void frmSave::cmdPrint_Click()
{
    const std::unique_ptr<QPrinter> printer = ReportPrinter();
    if (!printer)
        return;
    QTextCursor cursor = RTB->textCursor();
    cursor.clearSelection();
    RTB->setTextCursor(cursor);
    RTB->document()->print(printer.get());
}
