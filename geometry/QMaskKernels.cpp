#include "geometry/QMaskKernels.h"

#include "geometry/QException.h"
#include "geometry/QLine.h"
#include "geometry/QPoint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace QMaskKernels {

namespace {

// Line x of the dilation's sources: its elements off the outermost ring, as 0 or 1.
void LoadSources(const std::uint8_t *line, int lineLength, std::uint8_t *sources)
{
    sources[0] = 0;
    sources[lineLength - 1] = 0;
    for (int y = 1; y < lineLength - 1; ++y)
        sources[y] = line[y] != 0;
}

void DilateLine(std::uint8_t *line, int lineLength, const std::uint8_t *before,
                const std::uint8_t *own, const std::uint8_t *after)
{
    for (int y = 1; y < lineLength - 1; ++y) {
        const std::uint8_t neighbour = before[y - 1] | before[y] | before[y + 1] | own[y - 1] |
                                       own[y + 1] | after[y - 1] | after[y] | after[y + 1];
        line[y] = neighbour ? 1 : line[y];
    }
    line[0] = 0;
    line[lineLength - 1] = 0;
}

} // namespace

void Dilate(std::uint8_t *data, int lineLength, int lineCount)
{
    const std::size_t length = static_cast<std::size_t>(lineLength);
    if (lineLength <= 0 || lineCount <= 0)
        return;
    if (lineLength < 3 || lineCount < 3) {
        std::memset(data, 0, length * static_cast<std::size_t>(lineCount));
        return;
    }
    // The sources of the lines before, at and after the one being written, read before that
    // line and its successor change.
    std::vector<std::uint8_t> buffers(3 * length, 0);
    std::uint8_t *before = buffers.data();
    std::uint8_t *own = before + length;
    std::uint8_t *after = own + length;
    LoadSources(data + length, lineLength, own);
    for (int x = 1; x < lineCount - 1; ++x) {
        if (x + 1 < lineCount - 1)
            LoadSources(data + (x + 1) * length, lineLength, after);
        else
            std::memset(after, 0, length);
        DilateLine(data + x * length, lineLength, before, own, after);
        std::swap(before, own);
        std::swap(own, after);
    }
    std::memset(data, 0, length);
    std::memset(data + (lineCount - 1) * length, 0, length);
}

namespace {

class TVisited {
public:
    explicit TVisited(std::size_t count) : m_words((count + 63) / 64, 0) {}
    bool Test(std::size_t i) const { return m_words[i >> 6] >> (i & 63) & 1; }
    void SetRange(std::size_t first, std::size_t last)
    {
        std::size_t firstWord = first >> 6;
        const std::size_t lastWord = last >> 6;
        const std::uint64_t head = ~std::uint64_t(0) << (first & 63);
        const std::uint64_t tail = ~std::uint64_t(0) >> (63 - (last & 63));
        if (firstWord == lastWord) {
            m_words[firstWord] |= head & tail;
            return;
        }
        m_words[firstWord++] |= head;
        for (; firstWord < lastWord; ++firstWord)
            m_words[firstWord] = ~std::uint64_t(0);
        m_words[lastWord] |= tail;
    }

private:
    std::vector<std::uint64_t> m_words;
};

// The first set element at or after from and before end, or end.
int NextSet(const std::uint8_t *line, int from, int end)
{
    while (from < end && (from & 7) != 0 && !line[from])
        ++from;
    while (from + 8 <= end) {
        std::uint64_t word;
        std::memcpy(&word, line + from, 8);
        if (word)
            break;
        from += 8;
    }
    while (from < end && !line[from])
        ++from;
    return from;
}

// The first clear element at or after from and before end, or end.
int NextClear(const std::uint8_t *line, int from, int end)
{
    const void *clear = std::memchr(line + from, 0, static_cast<std::size_t>(end - from));
    return clear ? static_cast<int>(static_cast<const std::uint8_t *>(clear) - line) : end;
}

} // namespace

TComponent FloodComponent(const std::uint8_t *data, int lineLength, int lineCount, int line,
                          int pos, bool eightNeighbours)
{
    TComponent component;
    const std::size_t length = static_cast<std::size_t>(lineLength);
    if (line < 0 || line >= lineCount || pos < 0 || pos >= lineLength || !data[line * length + pos])
        return component;
    component.MinLine = component.MaxLine = line;
    component.MinPos = component.MaxPos = pos;
    TVisited visited(length * static_cast<std::size_t>(lineCount));
    std::vector<std::pair<int, int>> seeds{{line, pos}};
    while (!seeds.empty()) {
        const auto [l, p] = seeds.back();
        seeds.pop_back();
        const std::size_t lineStart = static_cast<std::size_t>(l) * length;
        if (visited.Test(lineStart + p))
            continue;
        const std::uint8_t *elements = data + lineStart;
        int first = p;
        while (first > 0 && elements[first - 1])
            --first;
        const int last = NextClear(elements, p, lineLength) - 1;
        visited.SetRange(lineStart + first, lineStart + last);
        component.Spans.push_back({l, first, last});
        component.MinLine = std::min(component.MinLine, l);
        component.MaxLine = std::max(component.MaxLine, l);
        component.MinPos = std::min(component.MinPos, first);
        component.MaxPos = std::max(component.MaxPos, last);
        const int reachFirst = eightNeighbours ? std::max(first - 1, 0) : first;
        const int reachEnd = eightNeighbours ? std::min(last + 2, lineLength) : last + 1;
        for (const int next : {l - 1, l + 1}) {
            if (next < 0 || next >= lineCount)
                continue;
            const std::size_t nextStart = static_cast<std::size_t>(next) * length;
            const std::uint8_t *nextElements = data + nextStart;
            for (int q = NextSet(nextElements, reachFirst, reachEnd); q < reachEnd;
                 q = NextSet(nextElements, q, reachEnd)) {
                if (!visited.Test(nextStart + q))
                    seeds.emplace_back(next, q);
                q = NextClear(nextElements, q, reachEnd);
            }
        }
    }
    return component;
}

namespace {

constexpr int EightDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int EightDy[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int FourDx[4] = {1, 0, -1, 0};
constexpr int FourDy[4] = {0, -1, 0, 1};

class TWalker {
public:
    TWalker(const TMaskView &mask, bool eight)
        : m_mask(mask), m_directions(eight ? 8 : 4), m_dx(eight ? EightDx : FourDx),
          m_dy(eight ? EightDy : FourDy)
    {
    }

    int Directions() const { return m_directions; }
    TPixel Step(const TPixel &from, int direction) const
    {
        return {from.X + m_dx[direction], from.Y + m_dy[direction]};
    }

    // The first direction from `direction` on whose neighbour is set, or -1.
    int Search(const TPixel &from, int direction) const
    {
        for (int i = 0; i < m_directions; ++i) {
            const int d = (direction + i) % m_directions;
            if (IsSet(Step(from, d)))
                return d;
        }
        return -1;
    }

    int BackOff(int direction) const
    {
        if (m_directions == 4)
            return (direction + 3) % 4;
        return (direction + (direction % 2 == 0 ? 7 : 6)) % 8;
    }

private:
    bool IsSet(const TPixel &p) const
    {
        return p.X >= 0 && p.X < m_mask.SizeX && p.Y >= 0 && p.Y < m_mask.SizeY &&
               m_mask.Data[p.X * m_mask.StrideX + p.Y * m_mask.StrideY] != 0;
    }

    const TMaskView &m_mask;
    int m_directions;
    const int *m_dx;
    const int *m_dy;
};

// The top-most, then left-most set element; X is -1 when none is set.
TPixel FindStart(const TMaskView &mask)
{
    TPixel start{-1, mask.SizeY};
    if (mask.StrideX == 1) {
        for (int y = 0; y < mask.SizeY; ++y) {
            const std::uint8_t *row = mask.Data + y * mask.StrideY;
            const int x = NextSet(row, 0, mask.SizeX);
            if (x < mask.SizeX)
                return {x, y};
        }
        return {-1, 0};
    }
    for (int x = 0; x < mask.SizeX; ++x) {
        const std::uint8_t *column = mask.Data + x * mask.StrideX;
        for (int y = 0; y < start.Y; ++y) {
            if (column[y * mask.StrideY]) {
                start = {x, y};
                break;
            }
        }
    }
    return start;
}

} // namespace

std::vector<TPixel> TraceOutline(const TMaskView &mask, int connectivity)
{
    std::vector<TPixel> outline;
    const TPixel start = FindStart(mask);
    if (start.X < 0)
        return outline;
    outline.push_back(start);
    const TWalker walker(mask, connectivity != 0);
    int direction = walker.Search(start, connectivity != 0 ? 5 : 2);
    if (direction < 0)
        return outline;
    const TPixel second = walker.Step(start, direction);
    outline.push_back(second);
    // Each (pixel, direction) state occurs at most once before the walk closes.
    const long long stepLimit =
        static_cast<long long>(mask.SizeX) * mask.SizeY * walker.Directions() + 1;
    TPixel current = second;
    for (long long steps = 0;; ++steps) {
        if (steps > stepLimit)
            throw TQException("Tarnix: The outline walk does not close");
        direction = walker.Search(current, walker.BackOff(direction));
        const TPixel next = walker.Step(current, direction);
        if (current == start && next == second)
            break;
        if (!(next == start))
            outline.push_back(next);
        current = next;
    }
    return outline;
}

namespace {

// The test of one point against the segment from a to e, exactly as the rule words it in
// floating point.
bool PointPassesExactly(const TOutlinePoint &a, const TOutlinePoint &e, const TQLine &line,
                        const TOutlinePoint &p, double tolerance)
{
    const double d = std::sqrt(line.DistanceTo(p.AbsoluteX, p.AbsoluteY, false, false));
    if (d > tolerance)
        return false;
    const double u = PointDistance(a.X, a.Y, p.X, p.Y);
    const double v = PointDistance(e.X, e.Y, p.X, p.Y);
    return !((std::abs(u - d) < 0.1 && std::abs(v - d) > line.Length()) ||
             (std::abs(v - d) < 0.1 && std::abs(u - d) > line.Length()));
}

// The same test decided in integers wherever rounding cannot matter: the squared distance to
// the segment is exact, and only points within a hair of the tolerance, or so close to an end
// that the closeness rule might apply, go through the floating-point test.
class TSegmentTest {
public:
    TSegmentTest(const TOutlinePoint &a, const TOutlinePoint &e, double tolerance)
        : m_a(a), m_e(e), m_line(a.AbsoluteX, a.AbsoluteY, e.AbsoluteX, e.AbsoluteY, 0, 0),
          m_tolerance(tolerance), m_dx(Difference(e.AbsoluteX, a.AbsoluteX)),
          m_dy(Difference(e.AbsoluteY, a.AbsoluteY)), m_length2(m_dx * m_dx + m_dy * m_dy)
    {
        constexpr double Hair = 1e-9;
        m_surelyWithin = tolerance * tolerance * (1 - Hair) - Hair;
        m_surelyBeyond = tolerance * tolerance * (1 + Hair) + Hair;
        const double near = tolerance + 0.1 + Hair;
        m_farFromEnds = near * near;
    }

    bool Passes(const TOutlinePoint &p) const
    {
        const long long kx = Difference(p.AbsoluteX, m_a.AbsoluteX);
        const long long ky = Difference(p.AbsoluteY, m_a.AbsoluteY);
        const long long toStart = kx * kx + ky * ky;
        const long long toEnd = (kx - m_dx) * (kx - m_dx) + (ky - m_dy) * (ky - m_dy);
        const long long along = kx * m_dx + ky * m_dy;
        double distance2;
        if (m_length2 > 0 && along >= 0 && along <= m_length2) {
            const double cross = static_cast<double>(m_dx * ky - m_dy * kx);
            distance2 = cross * cross / static_cast<double>(m_length2);
        } else {
            distance2 = static_cast<double>(std::min(toStart, toEnd));
        }
        if (distance2 > m_surelyBeyond)
            return false;
        const double nearestEnd2 = static_cast<double>(std::min(toStart, toEnd));
        if (distance2 < m_surelyWithin && nearestEnd2 > m_farFromEnds)
            return true;
        return PointPassesExactly(m_a, m_e, m_line, p, m_tolerance);
    }

private:
    static long long Difference(std::int64_t to, std::int64_t from) { return to - from; }

    const TOutlinePoint &m_a;
    const TOutlinePoint &m_e;
    TQLine m_line;
    double m_tolerance;
    long long m_dx;
    long long m_dy;
    long long m_length2;
    double m_surelyWithin;
    double m_surelyBeyond;
    double m_farFromEnds;
};

// The points after an anchor while they all lie on one straight line through it: then a
// candidate end on that line beyond all of them passes without looking at each point (a point
// on the segment is at distance 0, and the closeness rule never rejects it).
class TCollinearRun {
public:
    // A run that is not enabled never covers a segment.
    TCollinearRun(const TOutlinePoint &anchor, bool enabled)
        : m_anchor(anchor), m_collinear(enabled)
    {
    }

    void Add(const TOutlinePoint &p)
    {
        if (!m_collinear)
            return;
        const long long kx = Difference(p.AbsoluteX, m_anchor.AbsoluteX);
        const long long ky = Difference(p.AbsoluteY, m_anchor.AbsoluteY);
        if (kx == 0 && ky == 0)
            return;
        if (!m_hasDirection) {
            m_dx = kx;
            m_dy = ky;
            m_hasDirection = true;
        }
        if (m_dx * ky - m_dy * kx != 0) {
            m_collinear = false;
            return;
        }
        const long long along = kx * m_dx + ky * m_dy;
        m_minAlong = std::min(m_minAlong, along);
        m_maxAlong = std::max(m_maxAlong, along);
    }

    bool CoversSegmentTo(const TOutlinePoint &end) const
    {
        if (!m_collinear)
            return false;
        const long long ex = Difference(end.AbsoluteX, m_anchor.AbsoluteX);
        const long long ey = Difference(end.AbsoluteY, m_anchor.AbsoluteY);
        if (!m_hasDirection)
            return true;
        if (m_dx * ey - m_dy * ex != 0)
            return false;
        const long long endAlong = ex * m_dx + ey * m_dy;
        return std::min(0LL, endAlong) <= m_minAlong && m_maxAlong <= std::max(0LL, endAlong);
    }

private:
    static long long Difference(std::int64_t to, std::int64_t from) { return to - from; }

    const TOutlinePoint &m_anchor;
    bool m_collinear;
    bool m_hasDirection = false;
    long long m_dx = 0;
    long long m_dy = 0;
    long long m_minAlong = 0;
    long long m_maxAlong = 0;
};

// Whether every point strictly between anchor and end lies close enough to the segment.
bool RunIsStraight(const std::vector<TOutlinePoint> &points, std::size_t anchor, std::size_t end,
                   double tolerance, bool integerTests)
{
    if (!integerTests) {
        const TOutlinePoint &a = points[anchor];
        const TOutlinePoint &e = points[end];
        const TQLine line(a.AbsoluteX, a.AbsoluteY, e.AbsoluteX, e.AbsoluteY, 0, 0);
        for (std::size_t k = anchor + 1; k < end; ++k)
            if (!PointPassesExactly(a, e, line, points[k], tolerance))
                return false;
        return true;
    }
    const TSegmentTest test(points[anchor], points[end], tolerance);
    for (std::size_t k = anchor + 1; k < end; ++k)
        if (!test.Passes(points[k]))
            return false;
    return true;
}

// Whether the integer tests' squares and products of coordinate differences fit 64 bits.
bool FitsIntegerTests(const std::vector<TOutlinePoint> &points)
{
    constexpr std::int64_t Limit = std::int64_t(1) << 30;
    const auto [minX, maxX] = std::minmax_element(
        points.begin(), points.end(),
        [](const TOutlinePoint &a, const TOutlinePoint &b) { return a.AbsoluteX < b.AbsoluteX; });
    const auto [minY, maxY] = std::minmax_element(
        points.begin(), points.end(),
        [](const TOutlinePoint &a, const TOutlinePoint &b) { return a.AbsoluteY < b.AbsoluteY; });
    return maxX->AbsoluteX - minX->AbsoluteX < Limit && maxY->AbsoluteY - minY->AbsoluteY < Limit;
}

} // namespace

std::vector<std::size_t> SimplifiedIndexes(const std::vector<TOutlinePoint> &points,
                                           double tolerance)
{
    const std::size_t count = points.size();
    std::vector<std::size_t> kept;
    if (count < 3) {
        for (std::size_t i = 0; i < count; ++i)
            kept.push_back(i);
        return kept;
    }
    // Rounding leaves points on a slanted segment a trace from it; below this tolerance they
    // take the full test.
    const bool integerTests = FitsIntegerTests(points);
    const bool collinearRunsPass = integerTests && tolerance >= 1e-6;
    // Points after the anchor are never removed before the anchor reaches them, so the walk
    // runs on the original indexes.
    std::size_t anchor = 0;
    kept.push_back(anchor);
    while (anchor + 2 < count) {
        TCollinearRun run(points[anchor], collinearRunsPass);
        run.Add(points[anchor + 1]);
        std::size_t end = anchor + 2;
        bool straight;
        for (;;) {
            straight = run.CoversSegmentTo(points[end]) ||
                       RunIsStraight(points, anchor, end, tolerance, integerTests);
            if (!straight || end + 1 == count)
                break;
            run.Add(points[end]);
            ++end;
        }
        anchor = straight ? end : end - 1;
        kept.push_back(anchor);
    }
    if (kept.back() != count - 1)
        kept.push_back(count - 1);
    return kept;
}

} // namespace QMaskKernels
