#include "ui/ProgramIconEngine.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "assets/PictureRaster.h"

namespace {

// The smallest size drawn ahead that covers `size`, else the largest: a
// picture scaled down stays crisp.
int drawnSideFor(const QSize& size)
{
    const int side = std::max(size.width(), size.height());
    const auto& sides = PictureManifest::IconSizes;
    const auto covering = std::ranges::find_if(sides, [side](int drawn) { return drawn >= side; });
    return covering != std::end(sides) ? *covering : std::end(sides)[-1];
}

// Kept until the process ends, never destroyed after the application object.
const QPixmap& drawnAhead(int side)
{
    static auto* const read = new QHash<int, QPixmap>;
    auto known = read->constFind(side);
    if (known == read->constEnd())
        known = read->insert(side, QPixmap::fromImage(PictureRaster::readDrawnAhead(PictureRaster::iconPath(side))));
    return *known;
}

} // namespace

QPixmap ProgramIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pixmap = drawnAhead(drawnSideFor(size));
    if (const QSize fitted = actualSize(size, mode, state); pixmap.size() != fitted)
        pixmap = pixmap.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode == QIcon::Normal || pixmap.isNull())
        return pixmap;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
}

void ProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap shown = pixmap(rect.size() * ratio, mode, state);
    shown.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, shown);
}

QSize ProgramIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int side = std::min({size.width(), size.height(), drawnSideFor(size)});
    return QSize(side, side);
}

QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (int side : PictureManifest::IconSizes)
        sizes.append(QSize(side, side));
    return sizes;
}

QIconEngine* ProgramIconEngine::clone() const
{
    return new ProgramIconEngine;
}

QString ProgramIconEngine::key() const
{
    return QStringLiteral("ProgramIconEngine");
}
