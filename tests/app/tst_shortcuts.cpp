// The standard shortcuts beside the access keys, pressed as a person presses
// them on each window: what each one does, and that the menus show them.
#include <QAction>
#include <QFileDialog>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include "support/FileDialogAnswers.h"
#include "support/PrintTarget.h"
#include "support/ReadingDriver.h"

namespace {

// The window a shortcut is pressed on.
enum class On { InputWindow, ResultWindow, ReportWindow };

// Presses `keys` on `window` once it is the active window.
void press(QWidget* window, const QKeySequence& keys)
{
    QVERIFY(activate(window));
    const QKeyCombination combination = keys[0];
    QTest::keyClick(window, combination.key(), combination.keyboardModifiers());
}

} // namespace

Q_DECLARE_METATYPE(On)

class ShortcutsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Look::installLook(); }
    void cleanup() { closeAllWindows(m_ends); }

    void shortcutDoesWhatItsCommandDoes_data();
    void shortcutDoesWhatItsCommandDoes();
    void exitShowsItsShortcut_data();
    void exitShowsItsShortcut();

private:
    // Presses the keys on the window and tells what happened, once it is what
    // the test expects or the wait for it is over.
    QStringList pressOn(On window, const QKeySequence& keys, const QStringList& expected);
    QStringList pressOnReportWindow(const QKeySequence& keys, const QStringList& expected);

    ProgramEnds m_ends;
    QTemporaryDir m_scratch;
};

void ShortcutsTest::shortcutDoesWhatItsCommandDoes_data()
{
    QTest::addColumn<On>("window");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QStringList>("outcome");

    QTest::newRow("input, Ctrl+O opens a saved reading")
        << On::InputWindow << QKeySequence("Ctrl+O") << QStringList{"file dialog: Select the source file"};
    QTest::newRow("input, Ctrl+Q ends the program")
        << On::InputWindow << QKeySequence("Ctrl+Q") << QStringList{"program ended"};
    QTest::newRow("result, Ctrl+S shows the report window")
        << On::ResultWindow << QKeySequence("Ctrl+S") << QStringList{"report window", "tab 1"};
    QTest::newRow("result, Ctrl+Q ends the program")
        << On::ResultWindow << QKeySequence("Ctrl+Q") << QStringList{"program ended"};
    QTest::newRow("result, Ctrl+Tab: next page")
        << On::ResultWindow << QKeySequence("Ctrl+Tab") << QStringList{"tab 2"};
    QTest::newRow("result, Ctrl+PgDown: next page")
        << On::ResultWindow << QKeySequence("Ctrl+PgDown") << QStringList{"tab 2"};
    QTest::newRow("result, Ctrl+Shift+Tab: previous page, round to the last")
        << On::ResultWindow << QKeySequence("Ctrl+Shift+Backtab") << QStringList{"tab 4"};
    QTest::newRow("result, Ctrl+PgUp: previous page, round to the last")
        << On::ResultWindow << QKeySequence("Ctrl+PgUp") << QStringList{"tab 4"};
    QTest::newRow("report, Ctrl+S saves the reading")
        << On::ReportWindow << QKeySequence("Ctrl+S")
        << QStringList{"file dialog: Quillora", "type: Rich Text Format (*.atr)"};
    QTest::newRow("report, Ctrl+Shift+S saves the reading as a PDF")
        << On::ReportWindow << QKeySequence("Ctrl+Shift+S")
        << QStringList{"file dialog: Quillora", "type: PDF document (*.pdf)"};
    QTest::newRow("report, Ctrl+P prints the report")
        << On::ReportWindow << QKeySequence("Ctrl+P") << QStringList{"printed"};
}

void ShortcutsTest::shortcutDoesWhatItsCommandDoes()
{
    QFETCH(On, window);
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, outcome);

    QCOMPARE(pressOn(window, keys, outcome), outcome);
}

QStringList ShortcutsTest::pressOn(On window, const QKeySequence& keys, const QStringList& expected)
{
    if (window == On::ReportWindow)
        return pressOnReportWindow(keys, expected);

    QStringList reportWindow;
    FileDialogAnswers answers;
    ModalWindowAnswer<frmSave> person([&reportWindow](frmSave*) { reportWindow.append("report window"); });
    QWidget* shown
        = window == On::InputWindow ? static_cast<QWidget*>(openInputWindow()) : showReading("May", 9, 1980, 2);
    if (!shown)
        return {"no window"};
    const QPointer<QWidget> stillShown = shown;
    // What a person sees happen, in words a table can hold.
    auto outcome = [&] {
        QStringList seen = reportWindow;
        for (const SeenFileDialog& dialog : answers.fileDialogs)
            seen.append("file dialog: " + dialog.title);
        if (m_ends.count > 0)
            seen.append("program ended");
        if (stillShown && stillShown->isVisible()) {
            if (const auto* tabs = stillShown->findChild<QTabBar*>("TS"))
                seen.append(QStringLiteral("tab %1").arg(tabs->currentIndex() + 1));
        }
        return seen;
    };
    press(shown, keys);
    // A shortcut that wrongly did nothing shows as the outcome once the wait
    // is over.
    static_cast<void>(QTest::qWaitFor([&] { return outcome() == expected; }));
    return outcome();
}

QStringList ShortcutsTest::pressOnReportWindow(const QKeySequence& keys, const QStringList& expected)
{
    const QString pdf = m_scratch.filePath("report.pdf");
    QFile::remove(pdf);
    const PrintTarget printTarget(pdf);
    frmAstroTarotResult* result = showReading("May", 9, 1980, 2);
    if (!result)
        return {"no window"};

    FileDialogAnswers answers;
    auto outcome = [&] {
        QStringList seen;
        for (const SeenFileDialog& dialog : answers.fileDialogs)
            seen << "file dialog: " + dialog.title << "type: " + dialog.selectedType;
        if (QFileInfo(pdf).size() > 0)
            seen.append("printed");
        return seen;
    };
    throughReportWindow(result, [&](frmSave* report) {
        press(report, keys);
        static_cast<void>(QTest::qWaitFor([&] { return outcome() == expected; }));
    });
    return outcome();
}

void ShortcutsTest::exitShowsItsShortcut_data()
{
    QTest::addColumn<On>("window");
    QTest::newRow("input window") << On::InputWindow;
    QTest::newRow("result window") << On::ResultWindow;
}

void ShortcutsTest::exitShowsItsShortcut()
{
    QFETCH(On, window);
    QWidget* shown
        = window == On::InputWindow ? static_cast<QWidget*>(openInputWindow()) : showReading("May", 9, 1980, 2);
    QVERIFY(shown);
    auto* exit = shown->findChild<QAction*>("mnuExit");
    QVERIFY(exit);
    QCOMPARE(exit->shortcut(), QKeySequence("Ctrl+Q"));
    QCOMPARE(exit->text(), "E&xit");
}

QTEST_MAIN(ShortcutsTest)
#include "tst_shortcuts.moc"
