// How screen readers see the program's own kinds of control, where Qt's
// defaults say too little: a LinkLabel is a link, named by its caption as
// shown, with an action that follows it exactly as a click or a key press
// does; a drop-down list is named by the words beside it, not by its entry;
// a picture box is an image even before its picture is shown.
#pragma once

#include <QAccessibleWidget>

class LinkLabel;
class PictureBox;
class QComboBox;

namespace Accessibility {

// Once per program, before the first window is built; later calls do nothing.
void install();

} // namespace Accessibility

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    LinkLabel* link() const;
};

// Qt on Linux names a drop-down list by its current entry and ignores its
// accessible name, so "January", "1", "1900" were all a listener heard. Here
// the name is the list's accessible name, and the entry its description.
class AccessibleList : public QAccessibleWidget {
public:
    explicit AccessibleList(QComboBox* list);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QComboBox* list() const;
};

class AccessiblePicture : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessiblePicture(PictureBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    PictureBox* box() const;
};
