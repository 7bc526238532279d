#include "geometry/QROIL.h"

#include "geometry/QListROIL.h"
#include "geometry/QMaskKernels.h"
#include "geometry/QTextFile.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace {

// Copies count elements; empty masks have no block to copy from or to.
void CopyElements(std::uint8_t *target, const std::uint8_t *source, std::size_t count)
{
    if (count > 0)
        std::memcpy(target, source, count);
}

int CheckedSize(long long size)
{
    if (size < 0 || size > INT_MAX)
        throw TQException("Tarnix: Invalid mask size " + std::to_string(size));
    return static_cast<int>(size);
}

} // namespace

TQROIL::TQROIL(int sizeX, int sizeY)
{
    TakeMatrix(MakeMatrix<std::uint8_t>(sizeX, sizeY));
}

TQROIL::TQROIL(const TQObject &source)
{
    Assign(source, false);
}

void TQROIL::Assign(const TQObject &source, bool dataOnly)
{
    if (&source == this)
        return;
    const auto *mask = dynamic_cast<const TQROIL *>(&source);
    TQMatrix<std::uint8_t> copy = mask ? mask->CopyOfMatrix() : TQMatrix<std::uint8_t>();
    TQDataObject::Assign(source, dataOnly);
    if (!mask)
        return;
    if (!dataOnly) {
        m_bordered = mask->m_bordered;
        m_borderWidth = mask->m_borderWidth;
    }
    TakeMatrix(std::move(copy));
}

void TQROIL::GetExtent(int &x, int &y) const
{
    x = m_sizeX;
    y = m_sizeY;
}

std::unique_ptr<TQROIL> TQROIL::New(int sizeX, int sizeY) const
{
    return std::make_unique<TQROIL>(sizeX, sizeY);
}

int TQROIL::GetDataType() const
{
    return 0;
}

void TQROIL::SetSize(int sizeX, int sizeY)
{
    TakeMatrix(MakeMatrix<std::uint8_t>(sizeX, sizeY));
}

void TQROIL::AddBorder(int width)
{
    if (m_bordered)
        return;
    if (width < 0)
        throw TQException("Tarnix: Invalid border width " + std::to_string(width));
    auto bordered = MakeMatrix<std::uint8_t>(CheckedSize(m_sizeX + 2LL * width),
                                             CheckedSize(m_sizeY + 2LL * width));
    for (int x = 0; x < m_sizeX; ++x)
        CopyElements(bordered.Column(x + width) + width, m_matrix.Column(x), m_sizeY);
    TakeMatrix(std::move(bordered));
    m_borderWidth = width;
    m_bordered = true;
}

void TQROIL::RemoveBorder()
{
    if (!m_bordered)
        return;
    auto inner = MakeMatrix<std::uint8_t>(CheckedSize(m_sizeX - 2LL * m_borderWidth),
                                          CheckedSize(m_sizeY - 2LL * m_borderWidth));
    for (int x = 0; x < inner.SizeX(); ++x)
        CopyElements(inner.Column(x), m_matrix.Column(x + m_borderWidth) + m_borderWidth,
                     inner.SizeY());
    TakeMatrix(std::move(inner));
    m_bordered = false;
    m_borderWidth = 0;
}

void TQROIL::SaveToFile(const std::string &fileName) const
{
    TQTextFile file(fileName);
    file.Text("i\tj\tl\n");
    for (int y = 0; y < m_sizeY; ++y)
        for (int x = 0; x < m_sizeX; ++x)
            file.Integer(x).Text("\t").Integer(y).Text("\t").Integer(m_matrix(x, y)).Text("\n");
}

bool TQROIL::CopyFrom(const TQObject &source, int offsetX, int offsetY)
{
    const auto *mask = dynamic_cast<const TQROIL *>(&source);
    if (mask && offsetX == 0 && offsetY == 0 && mask->m_sizeX == m_sizeX &&
        mask->m_sizeY == m_sizeY) {
        TakeMatrix(mask->CopyOfMatrix());
        return true;
    }
    if (mask &&
        (offsetX < 0 || offsetY < 0 || offsetX + static_cast<long long>(m_sizeX) > mask->m_sizeX ||
         offsetY + static_cast<long long>(m_sizeY) > mask->m_sizeY))
        throw TQException("Tarnix: The source mask does not cover the block copied from (" +
                          std::to_string(offsetX) + ", " + std::to_string(offsetY) + ")");
    auto copy = MakeMatrix<std::uint8_t>(m_sizeX, m_sizeY);
    if (mask)
        for (int x = 0; x < m_sizeX; ++x)
            CopyElements(copy.Column(x), mask->m_matrix.Column(x + offsetX) + offsetY, m_sizeY);
    TakeMatrix(std::move(copy));
    m_bordered = false;
    m_borderWidth = 0;
    return true;
}

void TQROIL::Fill(int value)
{
    if (m_matrix.ElementCount() > 0)
        std::memset(m_matrix.Data(), static_cast<std::uint8_t>(value), m_matrix.ElementCount());
}

bool TQROIL::IsInside(int x, int y) const
{
    return x >= 0 && x < m_sizeX && y >= 0 && y < m_sizeY;
}

void TQROIL::Dilate()
{
    QMaskKernels::Dilate(m_matrix.Data(), m_sizeY, m_sizeX);
}

bool TQROIL::Label(TQMatrix<std::int32_t> &labels, std::vector<std::int32_t> &minX,
                   std::vector<std::int32_t> &maxX, std::vector<std::int32_t> &minY,
                   std::vector<std::int32_t> &maxY, int &count, int connectivity) const
{
    static constexpr int Dx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int Dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    const int neighbours = connectivity != 0 ? 8 : 4;
    CreateMatrix(labels, m_sizeX, m_sizeY);
    for (std::size_t i = 0; i < m_matrix.ElementCount(); ++i)
        labels.Data()[i] = static_cast<std::int32_t>(m_matrix.Data()[i]) - 1;
    const auto isUnlabelled = [&](int x, int y) {
        return labels(x, y) == 0 && m_matrix(x, y) != 0;
    };
    // Every pair visited stays in one array; read is the queue's head.
    std::vector<std::pair<int, int>> visited;
    int current = 0;
    int seedX = 0;
    int seedY = 0;
    for (;;) {
        ++current;
        if (m_sizeY == 0)
            break;
        while (seedX < m_sizeX && !isUnlabelled(seedX, seedY)) {
            if (++seedY == m_sizeY) {
                seedY = 0;
                ++seedX;
            }
        }
        if (seedX >= m_sizeX)
            break;
        labels(seedX, seedY) = current;
        visited.emplace_back(seedX, seedY);
        for (std::size_t read = visited.size() - 1; read < visited.size(); ++read) {
            const auto [x, y] = visited[read];
            for (int n = 0; n < neighbours; ++n) {
                const int nx = x + Dx[n];
                const int ny = y + Dy[n];
                if (IsInside(nx, ny) && isUnlabelled(nx, ny)) {
                    labels(nx, ny) = current;
                    visited.emplace_back(nx, ny);
                }
            }
        }
    }
    count = current;
    minX.assign(static_cast<std::size_t>(count), m_sizeX);
    maxX.assign(static_cast<std::size_t>(count), -1);
    minY.assign(static_cast<std::size_t>(count), m_sizeY);
    maxY.assign(static_cast<std::size_t>(count), -1);
    for (int x = 0; x < m_sizeX; ++x) {
        for (int y = 0; y < m_sizeY; ++y) {
            // Elements above 1 start with a label that no component may have been given.
            const int k = labels(x, y);
            if (k <= 0 || k >= count)
                continue;
            minX[k] = std::min(minX[k], x);
            maxX[k] = std::max(maxX[k], x);
            minY[k] = std::min(minY[k], y);
            maxY[k] = std::max(maxY[k], y);
        }
    }
    return true;
}

std::unique_ptr<TQListROIL> TQROIL::Split(int connectivity) const
{
    TQMatrix<std::int32_t> labels;
    std::vector<std::int32_t> minX, maxX, minY, maxY;
    int count = 0;
    Label(labels, minX, maxX, minY, maxY, count, connectivity);
    auto regions = std::make_unique<TQListROIL>();
    for (int k = 1; k < count; ++k) {
        const int width = maxX[k] - minX[k] + 1;
        const int height = maxY[k] - minY[k] + 1;
        std::unique_ptr<TQROIL> region = New(width, height);
        region->X0 = X0 + minX[k];
        region->Y0 = Y0 + minY[k];
        for (int i = 0; i < width; ++i) {
            const std::int32_t *labelColumn = labels.Column(minX[k] + i) + minY[k];
            const std::uint8_t *column = Column(minX[k] + i) + minY[k];
            std::uint8_t *target = region->Column(i);
            for (int j = 0; j < height; ++j)
                target[j] = labelColumn[j] == k ? column[j] : 0;
        }
        regions->Add(std::move(region));
    }
    return regions;
}

std::unique_ptr<TQROIL> TQROIL::RegionAt(int x, int y, int connectivity) const
{
    if (!IsInside(x, y) || m_matrix(x, y) == 0)
        return nullptr;
    // Columns are the contiguous lines of the block.
    const QMaskKernels::TComponent component =
        QMaskKernels::FloodComponent(Data(), m_sizeY, m_sizeX, x, y, connectivity != 0);
    std::unique_ptr<TQROIL> region =
        New(component.MaxLine - component.MinLine + 1, component.MaxPos - component.MinPos + 1);
    region->X0 = X0 + component.MinLine;
    region->Y0 = Y0 + component.MinPos;
    for (const QMaskKernels::TSpan &span : component.Spans)
        std::memcpy(region->Column(span.Line - component.MinLine) + span.First - component.MinPos,
                    Column(span.Line) + span.First, span.Last - span.First + 1);
    return region;
}

std::uint8_t TQROIL::Element(int x, int y) const
{
    CheckElement(x, y);
    return m_matrix(x, y);
}

void TQROIL::SetElement(int x, int y, std::uint8_t value)
{
    CheckElement(x, y);
    m_matrix(x, y) = value;
}

std::uint8_t *TQROIL::Column(int x)
{
    CheckColumn(x);
    return m_matrix.Column(x);
}

const std::uint8_t *TQROIL::Column(int x) const
{
    CheckColumn(x);
    return m_matrix.Column(x);
}

void TQROIL::CheckColumn(int x) const
{
    if (x < 0 || x >= m_sizeX)
        throw TQException("Tarnix: Column " + std::to_string(x) + " lies outside the " +
                          std::to_string(m_sizeX) + " x " + std::to_string(m_sizeY) + " mask");
}

void TQROIL::CheckElement(int x, int y) const
{
    if (x < 0 || x >= m_sizeX || y < 0 || y >= m_sizeY)
        throw TQException("Tarnix: Element (" + std::to_string(x) + ", " + std::to_string(y) +
                          ") lies outside the " + std::to_string(m_sizeX) + " x " +
                          std::to_string(m_sizeY) + " mask");
}

TQMatrix<std::uint8_t> TQROIL::CopyOfMatrix() const
{
    auto copy = MakeMatrix<std::uint8_t>(m_sizeX, m_sizeY);
    CopyElements(copy.Data(), Data(), copy.ElementCount());
    return copy;
}

void TQROIL::TakeMatrix(TQMatrix<std::uint8_t> &&matrix)
{
    m_matrix = std::move(matrix);
    m_sizeX = m_matrix.SizeX();
    m_sizeY = m_matrix.SizeY();
}
