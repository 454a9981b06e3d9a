// The shipped program on a real X server, driven from outside as a person
// would. Each test function runs on an Xvfb and with home folders of its own,
// and keeps a screenshot of every window it saw in output/<function>/.
#include <QtTest>

#include "Desktop.h"

// A step that returns what went wrong, or nothing.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        const QString failed = (call);                                                                                 \
        QVERIFY2(failed.isEmpty(), qPrintable(failed));                                                                \
    } while (false)

namespace {

// 5 March 1990 with both card sets, as the program scrambles it into a file.
const QByteArray kMarchReading("BJJA\r\n^r\x83ty\r\nF\r\nC\r\n");

// Places in the result window's client area, below its menu bar, from its
// designed twip layout at 96 dpi.
constexpr int kResultClientHeight = 490;
const QPoint kCardTab(200, 34);
const QPoint kCardNext(706, 406);
const QPoint kCardBack(602, 406);
const QRect kCardFace(0, 47, 777, 335); // picture and texts, above the buttons

QPoint inResult(const Window& result, const QPoint& point)
{
    return point + QPoint(0, result.geometry.height() - kResultClientHeight);
}

QImage cardFaceIn(const QImage& resultPicture, const Window& result)
{
    return resultPicture.copy(kCardFace.translated(inResult(result, {})));
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readingIsSavedAndOpenedAgain();
    void secondCopyIsRefusedWhileTheFirstRuns();
    void killedCopyLeavesNoBlockingLock();
    void sixCopiesAtOnceLeaveOne();
    void anotherUsersCopyIsNotBlocked();
    void readingFileGivenAtStartOpens();

private:
    Copy& start(const Home& home, const QStringList& arguments = {});
    Home home(const QString& name) const { return Home::create(m_output + QLatin1Char('/') + name); }
    std::optional<Window> waitFor(const Copy& copy, WindowKind kind) const
    {
        return m_desktop->waitFor(copy.pid(), kind);
    }

    QString enterMarchReading(const Window& input);
    QString pageThroughTheCards(Copy& copy, const Window& result);
    QString saveTheReading(Copy& copy, const Window& result, const QString& path);
    QString answerMessageBox(Copy& copy, const QString& name);
    QString quitThroughFileMenu(Copy& copy, const Window& window);
    QImage cardFace(const Window& result) const;
    QImage settledPicture(const Window& window) const;

    QString m_output;
    std::unique_ptr<Desktop> m_desktop;
    std::vector<std::unique_ptr<Copy>> m_copies; // killed after the failure screenshot
};

void EndToEndTest::init()
{
    m_output = QStringLiteral(E2E_OUTPUT "/") + QString::fromLatin1(QTest::currentTestFunction());
    QDir(m_output).removeRecursively();
    QVERIFY(QDir().mkpath(m_output));
    QVERIFY2(qEnvironmentVariable("QT_QPA_PLATFORM") == "xcb",
             "runs on an X server of its own: tests/support/on-x-server <test> <function>");
    m_desktop = std::make_unique<Desktop>(m_output);
}

void EndToEndTest::cleanup()
{
    if (QTest::currentTestFailed() && m_desktop) {
        m_desktop->screenshot(QStringLiteral("failure"));
        qInfo("Screenshots of the failed run: %s", qPrintable(m_output));
    }
    m_copies.clear();
    m_desktop.reset();
}

Copy& EndToEndTest::start(const Home& home, const QStringList& arguments)
{
    m_copies.push_back(std::make_unique<Copy>(*m_desktop, home, arguments));
    return *m_copies.back();
}

// Keyboard only: typing in the closed lists picks the entry that starts
// with what was typed, End picks the last card set (both).
QString EndToEndTest::enterMarchReading(const Window& input)
{
    if (!m_desktop->focus(input))
        return QStringLiteral("the input window took no keyboard focus");
    const bool typed = m_desktop->type(QStringLiteral("Ada Lovelace")) && m_desktop->key(QStringLiteral("Tab"))
        && m_desktop->type(QStringLiteral("Mar")) && m_desktop->key(QStringLiteral("Tab"))
        && m_desktop->type(QStringLiteral("5")) && m_desktop->key(QStringLiteral("Tab"))
        && m_desktop->type(QStringLiteral("1990")) && m_desktop->key(QStringLiteral("Tab End"));
    return typed ? QString() : QStringLiteral("xdotool could not type into the input window");
}

QImage EndToEndTest::cardFace(const Window& result) const
{
    return cardFaceIn(m_desktop->grab(&result), result);
}

// A freshly mapped window may not be painted yet: two grabs in a row agree.
QImage EndToEndTest::settledPicture(const Window& window) const
{
    QImage previous;
    QImage current;
    waitUntil([&] {
        previous = std::exchange(current, m_desktop->grab(&window));
        return !current.isNull() && current == previous;
    });
    return current;
}

// Three cards for Pisces with both sets: Next moves twice and then says it
// is at the last card; Back returns the same way to the first.
QString EndToEndTest::pageThroughTheCards(Copy& copy, const Window& result)
{
    const QImage sunSignPage = cardFace(result);
    m_desktop->click(result, inResult(result, kCardTab));
    if (!waitUntil([&] { return cardFace(result) != sunSignPage; }))
        return QStringLiteral("clicking the card tab did not show the card page");
    const QImage firstCard = cardFaceIn(settledPicture(result), result);
    m_desktop->screenshot(QStringLiteral("first-card"));

    struct Press {
        QPoint button;
        const char* name;
        const char* refusal; // the message box it brings instead of another card
    };
    const Press presses[] = {
        {kCardNext, "Next", nullptr}, {kCardNext, "Next", nullptr}, {kCardNext, "Next", "last-card-message"},
        {kCardBack, "Back", nullptr}, {kCardBack, "Back", nullptr}, {kCardBack, "Back", "first-card-message"},
    };
    int number = 0;
    for (const Press& press : presses) {
        const QString which = QStringLiteral("card press %1 (%2): ").arg(++number).arg(QLatin1String(press.name));
        const QImage before = cardFace(result);
        m_desktop->click(result, inResult(result, press.button));
        if (!press.refusal) {
            if (!waitUntil(
                    [&] { return cardFace(result) != before && !m_desktop->find(copy.pid(), WindowKind::MessageBox); }))
                return which + QStringLiteral("no other card was shown");
            continue;
        }
        const QString failed = answerMessageBox(copy, QString::fromLatin1(press.refusal));
        if (!failed.isEmpty())
            return which + failed;
        if (!waitUntil([&] { return cardFace(result) == before; }))
            return which + QStringLiteral("the card changed although the program said there was no other");
    }
    if (!waitUntil([&] { return cardFace(result) == firstCard; }))
        return QStringLiteral("paging back did not end on the first card");
    return {};
}

QString EndToEndTest::saveTheReading(Copy& copy, const Window& result, const QString& path)
{
    if (!m_desktop->focus(result) || !m_desktop->key(QStringLiteral("alt+s")))
        return QStringLiteral("could not press Alt+S on the result window");
    const std::optional<Window> report = waitFor(copy, WindowKind::Report);
    if (!report)
        return QStringLiteral("Save (Alt+S) on the result window showed no report window");
    m_desktop->screenshot(QStringLiteral("report"));

    if (!m_desktop->focus(*report) || !m_desktop->key(QStringLiteral("alt+s")))
        return QStringLiteral("could not press Alt+S on the report window");
    const std::optional<Window> dialog = waitFor(copy, WindowKind::SaveDialog);
    if (!dialog)
        return QStringLiteral("Save (Alt+S) on the report window showed no file dialog");
    m_desktop->screenshot(QStringLiteral("save-dialog"));
    // The file name field has the focus; one Return also closes the
    // completion list if it is up.
    if (!m_desktop->focus(*dialog) || !m_desktop->type(path) || !m_desktop->key(QStringLiteral("Return")))
        return QStringLiteral("could not type the file name into the save dialog");
    if (!m_desktop->waitUntilGone(copy.pid(), WindowKind::SaveDialog))
        return QStringLiteral("the save dialog stayed open after Return");
    if (!waitUntil([&] { return QFileInfo::exists(path); }))
        return QStringLiteral("nothing was saved at ") + path;
    if (m_desktop->find(copy.pid(), WindowKind::MessageBox))
        return QStringLiteral("saving brought a message box");

    if (!m_desktop->focus(*report) || !m_desktop->key(QStringLiteral("Escape"))
        || !m_desktop->waitUntilGone(copy.pid(), WindowKind::Report))
        return QStringLiteral("Escape did not close the report window");
    return {};
}

QString EndToEndTest::answerMessageBox(Copy& copy, const QString& name)
{
    const std::optional<Window> box = waitFor(copy, WindowKind::MessageBox);
    if (!box)
        return QStringLiteral("no message box (%1) appeared").arg(name);
    m_desktop->screenshot(name);
    if (!m_desktop->focus(*box) || !m_desktop->key(QStringLiteral("Return")))
        return QStringLiteral("could not press Return in the message box (%1)").arg(name);
    if (!m_desktop->waitUntilGone(copy.pid(), WindowKind::MessageBox))
        return QStringLiteral("the message box (%1) stayed after Return").arg(name);
    return {};
}

QString EndToEndTest::quitThroughFileMenu(Copy& copy, const Window& window)
{
    if (!m_desktop->focus(window) || !m_desktop->key(QStringLiteral("alt+f")))
        return QStringLiteral("could not press Alt+F");
    if (!waitFor(copy, WindowKind::Menu))
        return QStringLiteral("Alt+F opened no File menu");
    if (!m_desktop->key(QStringLiteral("x")))
        return QStringLiteral("could not choose File > Exit");
    if (!copy.endsNormally())
        return QStringLiteral("after File > Exit the program ended with ") + copy.howItEnded();
    return {};
}

void EndToEndTest::readingIsSavedAndOpenedAgain()
{
    const Home person = home(QStringLiteral("home"));
    const QString saved = m_output + QStringLiteral("/home/pisces.atr");
    QImage firstReading;

    Copy& first = start(person);
    std::optional<Window> input = waitFor(first, WindowKind::Input);
    QVERIFY2(input, "the input window did not appear");
    STEP(enterMarchReading(*input));
    m_desktop->screenshot(QStringLiteral("input"));
    QVERIFY(m_desktop->key(QStringLiteral("alt+a")));
    std::optional<Window> result = waitFor(first, WindowKind::Result);
    QVERIFY2(result, "Get Astrology Tarot Result (Alt+A) showed no result window");
    QVERIFY2(m_desktop->waitUntilGone(first.pid(), WindowKind::Input), "the input window stayed beside the result");
    firstReading = settledPicture(*result);
    m_desktop->screenshot(QStringLiteral("result"));
    STEP(pageThroughTheCards(first, *result));
    STEP(saveTheReading(first, *result, saved));
    QCOMPARE(contents(saved), kMarchReading);
    STEP(quitThroughFileMenu(first, *result));

    Copy& again = start(person);
    input = waitFor(again, WindowKind::Input);
    QVERIFY2(input, "the input window did not appear on the second start");
    m_desktop->screenshot(QStringLiteral("input-again"));
    QVERIFY(m_desktop->focus(*input) && m_desktop->key(QStringLiteral("alt+o")));
    const std::optional<Window> dialog = waitFor(again, WindowKind::OpenDialog);
    QVERIFY2(dialog, "Open Previously Saved Reading (Alt+O) showed no file dialog");
    m_desktop->screenshot(QStringLiteral("open-dialog"));
    QVERIFY(m_desktop->focus(*dialog) && m_desktop->type(saved) && m_desktop->key(QStringLiteral("Return")));
    result = waitFor(again, WindowKind::Result);
    QVERIFY2(result, "opening the saved reading showed no result window");
    const bool same = waitUntil([&] { return m_desktop->grab(&*result) == firstReading; });
    m_desktop->screenshot(QStringLiteral("result-again"));
    if (!same)
        m_desktop->keep(firstReading, QStringLiteral("result-as-first-seen"));
    QVERIFY2(same, "the reopened reading does not look like the one saved (compare the result screenshots)");
    STEP(quitThroughFileMenu(again, *result));
}

void EndToEndTest::secondCopyIsRefusedWhileTheFirstRuns()
{
    const Home person = home(QStringLiteral("home"));
    Copy& first = start(person);
    const std::optional<Window> input = waitFor(first, WindowKind::Input);
    QVERIFY2(input, "the first copy showed no input window");

    Copy& second = start(person);
    const std::optional<Window> message = waitFor(second, WindowKind::MessageBox);
    QVERIFY2(message, "the second copy showed no message box");
    QVERIFY2(m_desktop->carriesIcon(*message), "the second copy's message box has no icon");
    QVERIFY2(!m_desktop->find(second.pid(), WindowKind::Input), "the second copy opened an input window");
    QVERIFY2(second.isRunning(), "the second copy did not wait for its message box to be answered");
    STEP(answerMessageBox(second, QStringLiteral("already-running")));
    QVERIFY2(second.endsNormally(), qPrintable(QStringLiteral("the refused copy ended with ") + second.howItEnded()));

    QVERIFY2(first.isRunning() && m_desktop->find(first.pid(), WindowKind::Input),
             "the first copy did not survive the second start");
    STEP(quitThroughFileMenu(first, *input));
}

void EndToEndTest::killedCopyLeavesNoBlockingLock()
{
    const Home person = home(QStringLiteral("home"));
    Copy& killed = start(person);
    QVERIFY2(waitFor(killed, WindowKind::Input), "the first copy showed no input window");
    killed.killHard();
    // Without a lock left behind there would be nothing stale to test.
    QVERIFY2(!QDir(person.path + QStringLiteral("/runtime")).isEmpty(), "the killed copy left no lock file behind");

    Copy& next = start(person);
    const std::optional<Window> input = waitFor(next, WindowKind::Input);
    QVERIFY2(input, "the start after kill -9 showed no input window");
    QVERIFY2(!m_desktop->find(next.pid(), WindowKind::MessageBox), "the start after kill -9 was refused");
    m_desktop->screenshot(QStringLiteral("after-kill"));
    STEP(quitThroughFileMenu(next, *input));
}

void EndToEndTest::sixCopiesAtOnceLeaveOne()
{
    const Home person = home(QStringLiteral("home"));
    QList<Copy*> copies;
    for (int i = 0; i < 6; ++i)
        copies.append(&start(person));

    QList<Copy*> running;
    QList<Copy*> refused;
    const bool settled = waitUntil([&] {
        running.clear();
        refused.clear();
        for (Copy* copy : copies) {
            if (m_desktop->find(copy->pid(), WindowKind::Input))
                running.append(copy);
            else if (m_desktop->find(copy->pid(), WindowKind::MessageBox))
                refused.append(copy);
        }
        return running.size() + refused.size() == copies.size();
    });
    m_desktop->screenshot(QStringLiteral("six-starts"));
    QVERIFY2(settled,
             qPrintable(QStringLiteral("of six copies, %1 showed an input window and %2 a message box")
                            .arg(running.size())
                            .arg(refused.size())));
    QCOMPARE(running.size(), 1);

    for (Copy* copy : refused) {
        STEP(answerMessageBox(*copy, QStringLiteral("refused")));
        QVERIFY2(copy->endsNormally(), qPrintable(QStringLiteral("a refused copy ended with ") + copy->howItEnded()));
    }
    const std::optional<Window> input = m_desktop->find(running[0]->pid(), WindowKind::Input);
    QVERIFY2(input, "the copy that won closed its input window");
    STEP(quitThroughFileMenu(*running[0], *input));
}

void EndToEndTest::anotherUsersCopyIsNotBlocked()
{
    Copy& mine = start(home(QStringLiteral("home-a")));
    const std::optional<Window> myInput = waitFor(mine, WindowKind::Input);
    QVERIFY2(myInput, "the first user's copy showed no input window");

    Copy& theirs = start(home(QStringLiteral("home-b")));
    const std::optional<Window> theirInput = waitFor(theirs, WindowKind::Input);
    QVERIFY2(theirInput, "the other user's copy showed no input window");
    QVERIFY2(!m_desktop->find(theirs.pid(), WindowKind::MessageBox), "the other user's copy was refused");
    m_desktop->screenshot(QStringLiteral("two-users"));

    STEP(quitThroughFileMenu(theirs, *theirInput));
    STEP(quitThroughFileMenu(mine, *myInput));
}

// As a file manager starts it for a double click: the reading is shown at
// once, from a folder and file named in letters beyond ASCII, as the
// command line hands them over; a second copy started so while the first
// runs is refused and leaves the first as it was.
void EndToEndTest::readingFileGivenAtStartOpens()
{
    const Home person = home(QStringLiteral("home"));
    const QString reading = person.writeReadingBeyondAscii(kMarchReading);
    QVERIFY(!reading.isEmpty());

    Copy& first = start(person, {reading});
    const std::optional<Window> result = waitFor(first, WindowKind::Result);
    QVERIFY2(result, "the reading file given at start showed no result window");
    QVERIFY2(m_desktop->waitUntilGone(first.pid(), WindowKind::Input), "the input window stayed beside the result");
    QVERIFY2(!m_desktop->find(first.pid(), WindowKind::MessageBox), "opening the reading file brought a message box");
    const QImage shown = settledPicture(*result);
    m_desktop->screenshot(QStringLiteral("result-from-file"));

    Copy& second = start(person, {reading});
    STEP(answerMessageBox(second, QStringLiteral("already-running")));
    QVERIFY2(second.endsNormally(), qPrintable(QStringLiteral("the refused copy ended with ") + second.howItEnded()));
    // Where the message box was is painted again a moment after it goes.
    QVERIFY2(waitUntil([&] { return m_desktop->grab(&*result) == shown; }),
             "the first copy's reading changed when the second was refused");
    STEP(quitThroughFileMenu(first, *result));
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
