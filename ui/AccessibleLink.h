// How a screen reader sees a LinkLabel: a link named by its caption as shown,
// with an action that follows it exactly as a click or a key press does.
#pragma once

#include <QAccessibleWidget>

class LinkLabel;

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes every LinkLabel appear to assistive technology as this; called by
    // the first LinkLabel, once per program.
    static void install();

private:
    LinkLabel* link() const;
};
