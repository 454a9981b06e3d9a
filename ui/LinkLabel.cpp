#include "ui/LinkLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <memory>

#include "ui/Accessibility.h"

LinkLabel::LinkLabel(const QString& objectName, const QString& caption, QWidget* parent)
    : CaptionLabel(objectName, caption, parent)
{
    Accessibility::install();
    setCursor(Qt::PointingHandCursor);
    // Nothing of a link's text is selected or followed inside it: without any
    // interaction Qt's label leaves its text document alone when the focus,
    // keys or the mouse come, which it would otherwise fill and lay out. Set
    // before the focus policy, which Qt's label derives from it.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::StrongFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        break;
    default:
        CaptionLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    drawCaption(painter);
    if (!hasFocus())
        return;
    // The style's focus frame hardly shows on the program's orange; the
    // link's own colour is chosen to show on whatever lies behind it.
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Qt's label draws the text of one that takes the focus through a text
// document of its own, which it fills and lays out anew, four times over, in
// every new window: most of what painting a window with links cost. The
// caption is drawn here from the same document, laid out once a process for
// each text, font and box, and placed as Qt's label places it, to the pixel.
void LinkLabel::drawCaption(QPainter& painter) const
{
    // Kept until the process ends, never destroyed after the application object.
    static auto* const documents = new QHash<LayoutKey, std::shared_ptr<QTextDocument>>;
    const QRect box = textBox();
    std::shared_ptr<QTextDocument>& document = (*documents)[layoutKey(font(), box.size())];
    if (!document) {
        document = std::make_shared<QTextDocument>();
        document->setUndoRedoEnabled(false);
        document->setDocumentMargin(0);
        document->setDefaultFont(font());
        QTextOption option = document->defaultTextOption();
        option.setAlignment(alignment());
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        document->setDefaultTextOption(option);
        document->setTextWidth(box.width());
        document->setPlainText(text());
    }
    // Set vertically in the box as Qt's label sets it, whole pixels cut off.
    const qreal height = document->documentLayout()->documentSize().height();
    qreal top = 0;
    if (alignment() & Qt::AlignVCenter)
        top = qMax((box.height() - height) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom)
        top = qMax(box.height() - height, qreal(0));
    const QPoint origin(box.x(), box.y() + int(top));

    QStyleOption option;
    option.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    if (foregroundRole() != QPalette::Text && isEnabled())
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    painter.save();
    painter.translate(origin);
    painter.setClipRect(QRect(QPoint(), box.size()));
    document->documentLayout()->draw(&painter, context);
    painter.restore();
}

// Where Qt's label lays its text out: inside the margin, and indented from a
// frame when no indent is given.
QRect LinkLabel::textBox() const
{
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indent = this->indent();
    if (indent < 0 && frameWidth())
        indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indent <= 0)
        return box;
    const Qt::Alignment align
        = QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    if (align & Qt::AlignLeft)
        box.setLeft(box.left() + indent);
    if (align & Qt::AlignRight)
        box.setRight(box.right() - indent);
    if (align & Qt::AlignTop)
        box.setTop(box.top() + indent);
    if (align & Qt::AlignBottom)
        box.setBottom(box.bottom() - indent);
    return box;
}
