#include "ui/AccessibleLink.h"

#include "ui/LinkLabel.h"

namespace {

QAccessibleInterface* linkFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("LinkLabel") && object && object->isWidgetType())
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

AccessibleLink::AccessibleLink(LinkLabel* link)
    : QAccessibleWidget(link, QAccessible::Link)
{
}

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

void AccessibleLink::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(linkFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
