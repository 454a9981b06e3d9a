// A bordered box for a long caption: the text keeps its font, wraps at the
// box's width and scrolls, by mouse wheel or keyboard, where it is longer
// than the box. Drawn in the desktop's own text-box colours.
#pragma once

#include <QScrollArea>

class CaptionLabel;

class ScrollingCaption : public QScrollArea {
    Q_OBJECT

public:
    ScrollingCaption(const QString& objectName, QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const;

    // The label inside, which holds the text and its font.
    CaptionLabel* textLabel() const { return m_text; }

private:
    CaptionLabel* m_text = nullptr;
};
