/*
 * Walks a shown window's widget tree and writes it as nested JSON in the form same_content.cpp
 * reads back: each widget's kind, box, the font and colours it does not inherit, and content that
 * depends on its kind. captureWindow opens <folder>/<role>.json and hands the window to a fresh
 * Capture. Capture::window describes the top level, and children() and widget() recurse through
 * visible child widgets, each using common() and, for labels, describeLabel(). Pictures are saved
 * as PNG files beside the JSON, numbered per Capture, so each captureWindow call starts again at 1
 * for its role.
 */
#include "window_capture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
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
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "window_description.h"

namespace {

// The texts of a list's entries, a tab bar's tabs or a menu bar's menus.
template<typename TextAt>
QJsonArray texts(qsizetype count, TextAt textAt)
{
    // One loop serves combo entries, tab texts and menu actions, whose accessors differ, so each
    // caller passes its count and a lambda.
    QJsonArray list;
    for (qsizetype i = 0; i < count; ++i)
        list.append(textAt(i));
    return list;
}

// The whole format goes through QDataStream, then base64 so it fits a JSON string;
// same_content.cpp's charFormat reads it back as a QTextFormat and calls toCharFormat.
QString encoded(const QTextFormat& format)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << format;
    return QString::fromLatin1(bytes.toBase64());
}

// A document's text as runs of one character format each, a paragraph break
// as "\n" in the format of its separator (the format of the block it opens):
// what inserting each run with a text cursor gives back.
QJsonArray textRuns(const QTextDocument& document)
{
    QJsonArray runs;
    QString text;
    QTextCharFormat format;
    // A flush with empty text writes nothing, so no run is ever empty; the format is kept for the
    // next add to compare against.
    const auto flush = [&] {
        if (!text.isEmpty())
            runs.append(QJsonObject{{QStringLiteral("text"), text}, {QStringLiteral("format"), encoded(format)}});
        text.clear();
    };
    const auto add = [&](const QString& more, const QTextCharFormat& itsFormat) {
        // Neighbouring fragments of equal format merge: "Ab" bold, "cd" bold, "e" plain give two
        // runs, "Abcd" bold and "e" plain.
        if (itsFormat != format)
            flush();
        format = itsFormat;
        text += more;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            add(fragment.fragment().text(), fragment.fragment().charFormat());
        // No separator follows the last block, so inserting the runs adds no empty paragraph at
        // the end.
        if (block.next().isValid())
            add(QStringLiteral("\n"), block.next().charFormat());
    }
    flush();
    return runs;
}

class Capture {
public:
    Capture(const QString& role, const QString& folder)
        : m_role(role)
        , m_folder(folder)
    {}

    QJsonObject window(const QWidget* window)
    {
        // A window has no parent widget, so it is compared against the application's palette and
        // font.
        QJsonObject description = common(window, QApplication::palette(), QApplication::font());
        description[QStringLiteral("title")] = window->windowTitle();
        description[QStringLiteral("dialog")] = qobject_cast<const QDialog*>(window) != nullptr;
        description[QStringLiteral("children")] = children(window);
        return description;
    }

private:
    // What every widget has: its name, place, and the font and colours it
    // does not take from its parent.
    static QJsonObject common(const QWidget* widget, const QPalette& parentPalette, const QFont& parentFont)
    {
        QJsonObject description;
        description[QStringLiteral("name")] = widget->objectName();
        // A window gives rect(), so its box starts at 0,0 and only its size counts, which
        // makeWindow fixes; a child keeps its place within its parent.
        const QRect box = widget->isWindow() ? widget->rect() : widget->geometry();
        description[QStringLiteral("box")] = QJsonArray{box.x(), box.y(), box.width(), box.height()};
        if (widget->font() != parentFont)
            description[QStringLiteral("font")] = widget->font().toString();
        QJsonObject colours;
        // Only ColourRoles are compared; keys are role numbers as strings, which paletteOf turns
        // back with toInt, and HexArgb keeps alpha.
        for (QPalette::ColorRole role : WindowDescription::ColourRoles)
            if (widget->palette().color(role) != parentPalette.color(role))
                colours[QString::number(role)] = widget->palette().color(role).name(QColor::HexArgb);
        if (!colours.isEmpty())
            description[QStringLiteral("colours")] = colours;
        // Left out when false; the reader's toBool gives false for a missing key.
        if (widget->autoFillBackground())
            description[QStringLiteral("opaque")] = true;
        return description;
    }

    QJsonArray children(const QWidget* parent)
    {
        QJsonArray list;
        // In stacking order, the front one last, as the baseline makes them.
        for (const QObject* object : parent->children()) {
            const auto* child = qobject_cast<const QWidget*>(object);
            // Child windows and hidden widgets are skipped.
            if (child && !child->isWindow() && child->isVisible())
                list.append(widget(child));
        }
        return list;
    }

    QJsonObject widget(const QWidget* widget)
    {
        // children() passes only non-window children, so parentWidget() is never null here.
        QJsonObject description = common(widget, widget->parentWidget()->palette(), widget->parentWidget()->font());
        const auto set
            = [&description](const char* key, const QJsonValue& value) { description[QLatin1String(key)] = value; };
        // Specific types come first: QTextEdit and QLabel derive from QFrame, so matching them
        // after the frame case would capture them as empty frames.
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            const QList<QAction*> menus = bar->actions();
            set("kind", "menubar");
            set("items", texts(menus.size(), [&menus](qsizetype i) { return menus[i]->text(); }));
        } else if (const auto* box = qobject_cast<const QTextEdit*>(widget)) {
            set("kind", "textedit");
            set("text", box->toHtml());
            set("runs", textRuns(*box->document()));
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            set("kind", "combo");
            set("items", texts(list->count(), [list](qsizetype i) { return list->itemText(int(i)); }));
            set("current", list->currentIndex());
        } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            set("kind", "lineedit");
            set("text", line->text());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            set("kind", "tabbar");
            set("items", texts(tabs->count(), [tabs](qsizetype i) { return tabs->tabText(int(i)); }));
            set("current", tabs->currentIndex());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            set("kind", "button");
            set("text", button->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            describeLabel(*label, description);
        } else {
            // Only container kinds recurse, so the inner widgets of a combo, text box or other
            // leaf are never described.
            if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
                set("kind", "group");
                set("text", group->title());
            } else if (const auto* frame = qobject_cast<const QFrame*>(widget)) {
                set("kind", "frame");
                set("frameStyle", frame->frameStyle());
            } else {
                set("kind", "widget");
            }
            set("children", children(widget));
        }
        return description;
    }

    void describeLabel(const QLabel& label, QJsonObject& description)
    {
        description[QStringLiteral("alignment")] = int(label.alignment());
        const QPixmap picture = label.pixmap();
        // A label with a pixmap is described only as a picture; its text, format and wrap are not
        // written.
        if (!picture.isNull()) {
            // Numbered in the order labels are met, from 1: the second picture of the result
            // window is result-2.png.
            const QString file = QStringLiteral("%1-%2.png").arg(m_role).arg(++m_pictures);
            picture.save(QDir(m_folder).filePath(file));
            description[QStringLiteral("kind")] = QStringLiteral("picture");
            description[QStringLiteral("picture")] = file;
            return;
        }
        description[QStringLiteral("kind")] = QStringLiteral("label");
        description[QStringLiteral("text")] = label.text();
        description[QStringLiteral("format")] = int(label.textFormat());
        description[QStringLiteral("wrap")] = label.wordWrap();
    }

    QString m_role;
    QString m_folder;
    // Pictures saved so far by this Capture.
    int m_pictures = 0;
};

} // namespace

bool captureWindow(const QWidget* window, const QString& role, const QString& folder)
{
    // A failure to make the folder shows as the open below failing.
    QDir().mkpath(folder);
    QFile out(QDir(folder).filePath(role + QStringLiteral(".json")));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    Capture capture(role, folder);
    // False when nothing was written, including a write error, which returns -1.
    return out.write(QJsonDocument(capture.window(window)).toJson()) > 0;
}
