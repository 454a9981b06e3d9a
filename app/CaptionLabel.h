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

    // How a stored caption reads on screen.
    static QString shownText(const QString& caption);

private:
    QString m_caption;
};
