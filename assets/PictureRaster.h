// How a picture's SVG source becomes pixels: the same drawing for the rasters
// the build makes ahead and for the image lists at run time, so that a
// picture looks the same whichever of the two drew it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <string_view>
#ifdef QUILLORA_SVG
#include <QSvgRenderer>
#endif

#include "assets/PictureManifest.h"

namespace PictureRaster {

// ":/rasters/major/00-emperor@1.25x.png" for "major/00-emperor.svg" at ratio 1.25.
inline QString resourcePath(const QString& file, double ratio)
{
    QString stem = file;
    stem.chop(4); // ".svg"
    return QStringLiteral(":/rasters/%1@%2x.png").arg(stem, QString::number(ratio));
}

// ":/icons/32x32/apps/<icon name>.png": the program icon drawn ahead at `size` pixels.
inline QString iconPath(int size)
{
    const std::string_view name = PictureManifest::IconName;
    return QStringLiteral(":/icons/%1x%1/apps/%2.png")
        .arg(size)
        .arg(QLatin1StringView(name.data(), qsizetype(name.size())));
}

#ifdef QUILLORA_SVG
// The SVG drawn over a transparent image of `pixels`; a null image when the
// source cannot be read.
inline QImage render(const QString& source, QSize pixels)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}
#endif

} // namespace PictureRaster
