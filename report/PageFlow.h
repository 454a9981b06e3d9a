// Pieces of a document flowed down pages: a piece is never split, pieces may
// keep with the one after them, and pieces kept together that would cross the
// foot of a page start the next one. Pure geometry: heights in, positions out.
#pragma once

#include <QPointF>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class QPainter;

// Draws one piece of a page with its top-left corner at the point given.
using Paint = std::function<void(QPainter&, QPointF)>;

// A part of a page that is never split: a line of text, the title block, the
// opening of a section.
struct Slab {
    qreal height = 0;
    qreal gapBefore = 0; // left out at the top of a page
    bool keepWithNext = false;
    std::vector<std::pair<QPointF, Paint>> parts; // drawn at their offsets from the slab's top-left corner
};

struct PlacedSlab {
    const Slab* slab;
    qreal top;
};
using Page = std::vector<PlacedSlab>;

class PageFlow {
public:
    void add(Slab slab) { m_slabs.push_back(std::move(slab)); }
    std::size_t size() const { return m_slabs.size(); }

    // The slabs from `first` to the end are the lines of one paragraph: it
    // leaves no single line at the foot or head of a page, and with
    // `keepsWithNext` its last line stays with what follows.
    void keepParagraph(std::size_t first, bool keepsWithNext);

    // Fills page after page `pageHeight` tall; a chain of slabs kept together
    // taller than a page starts where the one before it ends. Pages point
    // into this flow: it must outlive them and take no more slabs.
    std::vector<Page> paginate(qreal pageHeight) const;

private:
    qreal keptHeight(std::size_t first) const;

    std::vector<Slab> m_slabs;
};
