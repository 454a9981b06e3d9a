// The same-content baseline: Quillora's windows of a reading, as the benchmark
// captured them from the shipped program (see window_capture.cpp), rebuilt
// with the plainest Qt code. Every visible widget is made again as the plain
// Qt class of its kind, with its place, font, colours and content: labels,
// buttons, lists, line edits, a tab bar, the report's rich text in a text box,
// the pictures as decoded pixmaps, opaque page frames in their stacking order.
// Nothing fits a text, speaks to a screen reader or computes a reading. The
// commands carry the names the probe presses: Calculate opens the result
// window, its Save the report window and its Back a fresh input window, so
// the same steps drive this and Quillora. Choosing a tab brings its page to
// the front as it was captured with that page in front; a page behind gets
// its pictures when it first comes to the front, as Quillora's do.
//
// Quillora carries its windows in its code and its pictures ready to show;
// this program reads its descriptions and decodes its pictures from files,
// which no step of Quillora's does. So that none of the timed steps carries
// that work, it reads the input window's description before its first
// window (it cannot show one without it; the probe times that reading apart
// from start-up) and everything else right after that window's first paint,
// before the first press. Reading a description turns it into ready values,
// as a program that carries its windows in its code has them: rectangles,
// fonts, palettes, texts, decoded pictures, the report as runs of formatted
// text, the pages behind already in place in the result window. A timed
// click only makes and shows widgets.
//
//   same-content <folder of window descriptions>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <valgrind/callgrind.h>

#include "same_libraries.h"
#include "window_description.h"

namespace {

QDir descriptions;

// Text in one character format; a "\n" in it starts a paragraph.
struct TextRun {
    QString text;
    QTextCharFormat format;
};

// A widget of a description, with every value ready to set.
struct Widget {
    enum Kind { Plain, Label, Picture, Button, LineEdit, List, TabBar, TextBox, MenuBar, Group, Frame };
    Kind kind = Plain;
    QString name;
    QRect box;
    std::optional<QFont> font;
    std::optional<QPalette> palette;
    bool opaque = false;
    QString text;
    QStringList items;
    int current = 0;
    Qt::Alignment alignment;
    Qt::TextFormat format = Qt::AutoText;
    bool wrap = false;
    QPixmap picture;
    int frameStyle = 0;
    std::vector<TextRun> report;
    // The index of the result window's tab that brings this page to the
    // front, if it is one of its pages.
    int page = -1;
    std::vector<Widget> children;
};

struct Window {
    Widget widget;
    QString title;
    bool dialog = false;
    int pages = 0;
};

struct Windows {
    Window input;
    Window result;
    Window report;
    bool othersRead = false;
};
// Made with the application: a picture cannot outlive it.
Windows* windows = nullptr;

// Every picture file decoded once, however many windows show it.
QHash<QString, QPixmap> pictures;

QJsonObject readDescription(const QString& role)
{
    QFile file(descriptions.filePath(role + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QPixmap picture(const QString& file)
{
    auto found = pictures.constFind(file);
    if (found == pictures.cend())
        found = pictures.insert(file, QPixmap(descriptions.filePath(file), "PNG"));
    return *found;
}

Widget::Kind kindOf(const QString& name)
{
    static const QHash<QString, Widget::Kind> kinds = {
        {QStringLiteral("label"), Widget::Label},      {QStringLiteral("picture"), Widget::Picture},
        {QStringLiteral("button"), Widget::Button},    {QStringLiteral("lineedit"), Widget::LineEdit},
        {QStringLiteral("combo"), Widget::List},       {QStringLiteral("tabbar"), Widget::TabBar},
        {QStringLiteral("textedit"), Widget::TextBox}, {QStringLiteral("menubar"), Widget::MenuBar},
        {QStringLiteral("group"), Widget::Group},      {QStringLiteral("frame"), Widget::Frame},
    };
    return kinds.value(name, Widget::Plain);
}

QStringList texts(const QJsonValue& items)
{
    QStringList list;
    for (const QJsonValue& item : items.toArray())
        list.append(item.toString());
    return list;
}

QTextCharFormat charFormat(const QString& encoded)
{
    QTextFormat format;
    QDataStream in(QByteArray::fromBase64(encoded.toLatin1()));
    in >> format;
    return format.toCharFormat();
}

std::vector<TextRun> textRuns(const QJsonArray& runs)
{
    std::vector<TextRun> list;
    for (const QJsonValue& run : runs) {
        const QJsonObject of = run.toObject();
        list.push_back({of[QStringLiteral("text")].toString(), charFormat(of[QStringLiteral("format")].toString())});
    }
    return list;
}

// Only the colours a widget has of its own are set in its palette: the
// others it takes from its parent.
std::optional<QPalette> paletteOf(const QJsonObject& colours)
{
    if (colours.isEmpty())
        return std::nullopt;
    QPalette palette;
    for (auto colour = colours.begin(); colour != colours.end(); ++colour)
        palette.setColor(QPalette::ColorRole(colour.key().toInt()), QColor(colour.value().toString()));
    return palette;
}

Widget widgetFrom(const QJsonObject& of)
{
    Widget widget;
    widget.kind = kindOf(of[QStringLiteral("kind")].toString());
    widget.name = of[QStringLiteral("name")].toString();
    const QJsonArray box = of[QStringLiteral("box")].toArray();
    widget.box = QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    if (of.contains(QStringLiteral("font"))) {
        QFont font;
        font.fromString(of[QStringLiteral("font")].toString());
        widget.font = font;
    }
    widget.palette = paletteOf(of[QStringLiteral("colours")].toObject());
    widget.opaque = of[QStringLiteral("opaque")].toBool();
    widget.text = of[QStringLiteral("text")].toString();
    widget.items = texts(of[QStringLiteral("items")]);
    widget.current = of[QStringLiteral("current")].toInt();
    widget.alignment = Qt::Alignment(of[QStringLiteral("alignment")].toInt());
    widget.format = Qt::TextFormat(of[QStringLiteral("format")].toInt());
    widget.wrap = of[QStringLiteral("wrap")].toBool();
    if (widget.kind == Widget::Picture)
        widget.picture = picture(of[QStringLiteral("picture")].toString());
    widget.frameStyle = of[QStringLiteral("frameStyle")].toInt();
    widget.report = textRuns(of[QStringLiteral("runs")].toArray());
    for (const QJsonValue& child : of[QStringLiteral("children")].toArray())
        widget.children.push_back(widgetFrom(child.toObject()));
    return widget;
}

Window windowFrom(const QJsonObject& of)
{
    return {widgetFrom(of), of[QStringLiteral("title")].toString(), of[QStringLiteral("dialog")].toBool()};
}

// The children of the widget that holds the tab bar, in stacking order (the
// page in front last), or none.
std::vector<Widget>* besideTabs(Widget& of)
{
    for (const Widget& child : of.children)
        if (child.kind == Widget::TabBar)
            return &of.children;
    for (Widget& child : of.children)
        if (std::vector<Widget>* found = besideTabs(child))
            return found;
    return nullptr;
}

// The result window with each page behind the first as captured with that
// page in front, and every page marked with the tab that brings it forward.
Window resultWindow()
{
    Window result = windowFrom(readDescription(QLatin1String(WindowDescription::Result)));
    std::vector<Widget>* pages = besideTabs(result.widget);
    if (!pages || pages->empty())
        return result;
    pages->back().page = 0;
    result.pages = 1;
    for (int index = 1;; ++index) {
        const QJsonObject description = readDescription(WindowDescription::resultWithPageInFront(index));
        if (description.isEmpty())
            break;
        result.pages = index + 1;
        Window inFront = windowFrom(description);
        std::vector<Widget>* itsPages = besideTabs(inFront.widget);
        if (!itsPages || itsPages->empty())
            continue;
        Widget& page = itsPages->back();
        for (Widget& behind : *pages) {
            if (behind.name == page.name) {
                behind = std::move(page);
                behind.page = index;
                break;
            }
        }
    }
    return result;
}

// The windows after the input window, with their pictures ready to show.
void readTheOtherWindows()
{
    windows->result = resultWindow();
    windows->report = windowFrom(readDescription(QLatin1String(WindowDescription::Report)));
    windows->othersRead = true;
}

// A page of the result window, and the pictures it shows once it comes to
// the front.
struct Page {
    QPointer<QWidget> widget;
    std::vector<std::pair<QLabel*, QPixmap>> picturesToShow;
};

// While a window is built: its pages, and the page behind whose pictures
// wait, if one is being built.
struct Building {
    std::vector<Page> pages;
    Page* waiting = nullptr;
};

// Name, place, font and colours, as every widget of the description has them.
void setUpCommon(QWidget* widget, const Widget& of)
{
    widget->setObjectName(of.name);
    widget->setGeometry(of.box);
    if (of.font)
        widget->setFont(*of.font);
    if (of.palette)
        widget->setPalette(*of.palette);
    widget->setAutoFillBackground(of.opaque);
}

void addChildren(QWidget* parent, const Widget& of, Building& building);

QWidget* makeLabel(const Widget& of, QWidget* parent, Building& building)
{
    auto* label = new QLabel(parent);
    label->setAlignment(of.alignment);
    if (of.kind == Widget::Picture) {
        if (building.waiting)
            building.waiting->picturesToShow.emplace_back(label, of.picture);
        else
            label->setPixmap(of.picture);
        return label;
    }
    label->setTextFormat(of.format);
    label->setWordWrap(of.wrap);
    label->setText(of.text);
    return label;
}

QWidget* makeReportBox(const Widget& of, QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setReadOnly(true);
    QTextCursor cursor(box->document());
    for (const TextRun& run : of.report)
        cursor.insertText(run.text, run.format);
    box->moveCursor(QTextCursor::Start);
    return box;
}

QWidget* makeWidget(const Widget& of, QWidget* parent, Building& building)
{
    switch (of.kind) {
    case Widget::Label:
    case Widget::Picture:
        return makeLabel(of, parent, building);
    case Widget::Button:
        return new QPushButton(of.text, parent);
    case Widget::LineEdit:
        return new QLineEdit(of.text, parent);
    case Widget::List: {
        auto* list = new QComboBox(parent);
        list->addItems(of.items);
        list->setCurrentIndex(of.current);
        return list;
    }
    case Widget::TabBar: {
        auto* tabs = new QTabBar(parent);
        for (const QString& tab : of.items)
            tabs->addTab(tab);
        tabs->setCurrentIndex(of.current);
        return tabs;
    }
    case Widget::TextBox:
        return makeReportBox(of, parent);
    case Widget::MenuBar: {
        auto* bar = new QMenuBar(parent);
        for (const QString& title : of.items)
            bar->addMenu(title);
        return bar;
    }
    case Widget::Group:
    case Widget::Frame:
    case Widget::Plain:
        break;
    }
    QWidget* holder = nullptr;
    if (of.kind == Widget::Group)
        holder = new QGroupBox(of.text, parent);
    else if (of.kind == Widget::Frame) {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(of.frameStyle);
        holder = frame;
    } else
        holder = new QWidget(parent);
    addChildren(holder, of, building);
    return holder;
}

void addChildren(QWidget* parent, const Widget& of, Building& building)
{
    for (const Widget& child : of.children) {
        // A page behind the first gets its pictures when it comes to the front.
        const bool behind = child.page > 0;
        if (behind)
            building.waiting = &building.pages[child.page];
        QWidget* widget = makeWidget(child, parent, building);
        if (behind)
            building.waiting = nullptr;
        setUpCommon(widget, child);
        if (child.page >= 0)
            building.pages[child.page].widget = widget;
    }
}

// A window as described; a dialog for the report, a plain window otherwise.
QWidget* makeWindow(const Window& of, Building& building)
{
    QWidget* window = of.dialog ? new QDialog : new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    setUpCommon(window, of.widget);
    window->setFixedSize(window->size());
    window->setWindowTitle(of.title);
    addChildren(window, of.widget, building);
    return window;
}

QWidget* makeWindow(const Window& of)
{
    Building building;
    return makeWindow(of, building);
}

template<typename Slot>
void onClick(QWidget* window, const char* name, Slot slot)
{
    if (auto* button = window->findChild<QPushButton*>(QLatin1String(name)))
        QObject::connect(button, &QPushButton::clicked, window, slot);
}

void showInputWindow();

// Choosing a tab brings its page to the front, with its pictures the first
// time.
void bringPagesToFrontByTab(QWidget* window, std::vector<Page> pages)
{
    auto* tabs = window->findChild<QTabBar*>();
    if (!tabs)
        return;
    QObject::connect(tabs, &QTabBar::currentChanged, window, [pages = std::move(pages)](int index) mutable {
        if (index < 0 || index >= int(pages.size()) || !pages[index].widget)
            return;
        Page& page = pages[index];
        page.widget->raise();
        for (const auto& [label, picture] : std::exchange(page.picturesToShow, {}))
            label->setPixmap(picture);
    });
}

void showResultWindow()
{
    Building building;
    building.pages.resize(windows->result.pages);
    QWidget* window = makeWindow(windows->result, building);
    bringPagesToFrontByTab(window, std::move(building.pages));
    onClick(window, "cmdSave", [] { static_cast<QDialog*>(makeWindow(windows->report))->exec(); });
    onClick(window, "cmdBack", [window] {
        showInputWindow();
        window->close();
    });
    window->show();
}

// Reads the other windows once the first input window has been painted: the
// probe times that paint as it comes back to the event loop, and pauses
// before it presses anything.
class ReadAfterFirstPaint : public QObject {
public:
    explicit ReadAfterFirstPaint(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] { QTimer::singleShot(0, readTheOtherWindows); });
        }
        return false;
    }
};

void showInputWindow()
{
    QWidget* window = makeWindow(windows->input);
    if (!windows->othersRead)
        new ReadAfterFirstPaint(window);
    onClick(window, "cmdCalculate", [window] {
        showResultWindow();
        window->close();
    });
    window->show();
}

// The input window's description, read before the first window can be
// built. The probe takes the time out of start-up and shows it on its own;
// under callgrind it is left out of the count too.
void readInputWindow()
{
    QElapsedTimer clock;
    clock.start();
    CALLGRIND_TOGGLE_COLLECT;
    windows->input = windowFrom(readDescription(QLatin1String(WindowDescription::Input)));
    CALLGRIND_TOGGLE_COLLECT;
    qApp->setProperty(WindowDescription::ReadingNsProperty, clock.nsecsElapsed());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2 || !QFile::exists(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("input.json")))) {
        std::fprintf(stderr, "usage: same-content <folder of window descriptions>\n");
        return 2;
    }
    descriptions.setPath(QString::fromLocal8Bit(argv[1]));
    QApplication::setQuitOnLastWindowClosed(false);
    touchQuilloraLibraries();
    Windows all;
    windows = &all;
    readInputWindow();
    showInputWindow();
    return app.exec();
}
