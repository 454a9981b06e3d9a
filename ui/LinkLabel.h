// A clickable caption: underlined, with a pointing hand, and reachable with the
// keyboard (Tab, then Space or Enter).
#pragma once

#include "ui/CaptionLabel.h"

class QPainter;

class LinkLabel : public CaptionLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& objectName, const QString& caption, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawCaption(QPainter& painter) const;
    QRect textBox() const;

    bool m_pressed = false;
};
