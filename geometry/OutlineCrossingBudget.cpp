#include "geometry/OutlineCrossingBudget.h"

#include <algorithm>

namespace {

// The program traces outlines on its main thread only; the tests may run elsewhere.
thread_local TOutlineCrossingBudget *CurrentBudget = nullptr;

} // namespace

TOutlineCrossingBudget::TOutlineCrossingBudget(std::size_t crossings,
                                               std::size_t crossingsOfEachOutline)
    : m_left(crossings), m_eachOutline(crossingsOfEachOutline), m_outer(CurrentBudget)
{
    CurrentBudget = this;
}

TOutlineCrossingBudget::~TOutlineCrossingBudget()
{
    CurrentBudget = m_outer;
}

std::size_t TOutlineCrossingBudget::Available(std::size_t limit)
{
    if (CurrentBudget == nullptr)
        return limit;
    return std::min(limit, std::max(CurrentBudget->m_left, CurrentBudget->m_eachOutline));
}

void TOutlineCrossingBudget::Spend(std::size_t crossings)
{
    if (CurrentBudget != nullptr)
        CurrentBudget->m_left -= std::min(CurrentBudget->m_left, crossings);
}
