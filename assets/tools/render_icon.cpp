// Renders the program icon's SVG as PNG files in the sizes of an icon theme,
// and beside each the same pixels as the program reads them quickest:
//   render-icon <icon.svg> <out-folder> <name> <size>...
// writes <out-folder>/<size>x<size>/apps/<name>.png and <name>.pixels for
// each size.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "assets/PictureRaster.h"

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <icon.svg> <out-folder> <name> <size>...\n", argv[0]);
        return 2;
    }
    const QString icon = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0 || size > 4096) {
            std::fprintf(stderr, "%s: not a size in pixels\n", argv[i]);
            return 2;
        }
        // Drawn as the program draws its pictures.
        const QImage image = PictureRaster::render(icon, QSize(size, size));
        if (image.isNull()) {
            std::fprintf(stderr, "%s: not a valid SVG picture\n", argv[1]);
            return 1;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString stem = out.filePath(folder + QLatin1Char('/') + name);
        if (!out.mkpath(folder) || !image.save(stem + QStringLiteral(".png"), "PNG")
            || !PictureRaster::saveDrawnAhead(image, stem + QStringLiteral(".pixels"))) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(stem));
            return 1;
        }
    }
    return 0;
}
