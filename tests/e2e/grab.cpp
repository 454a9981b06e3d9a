// Writes a PNG of the X screen, or of one window given by its id, to stdout.
// A Qt program of our own, so the end-to-end tests need no image tools
// beyond what the program itself already uses.
//
//   grab [WINDOW]        the PNG, to stdout
//   grab --describe PNG  "width height share": the picture's size and the
//                        share, in per cent, of its commonest colour
//   grab --pictures DPI PNG...
//                        how many of a reading's pictures the pages, rendered
//                        at DPI, show together
#include <QBuffer>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdio>

#include "support/PictureFrames.h"

namespace {

int describe(const QString& file)
{
    const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        return 1;
    QHash<QRgb, qsizetype> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            ++counts[line[x]];
    }
    const qsizetype commonest = counts.isEmpty() ? 0 : *std::ranges::max_element(counts);
    const qsizetype pixels = qsizetype(picture.width()) * picture.height();
    std::printf("%d %d %lld\n", picture.width(), picture.height(),
                pixels ? static_cast<long long>(100 * commonest / pixels) : 100LL);
    return 0;
}

int countPictures(int dpi, const QStringList& pages)
{
    int pictures = 0;
    for (const QString& file : pages) {
        const QImage page(file);
        if (page.isNull())
            return 1;
        pictures += picturesOn(page, dpi);
    }
    std::printf("%d\n", pictures);
    return 0;
}

int grab(WId window)
{
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
        return 1;
    return std::fwrite(png.constData(), 1, std::size_t(png.size()), stdout) == std::size_t(png.size()) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--describe")
        return describe(QString::fromLocal8Bit(argv[2]));
    if (argc >= 4 && QByteArray(argv[1]) == "--pictures") {
        QStringList pages;
        for (int i = 3; i < argc; ++i)
            pages << QString::fromLocal8Bit(argv[i]);
        return countPictures(QByteArray(argv[2]).toInt(), pages);
    }
    QGuiApplication app(argc, argv);
    return grab(argc > 1 ? QByteArray(argv[1]).toULongLong(nullptr, 0) : 0);
}
