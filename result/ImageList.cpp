#include "result/ImageList.h"

#include <QHash>
#include <QLoggingCategory>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "assets/Lettering.h"
#include "assets/PictureRaster.h"
#include "result/PictureNames.h"
#include "ui/Language.h"
#include "ui/Text.h"

Q_LOGGING_CATEGORY(lcPictures, "quillora.pictures")

namespace {

constexpr QSize sizeOf(PictureManifest::Size size)
{
    return {size.width, size.height};
}

// The raster the build drew ahead for this ratio, when it has one of the size
// asked for: much quicker to show than drawing the SVG.
QImage drawnAhead(const QString& file, QSize pixels, qreal devicePixelRatio)
{
    if (!std::ranges::count(PictureManifest::RasterRatios, devicePixelRatio))
        return {};
    const QImage image = PictureRaster::drawnAhead(file, devicePixelRatio);
    return image.size() == pixels ? image : QImage();
}

#ifdef QUILLORA_SVG
QImage drawnFromSource(const QString& file, QSize pixels, qreal)
{
    return PictureRaster::render(QStringLiteral(":/assets/") + file, pixels);
}
#else
// Without Qt Svg, the raster of the nearest larger ratio (or the largest)
// scaled down: sharper than scaling a smaller one up.
QImage drawnFromSource(const QString& file, QSize pixels, qreal devicePixelRatio)
{
    const auto& ratios = PictureManifest::RasterRatios;
    const auto larger = std::ranges::find_if(ratios, [&](double ratio) { return ratio >= devicePixelRatio; });
    const double ratio = larger != std::end(ratios) ? *larger : std::end(ratios)[-1];
    const QImage image = PictureRaster::drawnAhead(file, ratio);
    if (image.isNull())
        return {};
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
#endif

QPixmap render(const QString& file, const QString& name, QSize size, qreal devicePixelRatio)
{
    const QSize pixels = size * devicePixelRatio;
    QImage image = drawnAhead(file, pixels, devicePixelRatio);
    if (image.isNull())
        image = drawnFromSource(file, pixels, devicePixelRatio);
    if (image.isNull())
        return {};
    {
        QPainter painter(&image);
        Lettering::draw(painter, file, QRectF(QPointF(), QSizeF(pixels)), name);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

ImageList::ImageList(Pictures pictures, QObject* parent)
    : QObject(parent)
    , m_pictures(pictures)
    , m_size(sizeOf(PictureManifest::setOf(pictures).size))
    , m_list(pictures)
{
    setObjectName(toQString(PictureManifest::setOf(pictures).list));
    // With the window that shows the pictures, which may be built ahead,
    // rather than with its first picture.
    Lettering::readFace();
}

QPixmap ImageList::picture(int position, qreal devicePixelRatio) const
{
    if (position < 1 || position > count())
        return {};
    // Kept until the process ends, never destroyed after the application object.
    static auto* const rendered = new QHash<QString, QPixmap>;
    const QString source = m_list.file(position);
    // Lettered in the language spoken when it is drawn.
    const QString cacheKey = QStringLiteral("%1@%2x%3@%4@%5")
                                 .arg(source)
                                 .arg(m_size.width())
                                 .arg(m_size.height())
                                 .arg(devicePixelRatio)
                                 .arg(Language::current());
    auto cached = rendered->constFind(cacheKey);
    if (cached == rendered->constEnd()) {
        const QPixmap pixmap = render(source, LetteredName(m_pictures, key(position)), m_size, devicePixelRatio);
        if (pixmap.isNull())
            qCWarning(lcPictures) << "cannot draw the picture" << key(position) << "of" << objectName() << "from"
                                  << QStringLiteral(":/assets/") + source;
        cached = rendered->insert(cacheKey, pixmap);
    }
    return *cached;
}
