// The input window: its lists, its checks, the hand-over to the result window
// and the ways the program ends.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QtTest>

#include "QuilloraIdentity.h"
#include "support/FileDialogAnswers.h"
#include "support/ReadingDriver.h"
#include "support/UrlRecorder.h"
#include "ui/LinkLabel.h"

using namespace modAstroTarot;

class InputWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Look::installLook(); }
    void cleanup() { closeAllWindows(m_ends); }

    void opensWithDefaults();
    void validation_data();
    void validation();
    void calculateStoresTheReadingAndHandsOver();
    void theResultWindowIsBuiltAhead();
    void cardTabAndButtons_data();
    void cardTabAndButtons();
    void backGivesAFreshInputWindow();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
    void coBrandChoice_data();
    void coBrandChoice();
    void makeMoneyIsSwitchedOff();
    void accessKeysPressTheirButtons_data();
    void accessKeysPressTheirButtons();
    void keyboardReachesEveryControlAndLink();

private:
    ProgramEnds m_ends;
};

void InputWindowTest::opensWithDefaults()
{
    frmMain* input = openInputWindow();
    QVERIFY(input);
    auto* month = child<QComboBox>(input, "cboMonth");
    auto* day = child<QComboBox>(input, "cboDate");
    auto* year = child<QComboBox>(input, "cboYear");
    auto* cards = child<QComboBox>(input, "cboTarotCards");
    QCOMPARE(month->count(), 12);
    QCOMPARE(month->currentText(), "January");
    QCOMPARE(month->itemText(11), "December");
    QCOMPARE(day->count(), 31);
    QCOMPARE(day->currentText(), "1");
    QCOMPARE(day->itemText(30), "31");
    QCOMPARE(year->count(), 151);
    QCOMPARE(year->currentText(), "1900");
    QCOMPARE(year->itemText(150), "2050");
    QCOMPARE(cards->count(), 3);
    QCOMPARE(cards->currentIndex(), -1);
    QCOMPARE(cards->currentText(), QString());
    QCOMPARE(cards->itemText(2), "Cards from both Major Arcana and Minor Arcana");
    QVERIFY(!month->isEditable());
    QCOMPARE(input->windowTitle(), "Quillora v" QUILLORA_VERSION);
    QCOMPARE(input->focusWidget(), child<QLineEdit>(input, "txtName"));
}

void InputWindowTest::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("cardSet");
    QTest::addColumn<QString>("message"); // empty: the reading is shown
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("focus"); // empty: the focus is not moved

    const int error = QMessageBox::Critical;
    const int info = QMessageBox::Information;
    const QString badDate = "Please Enter Correct Date Or Month!";
    const QString bad31st = "Please Enter Correct Date Or Month !";

    QTest::newRow("no name") << ""
                             << "May" << 1 << 1990 << 2 << "Please Enter Your Name" << error << "txtName";
    QTest::newRow("spaces only") << "   "
                                 << "May" << 1 << 1990 << 2 << "Please Enter Your Name" << error << "txtName";
    QTest::newRow("one character") << "x"
                                   << "May" << 1 << 1990 << 2 << "" << 0 << "";
    QTest::newRow("no card set") << "Ada"
                                 << "May" << 1 << 1990 << -1 << "Please Select Tarot Card" << error << "cboTarotCards";
    QTest::newRow("29 Feb 1996") << "Ada"
                                 << "February" << 29 << 1996 << 0 << "" << 0 << "";
    QTest::newRow("29 Feb 2000") << "Ada"
                                 << "February" << 29 << 2000 << 0 << "" << 0 << "";
    QTest::newRow("29 Feb 1900, never a leap year") << "Ada"
                                                    << "February" << 29 << 1900 << 0 << badDate << info << "";
    QTest::newRow("29 Feb 1999") << "Ada"
                                 << "February" << 29 << 1999 << 0 << badDate << info << "";
    QTest::newRow("30 Feb 2000") << "Ada"
                                 << "February" << 30 << 2000 << 0 << badDate << info << "";
    QTest::newRow("31 Feb 1996") << "Ada"
                                 << "February" << 31 << 1996 << 0 << badDate << info << "";
    QTest::newRow("28 Feb 1999") << "Ada"
                                 << "February" << 28 << 1999 << 0 << "" << 0 << "";
    for (const char* month : {"April", "June", "September", "November"})
        QTest::addRow("31 %s", month) << "Ada" << month << 31 << 1990 << 1 << bad31st << info << "";
    QTest::newRow("30 April") << "Ada"
                              << "April" << 30 << 1990 << 1 << "" << 0 << "";
    QTest::newRow("31 May") << "Ada"
                            << "May" << 31 << 1990 << 1 << "" << 0 << "";
}

void InputWindowTest::validation()
{
    QFETCH(QString, name);
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(int, cardSet);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, focus);

    frmMain* input = openInputWindow();
    QVERIFY(input);
    enterReading(input, name, month, day, year, cardSet);
    auto* cmdCalculate = child<QPushButton>(input, "cmdCalculate");
    cmdCalculate->setFocus();

    MessageAnswers answers;
    clickCalculate(input);

    if (message.isEmpty()) {
        QVERIFY(answers.messages.isEmpty());
        QVERIFY(FormInstance<frmAstroTarotResult>::ifLoaded());
        return;
    }
    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(answers.messages[0].text, message);
    QCOMPARE(int(answers.messages[0].icon), icon);
    QCOMPARE(answers.messages[0].title, "Quillora");
    QVERIFY(!FormInstance<frmAstroTarotResult>::ifLoaded());
    QVERIFY(input->isVisible());
    QCOMPARE(child<QLineEdit>(input, "txtName")->text(), name);
    QWidget* expectedFocus = focus.isEmpty() ? cmdCalculate : child<QWidget>(input, focus);
    QTRY_COMPARE(input->focusWidget(), expectedFocus);
}

void InputWindowTest::calculateStoresTheReadingAndHandsOver()
{
    QPointer<frmMain> input = openInputWindow();
    enterReading(input, "Ada", "March", 5, 1990, 2);
    // The File menu command runs the same action as the button.
    child<QAction>(input, "mnuCalculate")->trigger();

    QTRY_VERIFY(!input);
    frmAstroTarotResult* result = FormInstance<frmAstroTarotResult>::ifLoaded();
    QVERIFY(result && result->isVisible());
    const modAstroTarot::Reading& reading = result->reading();
    QCOMPARE(reading.input.BirthYear, 1990);
    QCOMPARE(reading.input.BirthMonth, std::string("March"));
    QCOMPARE(reading.input.BirthDay, 5);
    QCOMPARE(reading.input.CardSetChoice, 2);
    QCOMPARE(reading.SunSign, std::string("Pisces"));
    QCOMPARE(child<QTabBar>(result, "TS")->currentIndex(), 0);
    QCOMPARE(m_ends.count, 0);
}

// Once the input window is painted, the result window is built ahead: hidden,
// never shown to the desktop or a screen reader, and unknown to the program
// until Calculate fills and shows it.
void InputWindowTest::theResultWindowIsBuiltAhead()
{
    frmMain* input = openInputWindow();
    QVERIFY(input);
    QTRY_VERIFY(FormInstance<frmAstroTarotResult>::ifBuiltAhead());
    QPointer<frmAstroTarotResult> ahead = FormInstance<frmAstroTarotResult>::ifBuiltAhead();
    QVERIFY(!ahead->isVisible());
    QVERIFY(!ahead->windowHandle());
    QVERIFY(!FormInstance<frmAstroTarotResult>::ifLoaded());

    enterReading(input, "Ada", "March", 5, 1990, 2);
    clickCalculate(input);
    QCOMPARE(FormInstance<frmAstroTarotResult>::ifLoaded(), ahead.data());
    QVERIFY(ahead->isVisible());
    QCOMPARE(ahead->reading().SunSign, std::string("Pisces"));
}

void InputWindowTest::cardTabAndButtons_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("cardSet");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<bool>("buttons");

    const QString major = "Major Arcana Tarot Cards";
    const QString minor = "Minor Arcana Tarot Cards";
    const QString both = "Major And Minor Arcana Tarot Card";
    QTest::newRow("Aries major") << "April" << 1 << 0 << major << false;
    QTest::newRow("Aries minor") << "April" << 1 << 1 << minor << false;
    QTest::newRow("Aries both") << "April" << 1 << 2 << both << true;
    for (const auto& [sign, month, day] :
         {std::tuple{"Cancer", "July", 1}, {"Leo", "August", 1}, {"Libra", "October", 1}, {"Pisces", "March", 1}}) {
        QTest::addRow("%s major", sign) << month << day << 0 << major << true;
        QTest::addRow("%s minor", sign) << month << day << 1 << minor << false;
        QTest::addRow("%s both", sign) << month << day << 2 << both << true;
    }
}

void InputWindowTest::cardTabAndButtons()
{
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(int, cardSet);
    QFETCH(QString, tab);
    QFETCH(bool, buttons);

    frmAstroTarotResult* result = showReading(month, day, 1990, cardSet);
    QVERIFY(result);
    QCOMPARE(child<QTabBar>(result, "TS")->tabText(1), tab);
    QCOMPARE(child<QPushButton>(result, "cmdCardBack")->isVisible(), buttons);
    QCOMPARE(child<QPushButton>(result, "cmdCardNext")->isVisible(), buttons);
}

void InputWindowTest::backGivesAFreshInputWindow()
{
    for (int round = 0; round < 3; ++round) {
        QPointer<frmAstroTarotResult> result = showReading("June", 30, 1975, 1);
        QVERIFY(result);
        QTest::mouseClick(child<QPushButton>(result, "cmdBack"), Qt::LeftButton);
        QTRY_VERIFY(!result);
        frmMain* input = FormInstance<frmMain>::ifLoaded();
        QVERIFY(input && input->isVisible());
        QCOMPARE(child<QLineEdit>(input, "txtName")->text(), QString());
        QCOMPARE(child<QComboBox>(input, "cboMonth")->currentText(), "January");
        QCOMPARE(child<QComboBox>(input, "cboDate")->currentText(), "1");
        QCOMPARE(child<QComboBox>(input, "cboYear")->currentText(), "1900");
        QCOMPARE(child<QComboBox>(input, "cboTarotCards")->currentIndex(), -1);
    }
    QCOMPARE(m_ends.count, 0);
}

void InputWindowTest::closingEndsTheProgram_data()
{
    QTest::addColumn<bool>("fromResult");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("input window, close box") << false << false;
    QTest::newRow("input window, File Exit") << false << true;
    QTest::newRow("result window, close box") << true << false;
    QTest::newRow("result window, File Exit") << true << true;
}

void InputWindowTest::closingEndsTheProgram()
{
    QFETCH(bool, fromResult);
    QFETCH(bool, byMenu);

    QWidget* window = fromResult ? static_cast<QWidget*>(showReading("May", 9, 1980, 2)) : openInputWindow();
    QVERIFY(window);
    if (byMenu)
        child<QAction>(window, "mnuExit")->trigger();
    else
        window->close();

    QCOMPARE(m_ends.count, 1);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void InputWindowTest::coBrandChoice_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("front");
    QTest::newRow("n=1") << 0.0 << "lblCobrand";
    QTest::newRow("n=2") << 0.1 << "lblFullBrand";
    QTest::newRow("n=3") << 0.34 << "lblCobrand";
    QTest::newRow("n=6") << 0.85 << "lblFullBrand";
    QTest::newRow("n=7 keeps the design") << 0.95 << "lblFullBrand";
}

void InputWindowTest::coBrandChoice()
{
    QFETCH(double, r);
    QFETCH(QString, front);

    frmMain* input = openInputWindow();
    input->CoBrand_Randomize(r);
    auto* cobrand = child<LinkLabel>(input, "lblCobrand");
    auto* fullBrand = child<LinkLabel>(input, "lblFullBrand");
    QCOMPARE(cobrand->geometry(), fullBrand->geometry());
    // The front one is the later sibling, and the only one the keyboard reaches.
    const QObjectList siblings = cobrand->parentWidget()->children();
    auto* inFront = siblings.indexOf(cobrand) > siblings.indexOf(fullBrand) ? cobrand : fullBrand;
    QCOMPARE(inFront->objectName(), front);
    QCOMPARE(inFront->focusPolicy(), Qt::StrongFocus);
    // The link behind does not show through the one in front.
    QWidget* band = cobrand->parentWidget();
    const QImage seen = band->grab().toImage();
    (inFront == cobrand ? fullBrand : cobrand)->hide();
    QCOMPARE(band->grab().toImage(), seen);
    QVERIFY(cobrand->caption().startsWith("Co-brand this software for your site."));
    QVERIFY(cobrand->caption().endsWith("Click Here for more info on co-branding."));
}

void InputWindowTest::makeMoneyIsSwitchedOff()
{
    frmMain* input = openInputWindow();
    auto* makeMoney = child<QAction>(input, "mnuMakeMoney");
    QVERIFY(makeMoney);
    QVERIFY(!makeMoney->isEnabled());
    QCOMPARE(makeMoney->text(), "Make Money &Online");
}

void InputWindowTest::accessKeysPressTheirButtons_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("fileDialogs");

    QTest::newRow("Alt+A: Calculate") << Qt::Key_A << QStringList{"Please Enter Your Name"} << 0;
    // The switched-off menu command's access key must not take this one.
    QTest::newRow("Alt+O: Open") << Qt::Key_O << QStringList() << 1;
}

void InputWindowTest::accessKeysPressTheirButtons()
{
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, messages);
    QFETCH(int, fileDialogs);

    frmMain* input = openInputWindow();
    QVERIFY(input);
    QTRY_VERIFY(input->isActiveWindow());
    FileDialogAnswers answers;
    QTest::keyClick(input, key, Qt::AltModifier);
    // A button pressed by its access key clicks a moment later.
    QTRY_VERIFY(!answers.messages.isEmpty() || !answers.fileDialogs.isEmpty());

    QStringList said;
    for (const SeenMessage& message : answers.messages)
        said << message.text;
    QCOMPARE(said, messages);
    QCOMPARE(answers.fileDialogs.size(), fileDialogs);
}

void InputWindowTest::keyboardReachesEveryControlAndLink()
{
    frmMain* input = openInputWindow();
    QVERIFY(input);
    const QStringList expected = {"cboMonth", "cboDate", "cboYear", "cboTarotCards", "cmdCalculate",
                                  "Label3",   "Label14", "cmdOpen", "lblFullBrand",  "txtName"};
    QStringList reached;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(input->focusWidget(), Qt::Key_Tab);
        reached << input->focusWidget()->objectName();
    }
    QCOMPARE(reached, expected);

    // A link in focus opens its page with Space or Enter.
    UrlRecorder pages;
    child<QWidget>(input, "Label14")->setFocus();
    QTest::keyClick(input->focusWidget(), Qt::Key_Space);
    QTest::keyClick(input->focusWidget(), Qt::Key_Return);
    QCOMPARE(pages.urls, (QList<QUrl>{pageUrl("home-page"), pageUrl("home-page")}));
    QVERIFY(input->isVisible());
}

QTEST_MAIN(InputWindowTest)
#include "tst_inputwindow.moc"
