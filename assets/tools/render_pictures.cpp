// Draws pictures ahead, at build time, at every device pixel ratio the
// program shows them at, so that the result window shows a finished raster
// instead of drawing an SVG while the person waits.
//
//   render-pictures SVG_FOLDER OUTPUT_FOLDER WIDTHxHEIGHT RATIO[,RATIO...] FILE...
//
// FILE is below SVG_FOLDER ("major/00-emperor.svg"); each raster is written
// below OUTPUT_FOLDER under the name its resource path gives.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdio>

#include "assets/PictureRaster.h"

namespace {

QList<double> ratiosFrom(const char* argument)
{
    QList<double> ratios;
    for (const QString& field : QString::fromLatin1(argument).split(QLatin1Char(','))) {
        bool ok = false;
        const double ratio = field.toDouble(&ok);
        if (!ok || ratio <= 0 || ratio > 8)
            return {};
        ratios.append(ratio);
    }
    return ratios;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: render-pictures SVG_FOLDER OUTPUT_FOLDER WIDTHxHEIGHT RATIO[,RATIO...] FILE...\n");
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QStringList size = QString::fromLatin1(argv[3]).split(QLatin1Char('x'));
    const QSize pictureSize(size.value(0).toInt(), size.value(1).toInt());
    if (pictureSize.isEmpty()) {
        std::fprintf(stderr, "render-pictures: no size in %s\n", argv[3]);
        return 2;
    }
    const QList<double> ratios = ratiosFrom(argv[4]);
    if (ratios.isEmpty()) {
        std::fprintf(stderr, "render-pictures: no ratios in %s\n", argv[4]);
        return 2;
    }
    for (int i = 5; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        for (double ratio : ratios) {
            const QImage image = PictureRaster::render(sources.filePath(file), pictureSize * ratio);
            // The resource path without its ":/rasters/".
            const QString target = output.filePath(PictureRaster::resourcePath(file, ratio).mid(10));
            QDir().mkpath(QFileInfo(target).path());
            if (image.isNull() || !PictureRaster::saveDrawnAhead(image, target)) {
                std::fprintf(stderr, "render-pictures: cannot draw %s into %s\n", argv[i], qPrintable(target));
                return 1;
            }
        }
    }
    return 0;
}
