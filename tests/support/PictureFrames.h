// Pictures found on a rendered page of a reading's PDF, whichever way the
// PDF carries them: drawn (Qt Svg) or placed as rasters (a build without it).
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <vector>

// How many pictures a render of a page at `dpi` shows: every card and emblem
// is framed by the deck's ink, which no text of the reading is printed in, so
// each picture drawn is a patch of that colour as large as the picture, with
// any other such patch of it (a card's inner frame) inside it; the art's own
// lines are smaller patches.
inline int picturesOn(const QImage& page, int dpi)
{
    const int frameAtLeast = 15 * dpi * 10 / 254; // 15 mm, less than any picture

    const QColor ink(0x2b, 0x24, 0x40);
    const auto isInk = [&](int x, int y) {
        const QColor pixel = page.pixelColor(x, y);
        return std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green())
            + std::abs(pixel.blue() - ink.blue())
            < 40;
    };
    std::vector<bool> seen(std::size_t(page.width() * page.height()));
    QList<QRect> frames;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (seen[std::size_t(y * page.width() + x)] || !isInk(x, y))
                continue;
            // The patch's extent, by a flood fill over its pixels.
            QRect extent(x, y, 1, 1);
            std::vector<QPoint> open{{x, y}};
            seen[std::size_t(y * page.width() + x)] = true;
            while (!open.empty()) {
                const QPoint at = open.back();
                open.pop_back();
                extent |= QRect(at, QSize(1, 1));
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = at + step;
                    if (!page.rect().contains(next) || seen[std::size_t(next.y() * page.width() + next.x())]
                        || !isInk(next.x(), next.y()))
                        continue;
                    seen[std::size_t(next.y() * page.width() + next.x())] = true;
                    open.push_back(next);
                }
            }
            if (extent.width() >= frameAtLeast && extent.height() >= frameAtLeast)
                frames.append(extent);
        }
    return int(std::ranges::count_if(frames, [&](const QRect& frame) {
        return std::ranges::none_of(frames,
                                    [&](const QRect& other) { return other != frame && other.contains(frame); });
    }));
}
