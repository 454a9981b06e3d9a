#include "report/PageFlow.h"

void PageFlow::keepParagraph(std::size_t first, bool keepsWithNext)
{
    const std::size_t end = m_slabs.size();
    if (end - first >= 2) {
        m_slabs[first].keepWithNext = true;
        m_slabs[end - 2].keepWithNext = true;
    }
    if (end > first)
        m_slabs[end - 1].keepWithNext = keepsWithNext;
}

// The height from `first` to the end of the slabs kept with it.
qreal PageFlow::keptHeight(std::size_t first) const
{
    qreal height = m_slabs[first].height;
    for (std::size_t next = first + 1; next < m_slabs.size() && m_slabs[next - 1].keepWithNext; ++next)
        height += m_slabs[next].gapBefore + m_slabs[next].height;
    return height;
}

std::vector<Page> PageFlow::paginate(qreal pageHeight) const
{
    std::vector<Page> pages(1);
    qreal y = 0;
    for (std::size_t i = 0; i < m_slabs.size(); ++i) {
        const qreal kept = keptHeight(i);
        const qreal needed = kept <= pageHeight ? kept : m_slabs[i].height;
        if (!pages.back().empty() && y + m_slabs[i].gapBefore + needed > pageHeight) {
            pages.emplace_back();
            y = 0;
        }
        if (!pages.back().empty())
            y += m_slabs[i].gapBefore;
        pages.back().push_back({&m_slabs[i], y});
        y += m_slabs[i].height;
    }
    return pages;
}
