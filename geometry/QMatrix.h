#pragma once

#include "geometry/QException.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>

// The element matrix of a region mask (and of its labels): one block of SizeX columns of SizeY
// consecutive elements, so that element (x, y) is block[x * SizeY + y]. New matrices are
// cleared.
template <class T> class TQMatrix {
public:
    TQMatrix() = default;

    int SizeX() const { return m_sizeX; }
    int SizeY() const { return m_sizeY; }
    std::size_t ElementCount() const
    {
        return static_cast<std::size_t>(m_sizeX) * static_cast<std::size_t>(m_sizeY);
    }
    T *Data() { return m_block.get(); }
    const T *Data() const { return m_block.get(); }
    T *Column(int x) { return m_block.get() + static_cast<std::size_t>(x) * m_sizeY; }
    const T *Column(int x) const { return m_block.get() + static_cast<std::size_t>(x) * m_sizeY; }
    T &operator()(int x, int y) { return Column(x)[y]; }
    const T &operator()(int x, int y) const { return Column(x)[y]; }

    template <class U> friend bool CreateMatrix(TQMatrix<U> &m, int maxX, int maxY);

private:
    struct TFree {
        void operator()(T *block) const { std::free(block); }
    };

    int m_sizeX = 0;
    int m_sizeY = 0;
    std::unique_ptr<T, TFree> m_block;
};

// Creates a cleared maxX x maxY matrix in m. Negative or unaddressable sizes raise TQException;
// so does a failed allocation of more than 9999 elements (smaller ones raise std::bad_alloc).
template <class T> bool CreateMatrix(TQMatrix<T> &m, int maxX, int maxY)
{
    const long long count = static_cast<long long>(maxX) * maxY;
    if (maxX < 0 || maxY < 0 ||
        count > static_cast<long long>(std::numeric_limits<std::ptrdiff_t>::max() / sizeof(T)))
        throw TQException("Tarnix: Invalid matrix size " + std::to_string(maxX) + " x " +
                          std::to_string(maxY));
    T *block = nullptr;
    if (count > 0) {
        block = static_cast<T *>(std::calloc(static_cast<std::size_t>(count), sizeof(T)));
        if (!block && count > 9999)
            throw TQException::AllocationFailure();
        if (!block)
            throw std::bad_alloc();
    }
    m.m_block.reset(block);
    m.m_sizeX = maxX;
    m.m_sizeY = maxY;
    return true;
}

template <class T> TQMatrix<T> MakeMatrix(int maxX, int maxY)
{
    TQMatrix<T> m;
    CreateMatrix(m, maxX, maxY);
    return m;
}
