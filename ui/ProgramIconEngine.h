// The program icon, from the sizes the build drew ahead, each read when it is
// first asked for: Windows asks a window's icon for one or two sizes and some
// desktops for none, and reading all eight at start cost more than setting up
// a window.
#pragma once

#include <QIconEngine>

class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
};
