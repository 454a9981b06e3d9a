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
// window (it cannot show one without it) and everything else right after
// that window's first paint, before the first press.
//
//   same-content <folder of window descriptions>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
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
#include <QTextEdit>
#include <cstdio>
#include <utility>
#include <vector>

#include "same_libraries.h"
#include "window_description.h"

namespace {

QDir descriptions;

// Every description and picture, read once.
QHash<QString, QJsonObject> windows;
QHash<QString, QPixmap> pictures;

void readDescription(const QString& role)
{
    QFile file(descriptions.filePath(role + QStringLiteral(".json")));
    if (file.open(QIODevice::ReadOnly))
        windows.insert(role, QJsonDocument::fromJson(file.readAll()).object());
}

void decodePictures(const QJsonObject& of)
{
    const QString picture = of[QStringLiteral("picture")].toString();
    if (!picture.isEmpty() && !pictures.contains(picture))
        pictures.insert(picture, QPixmap(descriptions.filePath(picture), "PNG"));
    for (const QJsonValue& child : of[QStringLiteral("children")].toArray())
        decodePictures(child.toObject());
}

// The windows after the input window, with their pictures ready to show.
void readTheOtherWindows()
{
    readDescription(QLatin1String(WindowDescription::Result));
    readDescription(QLatin1String(WindowDescription::Report));
    for (int page = 1;; ++page) {
        const QString role = WindowDescription::resultWithPageInFront(page);
        if (!QFile::exists(descriptions.filePath(role + QStringLiteral(".json"))))
            break;
        readDescription(role);
    }
    for (const QJsonObject& window : std::as_const(windows))
        decodePictures(window);
}

QJsonObject description(const QString& role)
{
    return windows.value(role);
}

QStringList texts(const QJsonValue& items)
{
    QStringList list;
    for (const QJsonValue& item : items.toArray())
        list.append(item.toString());
    return list;
}

// Name, place, font and colours, as every widget of the description has them.
void setUpCommon(QWidget* widget, const QJsonObject& of)
{
    widget->setObjectName(of[QStringLiteral("name")].toString());
    const QJsonArray box = of[QStringLiteral("box")].toArray();
    widget->setGeometry(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    if (of.contains(QStringLiteral("font"))) {
        QFont font;
        font.fromString(of[QStringLiteral("font")].toString());
        widget->setFont(font);
    }
    const QJsonObject colours = of[QStringLiteral("colours")].toObject();
    if (!colours.isEmpty()) {
        QPalette palette = widget->palette();
        for (auto colour = colours.begin(); colour != colours.end(); ++colour)
            palette.setColor(QPalette::ColorRole(colour.key().toInt()), QColor(colour.value().toString()));
        widget->setPalette(palette);
    }
    widget->setAutoFillBackground(of[QStringLiteral("opaque")].toBool());
}

// A page of the result window, and the pictures it shows once it comes to
// the front.
struct Page {
    QPointer<QWidget> widget;
    std::vector<std::pair<QLabel*, QPixmap>> picturesToShow;
};

// While a result window is built: its pages behind the first, to build as
// captured in front, by name, with their tab's index; and the page whose
// pictures wait, if one is being built.
struct Building {
    QHash<QString, std::pair<QJsonObject, int>> pagesInFront;
    std::vector<Page>* pages = nullptr;
    Page* waiting = nullptr;
};
Building* building = nullptr;

void addChildren(QWidget* parent, const QJsonObject& of);

QWidget* makeLabel(const QJsonObject& of, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::Alignment(of[QStringLiteral("alignment")].toInt()));
    const QString picture = of[QStringLiteral("picture")].toString();
    if (!picture.isEmpty()) {
        if (building && building->waiting)
            building->waiting->picturesToShow.emplace_back(label, pictures.value(picture));
        else
            label->setPixmap(pictures.value(picture));
        return label;
    }
    label->setTextFormat(Qt::TextFormat(of[QStringLiteral("format")].toInt()));
    label->setWordWrap(of[QStringLiteral("wrap")].toBool());
    label->setText(of[QStringLiteral("text")].toString());
    return label;
}

QWidget* makeWidget(const QJsonObject& of, QWidget* parent)
{
    const QString kind = of[QStringLiteral("kind")].toString();
    const QString text = of[QStringLiteral("text")].toString();
    if (kind == QLatin1String("label") || kind == QLatin1String("picture"))
        return makeLabel(of, parent);
    if (kind == QLatin1String("button"))
        return new QPushButton(text, parent);
    if (kind == QLatin1String("lineedit"))
        return new QLineEdit(text, parent);
    if (kind == QLatin1String("combo")) {
        auto* list = new QComboBox(parent);
        list->addItems(texts(of[QStringLiteral("items")]));
        list->setCurrentIndex(of[QStringLiteral("current")].toInt());
        return list;
    }
    if (kind == QLatin1String("tabbar")) {
        auto* tabs = new QTabBar(parent);
        for (const QString& tab : texts(of[QStringLiteral("items")]))
            tabs->addTab(tab);
        tabs->setCurrentIndex(of[QStringLiteral("current")].toInt());
        return tabs;
    }
    if (kind == QLatin1String("textedit")) {
        auto* box = new QTextEdit(parent);
        box->setReadOnly(true);
        box->setHtml(text);
        return box;
    }
    if (kind == QLatin1String("menubar")) {
        auto* bar = new QMenuBar(parent);
        for (const QString& title : texts(of[QStringLiteral("items")]))
            bar->addMenu(title);
        return bar;
    }
    QWidget* holder = nullptr;
    if (kind == QLatin1String("group"))
        holder = new QGroupBox(text, parent);
    else if (kind == QLatin1String("frame")) {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(of[QStringLiteral("frameStyle")].toInt());
        holder = frame;
    } else
        holder = new QWidget(parent);
    addChildren(holder, of);
    return holder;
}

void addChildren(QWidget* parent, const QJsonObject& of)
{
    for (const QJsonValue& value : of[QStringLiteral("children")].toArray()) {
        QJsonObject child = value.toObject();
        const auto inFront = building ? building->pagesInFront.constFind(child[QStringLiteral("name")].toString())
                                      : decltype(building->pagesInFront)::const_iterator();
        if (!building || inFront == building->pagesInFront.cend()) {
            setUpCommon(makeWidget(child, parent), child);
            continue;
        }
        // A page behind the first, as it is once in front; its pictures wait.
        Page& page = (*building->pages)[inFront->second];
        child = inFront->first;
        building->waiting = &page;
        page.widget = makeWidget(child, parent);
        building->waiting = nullptr;
        setUpCommon(page.widget, child);
    }
}

// The children of the widget that holds the tab bar, in stacking order (the
// page in front last), or none.
QJsonArray besideTabs(const QJsonObject& of)
{
    const QJsonArray children = of[QStringLiteral("children")].toArray();
    for (const QJsonValue& child : children)
        if (child.toObject()[QStringLiteral("kind")].toString() == QLatin1String("tabbar"))
            return children;
    for (const QJsonValue& child : children)
        if (const QJsonArray found = besideTabs(child.toObject()); !found.isEmpty())
            return found;
    return {};
}

QString nameOf(const QJsonValue& widget)
{
    return widget.toObject()[QStringLiteral("name")].toString();
}

// A window as described; a dialog for the report, a plain window otherwise.
QWidget* makeWindow(const QString& role)
{
    const QJsonObject of = description(role);
    QWidget* window = of[QStringLiteral("dialog")].toBool() ? new QDialog : new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    setUpCommon(window, of);
    window->setFixedSize(window->size());
    window->setWindowTitle(of[QStringLiteral("title")].toString());
    addChildren(window, of);
    return window;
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

// The result window with its first page in front, and the others as
// captured in front behind it.
QWidget* makeResultWindow()
{
    const QJsonArray beside = besideTabs(description(QLatin1String(WindowDescription::Result)));
    std::vector<Page> pages(1);
    Building result;
    result.pages = &pages;
    for (int index = 1;; ++index) {
        const QString role = WindowDescription::resultWithPageInFront(index);
        if (!windows.contains(role))
            break;
        const QJsonArray pageInFront = besideTabs(description(role));
        pages.emplace_back();
        if (!pageInFront.isEmpty())
            result.pagesInFront.insert(nameOf(pageInFront.last()), {pageInFront.last().toObject(), index});
    }
    building = &result;
    QWidget* window = makeWindow(QLatin1String(WindowDescription::Result));
    building = nullptr;
    if (!beside.isEmpty())
        pages[0].widget = window->findChild<QWidget*>(nameOf(beside.last()));
    bringPagesToFrontByTab(window, std::move(pages));
    return window;
}

void showResultWindow()
{
    QWidget* window = makeResultWindow();
    onClick(window, "cmdSave",
            [] { static_cast<QDialog*>(makeWindow(QLatin1String(WindowDescription::Report)))->exec(); });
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
    QWidget* window = makeWindow(QLatin1String(WindowDescription::Input));
    if (!windows.contains(QLatin1String(WindowDescription::Result)))
        new ReadAfterFirstPaint(window);
    onClick(window, "cmdCalculate", [window] {
        showResultWindow();
        window->close();
    });
    window->show();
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
    readDescription(QLatin1String(WindowDescription::Input));
    showInputWindow();
    return app.exec();
}
