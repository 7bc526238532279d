#include "document/KuVectorObjectList.h"

#include <algorithm>

void TKuVectorObjectList::Append(TKuVectorObject *object)
{
    MoveGapTo(static_cast<std::size_t>(Count()));
    if (GapSize() == 0) {
        // The gap now ends the array: growing the array grows the gap.
        m_entries.push_back(object);
        m_gapBegin = m_gapEnd = m_entries.size();
        return;
    }
    m_entries[m_gapBegin++] = object;
}

void TKuVectorObjectList::Remove(const TKuVectorObject *object)
{
    const int index = Find(object);
    if (index < 0)
        return;
    MoveGapTo(static_cast<std::size_t>(index));
    m_entries[m_gapEnd++] = nullptr;
    if (Count() == 0) {
        m_entries.clear();
        m_gapBegin = m_gapEnd = 0;
    }
}

std::vector<TKuVectorObject *> TKuVectorObjectList::Entries() const
{
    std::vector<TKuVectorObject *> entries(m_entries.begin(),
                                           m_entries.begin() + std::ptrdiff_t(m_gapBegin));
    entries.insert(entries.end(), m_entries.begin() + std::ptrdiff_t(m_gapEnd), m_entries.end());
    return entries;
}

int TKuVectorObjectList::Find(const TKuVectorObject *object)
{
    // An object is listed once, so the entry nearest the gap is also the first one. Objects
    // mostly leave next to the one that left before them, or from the end.
    const int count = Count();
    const int gap = static_cast<int>(m_gapBegin);
    for (int distance = 0; distance <= count; ++distance) {
        const int below = gap - 1 - distance, above = gap + distance;
        if (below < 0 && above >= count)
            break;
        if (below >= 0 && (++m_compared, At(below) == object))
            return below;
        if (above < count && (++m_compared, At(above) == object))
            return above;
    }
    return -1;
}

void TKuVectorObjectList::MoveGapTo(std::size_t index)
{
    if (index < m_gapBegin) {
        const std::size_t count = m_gapBegin - index;
        std::move_backward(m_entries.begin() + std::ptrdiff_t(index),
                           m_entries.begin() + std::ptrdiff_t(m_gapBegin),
                           m_entries.begin() + std::ptrdiff_t(m_gapEnd));
        m_gapBegin -= count;
        m_gapEnd -= count;
        m_moved += count;
    } else if (index > m_gapBegin) {
        const std::size_t count = index - m_gapBegin;
        std::move(m_entries.begin() + std::ptrdiff_t(m_gapEnd),
                  m_entries.begin() + std::ptrdiff_t(m_gapEnd + count),
                  m_entries.begin() + std::ptrdiff_t(m_gapBegin));
        m_gapBegin += count;
        m_gapEnd += count;
        m_moved += count;
    }
}
