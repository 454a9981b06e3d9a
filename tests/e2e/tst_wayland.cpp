// The shipped program as a native Wayland client, driven from outside with
// the keyboard alone. Each test function runs on a sway of its own
// (tests/support/on-wayland) and keeps a screenshot of every window it saw in
// output/wayland/<function>/. Every picture is read: it must show something,
// sit where the compositor says the window is, and carry the words that tell
// the window apart.
#include <QtTest>

#include "Compositor.h"

#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        const QString failed = (call);                                                                                 \
        QVERIFY2(failed.isEmpty(), qPrintable(failed));                                                                \
    } while (false)

namespace {

// 5 March 1990 with both card sets, as the program scrambles it into a file.
const QByteArray kMarchReading("BJJA\r\n^r\x83ty\r\nF\r\nC\r\n");

// Words that only the page in question shows for that reading, read from
// the result window's picture.
const QStringList kResultPages[] = {
    {QStringLiteral("Pisces"), QStringLiteral("March 5, 1990"), QStringLiteral("Aquamarine")},
    {QStringLiteral("The High Priestess")},
    {QStringLiteral("Suit of Cups")},
    {QStringLiteral("Jupiter")},
};

bool oneColour(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return false;
        }
    }
    return true;
}

// True when the picture's outermost row or column on some side is all
// `background`: the window drew less than the place the compositor keeps for
// it, or the place is not where the window is.
bool edgeShowsBackground(const QImage& picture, QRgb background)
{
    const auto lineIsBackground = [&](QPoint from, QPoint step, int length) {
        for (int i = 0; i < length; ++i, from += step) {
            if (picture.pixel(from) != background)
                return false;
        }
        return true;
    };
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    return lineIsBackground({0, 0}, {1, 0}, picture.width()) || lineIsBackground({0, bottom}, {1, 0}, picture.width())
        || lineIsBackground({0, 0}, {0, 1}, picture.height()) || lineIsBackground({right, 0}, {0, 1}, picture.height());
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void personsPathByKeyboard();
    void readingFileGivenAtStartOpens();

private:
    WaylandCopy& start(const Home& home, const QStringList& arguments = {});
    Home home(const QString& name) const { return Home::create(m_output + QLatin1Char('/') + name); }
    std::optional<ShownWindow> waitForFocused(const WaylandCopy& copy, WindowKind kind) const
    {
        return m_compositor->waitForFocused(copy.pid(), kind);
    }

    QString look(const ShownWindow& shown, const QStringList& words, const QString& name, QImage* seen = nullptr);
    QString answerMessageBox(WaylandCopy& copy, const QStringList& words, const QString& name);
    QString enterMarchReading();
    QString focusIsShown(const ShownWindow& input);
    QString pageThroughTheResult(const ShownWindow& result);
    QString saveTheReading(WaylandCopy& copy, const QString& path);
    QString showTheAboutBox(WaylandCopy& copy);
    QString chooseFromMenu(const QString& menuKey, const QString& itemKey);
    QString quit(WaylandCopy& copy);
    QString noWarningsFrom(WaylandCopy& copy);

    QString m_output;
    std::unique_ptr<Compositor> m_compositor;
    std::vector<std::unique_ptr<WaylandCopy>> m_copies;
};

void WaylandTest::init()
{
    m_output = QStringLiteral(E2E_OUTPUT "/wayland/") + QString::fromLatin1(QTest::currentTestFunction());
    QDir(m_output).removeRecursively();
    QVERIFY(QDir().mkpath(m_output));
    QVERIFY2(qEnvironmentVariable("QT_QPA_PLATFORM") == "wayland" && qEnvironmentVariableIsSet("SWAYSOCK"),
             "runs on a compositor of its own: tests/support/on-wayland <test> <function>");
    m_compositor = std::make_unique<Compositor>(m_output);
}

void WaylandTest::cleanup()
{
    if (QTest::currentTestFailed() && m_compositor) {
        m_compositor->keep(m_compositor->grab(), QStringLiteral("failure"));
        qInfo("Screenshots of the failed run: %s", qPrintable(m_output));
    }
    m_copies.clear();
    m_compositor.reset();
}

WaylandCopy& WaylandTest::start(const Home& home, const QStringList& arguments)
{
    m_copies.push_back(std::make_unique<WaylandCopy>(*m_compositor, home, arguments));
    return *m_copies.back();
}

// What a person sees of the window: a native window, painted, exactly where
// and as large as the compositor has it, showing the words expected there.
QString WaylandTest::look(const ShownWindow& shown, const QStringList& words, const QString& name, QImage* seen)
{
    if (shown.shell != QLatin1String("xdg_shell"))
        return QStringLiteral("the %1 window is no native Wayland window (shell %2)").arg(name, shown.shell);
    const QSize output = m_compositor->outputSize();
    const QRect area(QPoint(), output);
    if (!area.contains(shown.window.geometry))
        return QStringLiteral("the %1 window is not inside the screen").arg(name);
    const QImage screen = m_compositor->grab();
    if (screen.size() != output)
        return QStringLiteral("the screenshot is not the size of the output");
    // The windows are centred: the screen's corner shows the empty desktop.
    const QRgb desktop = screen.pixel(0, 0);
    const QImage picture = m_compositor->settledPicture(shown.window);
    m_compositor->keep(picture, name);
    if (picture.size() != shown.window.geometry.size())
        return QStringLiteral("the %1 window's picture is not the size the compositor gives it").arg(name);
    if (oneColour(picture))
        return QStringLiteral("the %1 window's picture is of one colour").arg(name);
    if (edgeShowsBackground(picture, desktop))
        return QStringLiteral("the %1 window does not fill the place the compositor gives it").arg(name);
    const QString text = m_compositor->read(picture);
    for (const QString& word : words) {
        if (!text.contains(word, Qt::CaseInsensitive))
            return QStringLiteral("the %1 window does not read \"%2\"; it reads: %3").arg(name, word, text);
    }
    if (seen)
        *seen = picture;
    return {};
}

QString WaylandTest::answerMessageBox(WaylandCopy& copy, const QStringList& words, const QString& name)
{
    const std::optional<ShownWindow> box = waitForFocused(copy, WindowKind::MessageBox);
    if (!box)
        return QStringLiteral("no message box (%1) took the focus").arg(name);
    if (const QString failed = look(*box, words, name); !failed.isEmpty())
        return failed;
    if (!m_compositor->key(QStringLiteral("Return")))
        return QStringLiteral("could not press Return in the message box (%1)").arg(name);
    if (!m_compositor->waitUntilGone(copy.pid(), WindowKind::MessageBox))
        return QStringLiteral("the message box (%1) stayed after Return").arg(name);
    return {};
}

// Typing in the closed lists picks the entry that starts with what was
// typed, End picks the last card set (both).
QString WaylandTest::enterMarchReading()
{
    const bool typed = m_compositor->type(QStringLiteral("Ada Lovelace")) && m_compositor->key(QStringLiteral("Tab"))
        && m_compositor->type(QStringLiteral("Mar")) && m_compositor->key(QStringLiteral("Tab"))
        && m_compositor->type(QStringLiteral("5")) && m_compositor->key(QStringLiteral("Tab"))
        && m_compositor->type(QStringLiteral("1990")) && m_compositor->key(QStringLiteral("Tab"))
        && m_compositor->key(QStringLiteral("End"));
    return typed ? QString() : QStringLiteral("wtype could not type into the input window");
}

// The card set list has the focus: moving it back to the year list and
// forth again must change what the window shows, and change it back.
QString WaylandTest::focusIsShown(const ShownWindow& input)
{
    const QImage onCardSet = m_compositor->settledPicture(input.window);
    if (!m_compositor->key(QStringLiteral("shift+Tab")))
        return QStringLiteral("could not press Shift+Tab");
    if (!waitUntil([&] { return m_compositor->settledPicture(input.window) != onCardSet; }))
        return QStringLiteral("moving the focus from the card set list to the year list changed nothing on screen");
    m_compositor->keep(m_compositor->settledPicture(input.window), QStringLiteral("focus-on-year"));
    if (!m_compositor->key(QStringLiteral("Tab")))
        return QStringLiteral("could not press Tab");
    if (!waitUntil([&] { return m_compositor->settledPicture(input.window) == onCardSet; }))
        return QStringLiteral("the focus back on the card set list does not look as before");
    return {};
}

// Ctrl+Tab goes through the pages and back to the first.
QString WaylandTest::pageThroughTheResult(const ShownWindow& result)
{
    QImage first;
    if (const QString failed = look(result, kResultPages[0], QStringLiteral("result-page-1"), &first);
        !failed.isEmpty())
        return failed;
    QImage previous = first;
    for (int page = 1; page <= int(std::size(kResultPages)); ++page) {
        if (!m_compositor->key(QStringLiteral("ctrl+Tab")))
            return QStringLiteral("could not press Ctrl+Tab");
        if (!waitUntil([&] { return m_compositor->settledPicture(result.window) != previous; }))
            return QStringLiteral("Ctrl+Tab on page %1 showed no other page").arg(page);
        if (page == int(std::size(kResultPages)))
            break;
        const QString name = QStringLiteral("result-page-%1").arg(page + 1);
        if (const QString failed = look(result, kResultPages[page], name, &previous); !failed.isEmpty())
            return failed;
    }
    if (!waitUntil([&] { return m_compositor->settledPicture(result.window) == first; }))
        return QStringLiteral("Ctrl+Tab on the last page did not come back to the first");
    return {};
}

QString WaylandTest::saveTheReading(WaylandCopy& copy, const QString& path)
{
    if (!m_compositor->key(QStringLiteral("alt+s")))
        return QStringLiteral("could not press Alt+S on the result window");
    const std::optional<ShownWindow> report = waitForFocused(copy, WindowKind::Report);
    if (!report)
        return QStringLiteral("Save (Alt+S) on the result window showed no report window with the focus");
    if (const QString failed
        = look(*report, {QStringLiteral("Sun Sign - Pisces"), QStringLiteral("Lucky Day - Friday")},
               QStringLiteral("report"));
        !failed.isEmpty())
        return failed;

    if (!m_compositor->key(QStringLiteral("alt+s")))
        return QStringLiteral("could not press Alt+S on the report window");
    const std::optional<ShownWindow> dialog = waitForFocused(copy, WindowKind::SaveDialog);
    if (!dialog)
        return QStringLiteral("Save (Alt+S) on the report window showed no file dialog with the focus");
    if (const QString failed
        = look(*dialog, {QStringLiteral("Files of type"), QStringLiteral("(*.atr)")}, QStringLiteral("save-dialog"));
        !failed.isEmpty())
        return failed;
    // The file name field has the focus; one Return also closes the
    // completion list if it is up.
    if (!m_compositor->type(path) || !m_compositor->key(QStringLiteral("Return")))
        return QStringLiteral("could not type the file name into the save dialog");
    if (!m_compositor->waitUntilGone(copy.pid(), WindowKind::SaveDialog))
        return QStringLiteral("the save dialog stayed open after Return");
    if (!waitUntil([&] { return QFileInfo::exists(path); }))
        return QStringLiteral("nothing was saved at ") + path;

    if (!waitForFocused(copy, WindowKind::Report) || !m_compositor->key(QStringLiteral("Escape"))
        || !m_compositor->waitUntilGone(copy.pid(), WindowKind::Report))
        return QStringLiteral("Escape did not close the report window");
    return {};
}

// A popup menu is no window of the compositor's tree: it is seen on screen.
QString WaylandTest::chooseFromMenu(const QString& menuKey, const QString& itemKey)
{
    const QImage before = m_compositor->grab();
    if (!m_compositor->key(menuKey))
        return QStringLiteral("could not press ") + menuKey;
    if (!waitUntil([&] { return m_compositor->grab() != before; }))
        return menuKey + QStringLiteral(" opened no menu");
    if (!m_compositor->key(itemKey))
        return QStringLiteral("could not choose %1 from the menu").arg(itemKey);
    return {};
}

QString WaylandTest::showTheAboutBox(WaylandCopy& copy)
{
    if (const QString failed = chooseFromMenu(QStringLiteral("alt+h"), QStringLiteral("a")); !failed.isEmpty())
        return failed;
    const std::optional<ShownWindow> about = waitForFocused(copy, WindowKind::About);
    if (!about)
        return QStringLiteral("Help > About Software showed no about box with the focus");
    if (const QString failed = look(*about, {QStringLiteral("divination")}, QStringLiteral("about")); !failed.isEmpty())
        return failed;
    if (!m_compositor->key(QStringLiteral("Return")) || !m_compositor->waitUntilGone(copy.pid(), WindowKind::About))
        return QStringLiteral("Return (OK) did not close the about box");
    return {};
}

QString WaylandTest::quit(WaylandCopy& copy)
{
    if (const QString failed = chooseFromMenu(QStringLiteral("alt+f"), QStringLiteral("x")); !failed.isEmpty())
        return failed;
    if (!copy.endsNormally())
        return QStringLiteral("after File > Exit the program ended with ") + copy.howItEnded();
    return noWarningsFrom(copy);
}

// Where Wayland cannot do what X11 does, Qt says so on standard error; the
// program asks for nothing Wayland refuses, so it says nothing at all.
QString WaylandTest::noWarningsFrom(WaylandCopy& copy)
{
    const QByteArray errors = copy.standardError();
    if (errors.isEmpty())
        return {};
    return QStringLiteral("the program wrote to standard error:\n") + QString::fromLocal8Bit(errors);
}

void WaylandTest::personsPathByKeyboard()
{
    const Home person = home(QStringLiteral("home"));
    const QString saved = person.path + QStringLiteral("/pisces.atr");

    WaylandCopy& first = start(person);
    std::optional<ShownWindow> input = waitForFocused(first, WindowKind::Input);
    QVERIFY2(input, "the input window did not appear with the focus");
    STEP(look(*input, {QStringLiteral("Personal Details"), QStringLiteral("Open Previously Saved Reading")},
              QStringLiteral("input")));

    QVERIFY(m_compositor->key(QStringLiteral("alt+a")));
    STEP(answerMessageBox(first, {QStringLiteral("Please Enter Your Name")}, QStringLiteral("no-name")));
    input = waitForFocused(first, WindowKind::Input);
    QVERIFY2(input, "the input window did not take the focus back from the message box");

    STEP(enterMarchReading());
    // The lists' texts read poorly; the saved file proves the date.
    STEP(look(*input, {QStringLiteral("Ada Lovelace"), QStringLiteral("Cards from both")},
              QStringLiteral("input-typed")));
    STEP(focusIsShown(*input));

    QVERIFY(m_compositor->key(QStringLiteral("alt+a")));
    const std::optional<ShownWindow> result = waitForFocused(first, WindowKind::Result);
    QVERIFY2(result, "Get Astrology Tarot Result (Alt+A) showed no result window with the focus");
    QVERIFY2(m_compositor->waitUntilGone(first.pid(), WindowKind::Input), "the input window stayed beside the result");
    const QImage firstReading = m_compositor->settledPicture(result->window);
    STEP(pageThroughTheResult(*result));
    STEP(saveTheReading(first, saved));
    QCOMPARE(contents(saved), kMarchReading);
    QVERIFY2(waitForFocused(first, WindowKind::Result), "the result window did not take the focus back");
    STEP(showTheAboutBox(first));
    QVERIFY2(waitForFocused(first, WindowKind::Result), "the result window did not take the focus back");

    WaylandCopy& second = start(person);
    STEP(answerMessageBox(second, {QStringLiteral("already running")}, QStringLiteral("already-running")));
    QVERIFY2(second.endsNormally(), qPrintable(QStringLiteral("the refused copy ended with ") + second.howItEnded()));
    STEP(noWarningsFrom(second));
    QVERIFY2(waitForFocused(first, WindowKind::Result), "the first copy's result window did not take the focus back");
    STEP(quit(first));

    WaylandCopy& again = start(person);
    QVERIFY2(waitForFocused(again, WindowKind::Input), "the input window did not appear on the second start");
    QVERIFY(m_compositor->key(QStringLiteral("alt+o")));
    const std::optional<ShownWindow> dialog = waitForFocused(again, WindowKind::OpenDialog);
    QVERIFY2(dialog, "Open Previously Saved Reading (Alt+O) showed no file dialog with the focus");
    STEP(look(*dialog, {QStringLiteral("Files of type"), QStringLiteral("(*.atr)")}, QStringLiteral("open-dialog")));
    QVERIFY(m_compositor->type(saved) && m_compositor->key(QStringLiteral("Return")));
    const std::optional<ShownWindow> reopened = waitForFocused(again, WindowKind::Result);
    QVERIFY2(reopened, "opening the saved reading showed no result window with the focus");
    const bool same = waitUntil([&] { return m_compositor->settledPicture(reopened->window) == firstReading; });
    m_compositor->keep(m_compositor->settledPicture(reopened->window), QStringLiteral("result-again"));
    if (!same)
        m_compositor->keep(firstReading, QStringLiteral("result-as-first-seen"));
    QVERIFY2(same, "the reopened reading does not look like the one saved (compare the result screenshots)");
    STEP(quit(again));
}

// As a file manager starts it for a double click, with a folder and file
// named in letters beyond ASCII.
void WaylandTest::readingFileGivenAtStartOpens()
{
    const Home person = home(QStringLiteral("home"));
    const QString reading = person.writeReadingBeyondAscii(kMarchReading);
    QVERIFY(!reading.isEmpty());

    WaylandCopy& copy = start(person, {reading});
    const std::optional<ShownWindow> result = waitForFocused(copy, WindowKind::Result);
    QVERIFY2(result, "the reading file given at start showed no result window with the focus");
    QVERIFY2(!m_compositor->find(copy.pid(), WindowKind::Input), "the input window stayed beside the result");
    STEP(look(*result, kResultPages[0], QStringLiteral("result-from-file")));
    STEP(quit(copy));
}

QTEST_GUILESS_MAIN(WaylandTest)
#include "tst_wayland.moc"
