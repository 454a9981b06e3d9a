#include "ui/ScrollingCaption.h"

#include <QScrollBar>

#include "ui/CaptionLabel.h"

ScrollingCaption::ScrollingCaption(const QString& objectName, QWidget* parent)
    : QScrollArea(parent)
    , m_text(new CaptionLabel)
{
    setObjectName(objectName);
    setFrameShape(QFrame::Box);
    setWidgetResizable(true);
    // Lines wrap at the box's width: only the length of the text scrolls.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Reached with Tab, so that the arrow and page keys can scroll it.
    setFocusPolicy(Qt::StrongFocus);

    // The area would otherwise show its parent's colour around and behind
    // the text.
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    m_text->setBackgroundRole(QPalette::Base);
    m_text->setForegroundRole(QPalette::Text);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setMargin(4);
    setWidget(m_text);
}

void ScrollingCaption::setCaption(const QString& caption)
{
    m_text->setCaption(caption);
    verticalScrollBar()->setValue(0);
}

QString ScrollingCaption::caption() const
{
    return m_text->caption();
}
