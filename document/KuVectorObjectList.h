#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TKuVectorObject;

// The document's ordered list of objects. The entries are kept around a gap that sits where the
// last entry was removed: removing the entries one after another while walking down the list
// (as the document deletes its objects, the last first) moves every surviving entry at most once,
// where a plain array would move all entries behind each removed one.
class TKuVectorObjectList {
public:
    int Count() const { return static_cast<int>(m_entries.size() - GapSize()); }
    TKuVectorObject *At(int index) const { return m_entries[Slot(index)]; }
    void Append(TKuVectorObject *object);
    // Removes the first entry equal to the object; entries behind it move up by one.
    void Remove(const TKuVectorObject *object);
    // The entries in list order.
    std::vector<TKuVectorObject *> Entries() const;

    // Work done so far: entries moved across the gap and entries compared while searching.
    std::uint64_t EntriesMoved() const { return m_moved; }
    std::uint64_t EntriesCompared() const { return m_compared; }

private:
    std::size_t GapSize() const { return m_gapEnd - m_gapBegin; }
    std::size_t Slot(int index) const
    {
        const auto i = static_cast<std::size_t>(index);
        return i < m_gapBegin ? i : i + GapSize();
    }
    // The index of the first entry equal to the object, or -1; looks out from the gap first.
    int Find(const TKuVectorObject *object);
    void MoveGapTo(std::size_t index);

    std::vector<TKuVectorObject *> m_entries;
    std::size_t m_gapBegin = 0; // the gap is the slots [m_gapBegin, m_gapEnd)
    std::size_t m_gapEnd = 0;
    std::uint64_t m_moved = 0;
    std::uint64_t m_compared = 0;
};
