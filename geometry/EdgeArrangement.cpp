#include "geometry/EdgeArrangement.h"

#include <algorithm>
#include <queue>
#include <set>
#include <utility>

namespace {

// Neighbours differ and no corner sends the path straight back along the edge it came by.
bool CornersTurnCleanly(const std::vector<TIntPoint> &corners)
{
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TIntPoint &before = corners[(i + n - 1) % n], &at = corners[i];
        const TIntPoint &after = corners[(i + 1) % n];
        if (at == after)
            return false;
        const __int128 along =
            static_cast<__int128>(before.X - at.X) * (after.X - at.X) +
            static_cast<__int128>(before.Y - at.Y) * (after.Y - at.Y);
        if (Cross(before, at, after) == 0 && along > 0)
            return false;
    }
    return true;
}

std::vector<TSweepSegment> SegmentsOf(const std::vector<TIntPoint> &corners)
{
    std::vector<TSweepSegment> segments;
    segments.reserve(corners.size());
    for (std::size_t i = 0, n = corners.size(); i < n; ++i) {
        const TIntPoint &a = corners[i], &b = corners[(i + 1) % n];
        if (a == b)
            continue;
        segments.push_back(Before(a, b) ? TSweepSegment{a, b, 1} : TSweepSegment{b, a, -1});
    }
    return segments;
}

// Stands for the current event point in look-ups of the status.
struct TAtEvent {};

// The sweep runs over the points in the order of Before. Its status holds the segments that
// reach across the current event point's vertical line, in the order in which they pass it just
// after the event point, lowest y first: segments through the event point by their slope,
// vertical ones last. Every crossing of two segments that become neighbours there is queued
// as an event of its own, so that the order holds from one event to the next.
class TEdgeSweep {
public:
    TEdgeSweep(const std::vector<TIntPoint> &corners, std::size_t crossingLimit)
        : Corners(corners), Segments(SegmentsOf(corners)), Geometry(corners, Segments),
          CrossingLimit(crossingLimit), CrossingQueue(TLaterPoint{&Geometry}),
          Status(TStatusOrder{this}), Place(Segments.size()), LastPoint(Segments.size()),
          ThroughStamp(Segments.size(), 0)
    {
        CornerOrder.resize(corners.size());
        for (std::uint32_t i = 0; i < CornerOrder.size(); ++i)
            CornerOrder[i] = i;
        std::stable_sort(CornerOrder.begin(), CornerOrder.end(),
                         [&](std::uint32_t a, std::uint32_t b) {
                             return Before(corners[a], corners[b]);
                         });
        StartOrder.resize(Segments.size());
        for (std::uint32_t s = 0; s < StartOrder.size(); ++s)
            StartOrder[s] = s;
        std::sort(StartOrder.begin(), StartOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
            return Before(Segments[a].A, Segments[b].A);
        });
        Result.Simple = corners.size() >= 3 && CornersTurnCleanly(corners);
    }

    TEdgeArrangement Run()
    {
        while (NextEvent()) {
            HandleEvent();
            if (CrossingCount > CrossingLimit) {
                Result.TooManyCrossings = true;
                Result.Simple = false;
                break;
            }
        }
        Result.Segments = std::move(Segments);
        Result.Crossings = CrossingCount;
        return std::move(Result);
    }

private:
    struct TLaterPoint {
        const TExactGeometry *Geometry;
        bool operator()(const TArrangementPoint &p, const TArrangementPoint &q) const
        {
            return Geometry->Compare(p, q) > 0;
        }
    };

    // Only segments through the event point are ever put into the status, so that every
    // comparison has one of them on at least one side.
    struct TStatusOrder {
        using is_transparent = void;
        const TEdgeSweep *Sweep;
        bool operator()(std::uint32_t s, std::uint32_t t) const { return Sweep->Precedes(s, t); }
        bool operator()(std::uint32_t s, TAtEvent) const
        {
            return Sweep->Geometry.Side(s, Sweep->Event) > 0;
        }
        bool operator()(TAtEvent, std::uint32_t s) const
        {
            return Sweep->Geometry.Side(s, Sweep->Event) < 0;
        }
    };

    bool PassesEvent(std::uint32_t s) const { return ThroughStamp[s] == Stamp; }

    bool Precedes(std::uint32_t s, std::uint32_t t) const
    {
        const bool sThrough = PassesEvent(s), tThrough = PassesEvent(t);
        if (sThrough && tThrough) {
            const TSweepSegment &a = Segments[s], &b = Segments[t];
            const __int128 turn =
                CrossOfDirections(a.B.X - a.A.X, a.B.Y - a.A.Y, b.B.X - b.A.X, b.B.Y - b.A.Y);
            return turn != 0 ? turn > 0 : s < t;
        }
        if (sThrough)
            return Geometry.Side(t, Event) < 0;
        if (tThrough)
            return Geometry.Side(s, Event) > 0;
        return s < t;
    }

    // The next event point, the crossings queued for it taken off the queue and the corners
    // there passed; false when the sweep is through.
    bool NextEvent()
    {
        const bool cornerLeft = NextCorner < CornerOrder.size();
        if (!cornerLeft && CrossingQueue.empty())
            return false;
        if (cornerLeft) {
            Event = Geometry.CornerPoint(CornerOrder[NextCorner]);
            if (!CrossingQueue.empty() && Geometry.Compare(CrossingQueue.top(), Event) < 0)
                Event = CrossingQueue.top();
        } else {
            Event = CrossingQueue.top();
        }
        CrossedHere = false;
        while (!CrossingQueue.empty() && Geometry.Compare(CrossingQueue.top(), Event) == 0) {
            CrossingQueue.pop();
            CrossedHere = true;
        }
        CornersHere = 0;
        if (!Event.IsCrossing())
            for (; NextCorner < CornerOrder.size() &&
                   Corners[CornerOrder[NextCorner]] == Geometry.GridPoint(Event);
                 ++NextCorner)
                ++CornersHere;
        return true;
    }

    void HandleEvent()
    {
        ++Stamp;
        const std::uint32_t point = static_cast<std::uint32_t>(Result.Points.size());
        Result.Points.push_back(Event);
        const auto [first, last] = SegmentsThroughEvent();
        Pieces.clear();
        Continuing.clear();
        std::size_t ending = 0;
        for (auto it = first; it != last; ++it) {
            Pieces.emplace_back(LastPoint[*it], *it);
            if (!Event.IsCrossing() && Segments[*it].B == Geometry.GridPoint(Event))
                ++ending;
            else
                Continuing.push_back(*it);
        }
        RecordWalls(point);
        const auto below = first == Status.begin() ? Status.end() : std::prev(first);
        Spare.clear();
        for (auto it = first; it != last;)
            Spare.push_back(Status.extract(it++));
        const auto above = last;
        const std::size_t passing = Continuing.size();
        // Where k edges cross at one point, the sweep's work there is that of k - 1 crossings.
        if (passing > 1)
            CrossingCount += passing - 1;
        if (!Event.IsCrossing())
            for (; NextStart < StartOrder.size() &&
                   Segments[StartOrder[NextStart]].A == Geometry.GridPoint(Event);
                 ++NextStart)
                Continuing.push_back(StartOrder[NextStart]);
        const std::size_t starting = Continuing.size() - passing;
        if (Event.IsCrossing() || CrossedHere || passing != 0 || CornersHere != 1 ||
            ending + starting != 2)
            Result.Simple = false;
        for (const std::uint32_t s : Continuing) {
            LastPoint[s] = point;
            ThroughStamp[s] = Stamp;
        }
        std::sort(Continuing.begin(), Continuing.end(),
                  [this](std::uint32_t s, std::uint32_t t) { return Precedes(s, t); });
        for (const std::uint32_t s : Continuing)
            Place[s] = Insert(above, s);
        if (Continuing.empty()) {
            if (below != Status.end() && above != Status.end())
                QueueCrossing(*below, *above);
            return;
        }
        if (below != Status.end())
            QueueCrossing(*below, Continuing.front());
        if (above != Status.end())
            QueueCrossing(Continuing.back(), *above);
    }

    using TStatus = std::set<std::uint32_t, TStatusOrder>;

    // The segments through the event point, a stretch of the status. A crossing's own segments
    // lead there directly; else the status is searched.
    std::pair<TStatus::iterator, TStatus::iterator> SegmentsThroughEvent()
    {
        if (!Event.IsCrossing())
            return Status.equal_range(TAtEvent{});
        auto first = Place[Event.First], last = std::next(first);
        while (first != Status.begin() && Geometry.Side(*std::prev(first), Event) == 0)
            --first;
        while (last != Status.end() && Geometry.Side(*last, Event) == 0)
            ++last;
        return {first, last};
    }

    // Puts the segment into the status just before the hint, in a node taken out of it at this
    // event where one is left.
    TStatus::iterator Insert(TStatus::iterator hint, std::uint32_t segment)
    {
        if (Spare.empty())
            return Status.insert(hint, segment);
        TStatus::node_type node = std::move(Spare.back());
        Spare.pop_back();
        node.value() = segment;
        return Status.insert(hint, std::move(node));
    }

    // The pieces ending at the point: those between the same two points lie on one line and
    // wall nothing off where the edges running there cancel out.
    void RecordWalls(std::uint32_t point)
    {
        std::sort(Pieces.begin(), Pieces.end());
        for (std::size_t k = 0; k < Pieces.size();) {
            const std::uint32_t from = Pieces[k].first, segment = Pieces[k].second;
            int winding = 0;
            for (; k < Pieces.size() && Pieces[k].first == from; ++k)
                winding += Segments[Pieces[k].second].Direction;
            if (winding != 0)
                Result.Walls.push_back({from, point, segment});
        }
    }

    void QueueCrossing(std::uint32_t s, std::uint32_t t)
    {
        if (!Geometry.InsidesCross(s, t))
            return;
        const TArrangementPoint crossing = Geometry.Crossing(s, t);
        if (Geometry.Compare(crossing, Event) > 0)
            CrossingQueue.push(crossing);
    }

    const std::vector<TIntPoint> &Corners;
    std::vector<TSweepSegment> Segments;
    TExactGeometry Geometry;
    std::size_t CrossingLimit;
    std::size_t CrossingCount = 0;
    std::vector<std::uint32_t> CornerOrder;
    std::vector<std::uint32_t> StartOrder;
    std::size_t NextCorner = 0;
    std::size_t NextStart = 0;
    std::priority_queue<TArrangementPoint, std::vector<TArrangementPoint>, TLaterPoint>
        CrossingQueue;
    TStatus Status;
    std::vector<TStatus::iterator> Place;
    std::vector<TStatus::node_type> Spare;
    // For each segment the last point the sweep met on it, and the event it last passed.
    std::vector<std::uint32_t> LastPoint;
    std::vector<std::uint32_t> ThroughStamp;
    std::uint32_t Stamp = 0;
    TArrangementPoint Event{};
    bool CrossedHere = false;
    std::size_t CornersHere = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Pieces;
    std::vector<std::uint32_t> Continuing;
    TEdgeArrangement Result;
};

} // namespace

TEdgeArrangement ArrangeEdges(const std::vector<TIntPoint> &corners, std::size_t crossingLimit)
{
    return TEdgeSweep(corners, crossingLimit).Run();
}
