// Every web link of every window: the page it opens, and that the window
// holding it stays open.
#include <QAction>
#include <QPushButton>
#include <QtTest>

#include "support/ModalWindowAnswer.h"
#include "support/ReadingDriver.h"
#include "support/UrlRecorder.h"
#include "ui/LinkLabel.h"

// cleanup closes every window after each row through m_ends, so each row opens its starting window
// afresh.
class WebLinksTest : public QObject {
    Q_OBJECT

private slots:
    // The look is installed once, before any window is built.
    void initTestCase() { Look::installLook(); }
    void cleanup() { closeAllWindows(m_ends); }

    void pages_data();
    void pages();
    void brandingBandOpensTheLinkInFront_data();
    void brandingBandOpensTheLinkInFront();
    void makeMoneyIsOutOfReach();

private:
    // Shared by every row, since cleanup hands it to closeAllWindows each time.
    ProgramEnds m_ends;
};

namespace {

const QString Input = QStringLiteral("frmMain");
const QString Result = QStringLiteral("frmAstroTarotResult");

// Clicks where the person sees the control, so the click goes to whatever
// lies on top there.
void clickOn(QWidget* control)
{
    QWidget* window = control->window();
    // The click goes to the window's native handle at the control's centre, mapped into window
    // coordinates, so the window must already be shown and exposed.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, control->rect().center()));
}

void useCommand(QWidget* window, const QString& name)
{
    // Menu commands are looked up as actions first; any other name must be a visible LinkLabel.
    // The name is printed if neither is found.
    if (auto* action = window->findChild<QAction*>(name)) {
        // A disabled command could not be used by the person, so it fails the row.
        QVERIFY(action->isEnabled());
        action->trigger();
        return;
    }
    auto* link = window->findChild<LinkLabel*>(name);
    QVERIFY2(link && link->isVisible(), qPrintable(name));
    clickOn(link);
}

QWidget* openWindow(const QString& name)
{
    if (name == Input)
        return openInputWindow();
    // Any name other than the input window shows a reading. A window not exposed in time gives
    // null, which the caller checks.
    QWidget* result = showReading(QStringLiteral("March"), 1, 1990, 0);
    return result && QTest::qWaitForWindowExposed(result) ? result : nullptr;
}

// Opens the modal window with the command `opener` of `base`.
void openModal(QWidget* base, const QString& opener)
{
    // The opener is looked up as an action first, then as a push button clicked where it is seen.
    if (auto* action = base->findChild<QAction*>(opener))
        action->trigger();
    else
        clickOn(base->findChild<QPushButton*>(opener));
}

} // namespace

void WebLinksTest::pages_data()
{
    QTest::addColumn<QString>("base");   // the window the person starts from
    QTest::addColumn<QString>("opener"); // its command that opens a modal window; empty: none
    QTest::addColumn<QString>("window"); // the window holding the command
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("page");

    const QString home = QStringLiteral("home-page");
    const QString fullyBranded = QStringLiteral("fully-branded");
    const auto row = [](const QString& base, const QString& opener, const QString& window, const QString& command,
                        const QString& page) {
        // For example, the row with base "frmMain", opener "mnuAbout", window "frmAbout" and
        // command "lblHomePage" is named "frmMain/frmAbout lblHomePage". Without an opener the row
        // is just "frmMain Label14".
        const QString name = opener.isEmpty() ? window : base + QLatin1Char('/') + window;
        QTest::addRow("%s %s", qPrintable(name), qPrintable(command)) << base << opener << window << command << page;
    };

    // Seven rows for each of the two windows make 14; with the two single rows and the three
    // report rows there are 19 in all.
    for (const QString& base : {Input, Result}) {
        row(base, {}, base, QStringLiteral("Label14"), home);
        row(base, {}, base, QStringLiteral("mnuVisit"), home);
        row(base, {}, base, QStringLiteral("mnuOnline"), QStringLiteral("help-web-page"));
        row(base, {}, base, QStringLiteral("mnuUpdate"), QStringLiteral("download-web-page"));
        row(base, {}, base, QStringLiteral("mnuDonate"), QStringLiteral("donate"));
        row(base, {}, base, QStringLiteral("lblFullBrand"), fullyBranded);
        row(base, QStringLiteral("mnuAbout"), QStringLiteral("frmAbout"), QStringLiteral("lblHomePage"), home);
    }
    row(Input, {}, Input, QStringLiteral("Label3"), home);
    row(Result, QStringLiteral("mnuAbout"), QStringLiteral("frmAbout"), QStringLiteral("lblCobrand"), fullyBranded);

    const QString report = QStringLiteral("frmSave");
    const QString save = QStringLiteral("cmdSave");
    // The report window is the modal one that the result window's cmdSave opens.
    row(Result, save, report, QStringLiteral("Label14"), home);
    row(Result, save, report, QStringLiteral("Label1"), home);
    row(Result, save, report, QStringLiteral("lblFullBrand"), fullyBranded);
}

void WebLinksTest::pages()
{
    QFETCH(QString, base);
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(QString, page);

    QWidget* start = openWindow(base);
    QVERIFY(start);
    UrlRecorder pages;

    if (opener.isEmpty()) {
        useCommand(start, command);
    } else {
        bool stayedOpenAndModal = false;
        // Runs once the modal window appears. It checks the window's name, uses the command, and
        // notes whether the window is still shown and still the active modal. It then rejects the
        // window so the opener's call can return.
        ModalWindowAnswer<QDialog> person([&](QDialog* modal) {
            QCOMPARE(modal->objectName(), window);
            QVERIFY(QTest::qWaitForWindowExposed(modal));
            useCommand(modal, command);
            // Read before the reject, since afterwards the window is hidden and no longer modal.
            stayedOpenAndModal = modal->isVisible() && QApplication::activeModalWidget() == modal;
            modal->reject();
        });
        openModal(start, opener);
        // Polls with QTRY_VERIFY's default five-second timeout until the handler has run.
        QTRY_VERIFY(person.answered());
        QVERIFY(stayedOpenAndModal);
    }

    // Exactly one page must open, the row's own.
    QCOMPARE(pages.urls, QList{pageUrl(page)});
    // Following the link must not close the window it started from.
    QVERIFY(start->isVisible());
}

// On the input window the two branding links lie on top of each other: the
// drawn one is in front and takes the click.
void WebLinksTest::brandingBandOpensTheLinkInFront_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("page");
    QTest::newRow("co-brand drawn") << 0.0 << QStringLiteral("co-brand");
    // Each draw is passed to CoBrand_Randomize before the click; the row's page names the link
    // expected in front.
    QTest::newRow("fully-branded drawn") << 1.0 / 6 << QStringLiteral("fully-branded");
}

void WebLinksTest::brandingBandOpensTheLinkInFront()
{
    QFETCH(double, draw);
    QFETCH(QString, page);

    frmMain* input = openInputWindow();
    QVERIFY(input);
    input->CoBrand_Randomize(draw);
    UrlRecorder pages;
    // The click lands at the centre of the frame, so whichever link lies on top there receives it.
    clickOn(input->findChild<QWidget*>(QStringLiteral("fraFullBrand")));

    QCOMPARE(pages.urls, QList{pageUrl(page)});
    QVERIFY(input->isVisible());
}

void WebLinksTest::makeMoneyIsOutOfReach()
{
    frmMain* input = openInputWindow();
    QVERIFY(input);
    auto* makeMoney = input->findChild<QAction*>(QStringLiteral("mnuMakeMoney"));
    QVERIFY(makeMoney);
    // Hidden and disabled, so neither the menu nor a shortcut can reach the command.
    QVERIFY(!makeMoney->isVisible());
    QVERIFY(!makeMoney->isEnabled());
}

QTEST_MAIN(WebLinksTest)
#include "tst_weblinks.moc"
