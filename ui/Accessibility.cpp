#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>

#include "ui/LinkLabel.h"
#include "ui/PictureBox.h"

namespace {

QAccessibleInterface* controlFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("LinkLabel"))
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    // Qt's label is an image only while it has a picture.
    if (className == QLatin1String("PictureBox"))
        return new AccessiblePicture(static_cast<PictureBox*>(object));
    // Lists one can type into keep Qt's own interface, which names their
    // text box as well.
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox*>(object)->isEditable())
        return new AccessibleList(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

void Accessibility::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// ---- Links -------------------------------------------------------------------------------

AccessibleLink::AccessibleLink(LinkLabel* link)
    : QAccessibleWidget(link, QAccessible::Link)
{}

LinkLabel* AccessibleLink::link() const
{
    return static_cast<LinkLabel*>(widget());
}

QString AccessibleLink::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && link()->accessibleName().isEmpty())
        return CaptionLabel::shownText(link()->caption()).simplified();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleLink::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
}

QStringList AccessibleLink::actionNames() const
{
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void AccessibleLink::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Queued, as a button's press is: the client that asked is answered
    // before whatever the link opens.
    QMetaObject::invokeMethod(link(), &LinkLabel::clicked, Qt::QueuedConnection);
}

// ---- Drop-down lists -------------------------------------------------------------------

AccessibleList::AccessibleList(QComboBox* list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{}

QComboBox* AccessibleList::list() const
{
    return static_cast<QComboBox*>(widget());
}

int AccessibleList::childCount() const
{
    return 1;
}

// The entries, as the list that drops down shows them.
QAccessibleInterface* AccessibleList::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
}

int AccessibleList::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == list()->view() ? 0 : -1;
}

QString AccessibleList::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return list()->accessibleName().isEmpty() ? list()->currentText() : list()->accessibleName();
    case QAccessible::Description:
        // A list without a name of its own is already named by its entry.
        if (!list()->accessibleDescription().isEmpty() || list()->accessibleName().isEmpty())
            return list()->accessibleDescription();
        return list()->currentText();
    case QAccessible::Value:
        return list()->currentText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList AccessibleList::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleList::doAction(const QString& actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    QComboBox* const box = list();
    QMetaObject::invokeMethod(
        box, [box] { box->view()->isVisible() ? box->hidePopup() : box->showPopup(); }, Qt::QueuedConnection);
}

// ---- Pictures --------------------------------------------------------------------------

AccessiblePicture::AccessiblePicture(PictureBox* box)
    : QAccessibleWidget(box, QAccessible::Graphic)
{}

PictureBox* AccessiblePicture::box() const
{
    return static_cast<PictureBox*>(widget());
}

void* AccessiblePicture::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessiblePicture::imageDescription() const
{
    return box()->accessibleDescription();
}

// The picture's own size once shown; the box it will take until then.
QSize AccessiblePicture::imageSize() const
{
    const QPixmap picture = box()->pixmap();
    return picture.isNull() ? box()->size() : picture.deviceIndependentSize().toSize();
}

QPoint AccessiblePicture::imagePosition() const
{
    const QRect shown = QStyle::alignedRect(box()->layoutDirection(), box()->alignment(), imageSize(), box()->rect());
    return box()->mapToGlobal(shown.topLeft());
}
