// How a picture's SVG source becomes pixels: the same drawing for the rasters
// the build makes ahead and for the image lists at run time, so that a
// picture looks the same whichever of the two drew it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

namespace PictureRaster {

// The device pixel ratios the build draws every picture at.
inline constexpr int Ratios[] = {1, 2};

// ":/rasters/major/00-emperor@2x.png" for "major/00-emperor.svg" at ratio 2.
inline QString resourcePath(const QString& file, int ratio)
{
    QString stem = file;
    stem.chop(4); // ".svg"
    return QStringLiteral(":/rasters/%1@%2x.png").arg(stem).arg(ratio);
}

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

} // namespace PictureRaster
