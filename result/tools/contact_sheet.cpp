// Draws every picture of the program into one labelled contact sheet, through
// the result window's own image lists, for looking the artwork over.
//
//   contact-sheet OUTPUT.png [SCALE]
//
// At scale 1 the cards are 142 x 250, the emblems 200 x 200 and the icon is
// shown at 16, 32, 48 and 256 pixels; scale 2 draws everything twice as large,
// to check for blur and clipping.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cstdio>

#include "result/ImageList.h"
#include "ui/Look.h"

namespace {

constexpr int kColumns = 8;
constexpr int kSignColumns = 6;

struct Sheet {
    int scale;
    int pad = 10 * scale;
    int label = 30 * scale;
    int cellWidth = 142 * scale + 2 * pad;
    int width = kColumns * cellWidth;
    int cardRow = 250 * scale + label + pad;
    int signRow = 200 * scale + label + pad;
    int iconRow = 256 * scale + label + 2 * pad;
    // Two rows each of major and minor cards, one each of elements and
    // planets, two rows of emblems, then the icon.
    int height = pad + 6 * cardRow + 2 * signRow + iconRow;
};

void drawCaption(QPainter& painter, const QRect& box, const QString& text, Qt::Alignment alignment)
{
    painter.setPen(Qt::black);
    painter.drawText(box, alignment | Qt::AlignTop, text);
}

// Draws one image list from the top `y`; returns the top of what follows.
int drawList(QPainter& painter, const Sheet& sheet, ImageList::Pictures pictures, int y, int& failures)
{
    ImageList list(pictures, nullptr);
    const bool emblems = pictures == ImageList::Pictures::SunSign;
    const int perRow = emblems ? kSignColumns : kColumns;
    const int rowHeight = emblems ? sheet.signRow : sheet.cardRow;
    const QSize size = list.pictureSize() * sheet.scale;
    for (int position = 1; position <= list.count(); ++position) {
        const int column = (position - 1) % perRow;
        if (position > 1 && column == 0)
            y += rowHeight;
        const int x = emblems ? column * (sheet.width / perRow) + (sheet.width / perRow - size.width()) / 2
                              : column * sheet.cellWidth + sheet.pad;
        const QPixmap picture = list.picture(position, sheet.scale);
        if (picture.isNull()) {
            std::fprintf(stderr, "cannot draw %s %d\n", qPrintable(list.objectName()), position);
            ++failures;
            painter.fillRect(QRect(QPoint(x, y), size), Qt::red);
        } else {
            painter.drawPixmap(QRect(QPoint(x, y), size), picture);
        }
        drawCaption(painter,
                    QRect(x + size.width() / 2 - sheet.cellWidth / 2, y + size.height() + 2 * sheet.scale,
                          sheet.cellWidth, sheet.label),
                    QStringLiteral("%1 %2\n%3").arg(list.objectName()).arg(position).arg(list.key(position)),
                    Qt::AlignHCenter);
    }
    return y + rowHeight;
}

void drawIcon(QPainter& painter, const Sheet& sheet, int y)
{
    const QIcon& icon = Look::programIcon();
    int x = sheet.pad;
    for (int side : {16, 32, 48, 256}) {
        const int pixels = side * sheet.scale;
        painter.drawPixmap(x, y, icon.pixmap(QSize(pixels, pixels)));
        const int cell = std::max(pixels, 60 * sheet.scale) + 2 * sheet.pad;
        drawCaption(painter, QRect(x, y + pixels + 2 * sheet.scale, cell, sheet.label),
                    QStringLiteral("icon %1 px").arg(side), Qt::AlignLeft);
        x += cell;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: contact-sheet OUTPUT.png [SCALE]\n");
        return 2;
    }
    const Sheet sheet{argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 1};

    QImage image(sheet.width, sheet.height, QImage::Format_ARGB32);
    image.fill(QColor(0xd9, 0xd4, 0xc8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(11 * sheet.scale);
    painter.setFont(font);

    int failures = 0;
    int y = sheet.pad;
    for (auto pictures : {ImageList::Pictures::Major, ImageList::Pictures::Minor, ImageList::Pictures::Element,
                          ImageList::Pictures::Planet, ImageList::Pictures::SunSign})
        y = drawList(painter, sheet, pictures, y, failures);
    drawIcon(painter, sheet, y);
    painter.end();

    const QString output = QString::fromLocal8Bit(argv[1]);
    if (!image.save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return failures ? 1 : 0;
}
