// The same-content baseline: Quillora's windows of a reading, as the benchmark
// captured them from the shipped program (see window_capture.cpp), rebuilt
// with the plainest Qt code. Every visible widget is made again as the plain
// Qt class of its kind, with its place, font, colours and content: labels,
// buttons, lists, line edits, a tab bar, the report's rich text in a text box,
// the pictures decoded from their PNG files, opaque page frames in their
// stacking order. Nothing fits a text, speaks to a screen reader or computes
// a reading. The commands carry the names the probe presses: Calculate opens
// the result window, its Save the report window and its Back a fresh input
// window, so the same steps drive this and Quillora.
//
//   same-content <folder of window descriptions>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <cstdio>

#include "same_libraries.h"
#include "window_description.h"

namespace {

QDir descriptions;

QJsonObject description(const char* role)
{
    QFile file(descriptions.filePath(QLatin1String(role) + QStringLiteral(".json")));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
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

void addChildren(QWidget* parent, const QJsonObject& of);

QWidget* makeLabel(const QJsonObject& of, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::Alignment(of[QStringLiteral("alignment")].toInt()));
    const QString picture = of[QStringLiteral("picture")].toString();
    if (!picture.isEmpty()) {
        label->setPixmap(QPixmap(descriptions.filePath(picture), "PNG"));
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
    for (const QJsonValue& child : of[QStringLiteral("children")].toArray()) {
        QWidget* widget = makeWidget(child.toObject(), parent);
        setUpCommon(widget, child.toObject());
    }
}

// A window as described; a dialog for the report, a plain window otherwise.
QWidget* makeWindow(const char* role)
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

template <typename Slot>
void onClick(QWidget* window, const char* name, Slot slot)
{
    if (auto* button = window->findChild<QPushButton*>(QLatin1String(name)))
        QObject::connect(button, &QPushButton::clicked, window, slot);
}

void showInputWindow();

void showResultWindow()
{
    QWidget* window = makeWindow(WindowDescription::Result);
    onClick(window, "cmdSave", [] {
        static_cast<QDialog*>(makeWindow(WindowDescription::Report))->exec();
    });
    onClick(window, "cmdBack", [window] {
        showInputWindow();
        window->close();
    });
    window->show();
}

void showInputWindow()
{
    QWidget* window = makeWindow(WindowDescription::Input);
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
    showInputWindow();
    return app.exec();
}
