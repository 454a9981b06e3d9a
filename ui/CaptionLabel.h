// A label that keeps its caption as stored and shows it as a person reads it:
// a stored "&&" is one shown "&", and a CR LF is a line break.
#pragma once

#include <QLabel>

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent = nullptr);
    CaptionLabel(const QString& objectName, const QString& caption, QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }

    enum class Sizing {
        Fixed,        // keeps its box; text beyond it is cut off
        ToText,       // grows and shrinks with its caption
        FitFontToBox, // wraps, and steps its font down when the text is too long for the box
    };
    void setSizing(Sizing sizing);

    // How a stored caption reads on screen.
    static QString shownText(const QString& caption);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applySizing();
    struct LayoutKey;
    LayoutKey layoutKey(const QFont& font, QSize box) const;
    void sizeToText();
    void fitFontToBox();

    QString m_caption;
    Sizing m_sizing = Sizing::Fixed;
    qreal m_designPointSize = 0;
};
