// How a picture's SVG source becomes pixels: the same drawing for the rasters
// the build makes ahead and for the image lists at run time, so that a
// picture looks the same whichever of the two drew it.
#pragma once

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSize>
#include <QString>
#include <QtNumeric>
#include <cstring>
#include <string_view>
#ifdef QUILLORA_SVG
#include <QSvgRenderer>
#endif

#include "assets/PictureManifest.h"

namespace PictureRaster {

// ":/rasters/major/00-emperor@1.25x.pixels" for "major/00-emperor.svg" at ratio 1.25.
inline QString resourcePath(const QString& file, double ratio)
{
    QString stem = file;
    stem.chop(4); // ".svg"
    return QStringLiteral(":/rasters/%1@%2x.pixels").arg(stem, QString::number(ratio));
}

// ":/icons/32x32/apps/<icon name>.pixels": the program icon drawn ahead at `size` pixels.
inline QString iconPath(int size)
{
    const std::string_view name = PictureManifest::IconName;
    return QStringLiteral(":/icons/%1x%1/apps/%2.pixels")
        .arg(size)
        .arg(QLatin1StringView(name.data(), qsizetype(name.size())));
}

// A raster drawn ahead holds its width and height (two 32-bit integers) and
// then its pixels in the premultiplied ARGB32 of the machine (every platform
// the program is built for is little-endian), row after row. Decoding a PNG
// cost about 5 M instructions a picture, more than building the page it shows
// on; this costs the resource's decompression, whose own compression keeps
// the program small.
inline constexpr QImage::Format RasterFormat = QImage::Format_ARGB32_Premultiplied;

// The image of a raster's bytes; a null image unless its size and its pixels
// agree. The image shows the pixels where they are, in the bytes it keeps:
// a picture's pixels are not copied again once read.
inline QImage rasterFromBytes(QByteArray bytes)
{
    qint32 size[2] = {};
    if (bytes.size() < qsizetype(sizeof size))
        return {};
    std::memcpy(size, bytes.constData(), sizeof size);
    qsizetype rowBytes = 0;
    qsizetype pixelBytes = 0;
    if (size[0] <= 0 || size[1] <= 0 || qMulOverflow(qsizetype(size[0]), qsizetype(4), &rowBytes)
        || qMulOverflow(rowBytes, qsizetype(size[1]), &pixelBytes)
        || bytes.size() - qsizetype(sizeof size) != pixelBytes)
        return {};
    auto* kept = new QByteArray(std::move(bytes));
    uchar* pixels = reinterpret_cast<uchar*>(kept->data()) + sizeof size;
    return QImage(pixels, size[0], size[1], rowBytes, RasterFormat,
                  [](void* bytesKept) { delete static_cast<QByteArray*>(bytesKept); }, kept);
}

// The raster drawn ahead at that path (a resource, or a file); a null image
// when there is none.
inline QImage readDrawnAhead(const QString& path)
{
    // A resource hands over its decompressed bytes; reading it as a file
    // would copy them once more.
    if (const QResource resource(path); resource.isValid())
        return rasterFromBytes(resource.uncompressedData());
    QFile raster(path);
    if (!raster.open(QIODevice::ReadOnly))
        return {};
    return rasterFromBytes(raster.readAll());
}

// The raster drawn ahead of `file` at `ratio`; a null image when there is none.
inline QImage drawnAhead(const QString& file, double ratio)
{
    return readDrawnAhead(resourcePath(file, ratio));
}

// Writes `image` as readDrawnAhead reads it back. Its colours are kept to the
// precision of straight alpha, as an icon theme's PNG files keep them, so
// that a picture shows the same pixels from either.
inline bool saveDrawnAhead(const QImage& image, const QString& path)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(RasterFormat);
    const qint32 size[2] = {pixels.width(), pixels.height()};
    QFile raster(path);
    return raster.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && raster.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size
           && raster.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes())
                  == pixels.sizeInBytes();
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
