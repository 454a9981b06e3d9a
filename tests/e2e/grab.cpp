// Writes a PNG of the X screen, or of one window given by its id, to stdout.
// A Qt program of our own, so the end-to-end tests need no image tools
// beyond what the program itself already uses.
#include <QBuffer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const WId window = argc > 1 ? QByteArray(argv[1]).toULongLong(nullptr, 0) : 0;
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
        return 1;
    return std::fwrite(png.constData(), 1, std::size_t(png.size()), stdout) == std::size_t(png.size()) ? 0 : 1;
}
