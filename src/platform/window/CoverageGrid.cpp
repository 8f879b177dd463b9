#include "platform/window/CoverageGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/BoxCorners.h"

namespace platform::window {

namespace {

// About 16 pixels a cell at 1280 across: fine enough to catch a doorway, coarse enough that a
// frame's boxes cost a fraction of a millisecond.
constexpr int kColumns = 80;
// A box must be this much farther than the cover to count as behind it (a relative margin in
// 1/w), so a picture hung on a wall or a rug on a floor is never taken for hidden by it.
constexpr float kMargin = 1e-4f;

// Whether face `f` of the box (in `kBoxFaces`' order) turns towards `eye`: the faces turned away
// are never drawn, so an eye inside the box sees none of it.
bool Faces(int f, const Vec3& lo, const Vec3& hi, const Vec3& eye) {
    int axis = f / 2;
    return f % 2 == 0 ? eye[axis] < lo[axis] : eye[axis] > hi[axis];
}

// Keeps the part of the polygon `in` where `side` is not negative, cutting its edges where they
// cross with `mix(a, b, t)`.
template <class Point, class Side, class Mix>
void ClipBy(const std::vector<Point>& in, std::vector<Point>& out, Side side, Mix mix) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const Point& a = in[i];
        const Point& b = in[(i + 1) % in.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) out.push_back(mix(a, b, sa / (sa - sb)));
    }
}

Vec4 Mix(const Vec4& a, const Vec4& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

bool CoverageGrid::PlaneOf(const ScreenPoint* polygon, size_t n, Plane& plane) {
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const ScreenPoint& a = polygon[i];
        const ScreenPoint& b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1e-6f) return false;
    plane.turn = area > 0 ? 1.0f : -1.0f;
    // Through the polygon's widest triangle.
    const ScreenPoint& p0 = polygon[0];
    float best = 0;
    for (size_t i = 1; i + 1 < n; ++i) {
        const ScreenPoint& p1 = polygon[i];
        const ScreenPoint& p2 = polygon[i + 1];
        float ux = p1.x - p0.x, uy = p1.y - p0.y, un = p1.nearness - p0.nearness;
        float vx = p2.x - p0.x, vy = p2.y - p0.y, vn = p2.nearness - p0.nearness;
        float det = ux * vy - uy * vx;
        if (std::fabs(det) <= std::fabs(best)) continue;
        best = det;
        plane.a = (un * vy - vn * uy) / det;
        plane.b = (ux * vn - vx * un) / det;
    }
    if (best == 0) return false;
    plane.c = p0.nearness - plane.a * p0.x - plane.b * p0.y;
    return true;
}

// Whether the rectangle lies wholly outside one of the polygon's edges, and so outside it.
bool CoverageGrid::Outside(const ScreenPoint* polygon, size_t n, float turn, float x0, float y0,
                           float x1, float y1) {
    for (size_t i = 0; i < n; ++i) {
        const ScreenPoint& e0 = polygon[i];
        const ScreenPoint& e1 = polygon[(i + 1) % n];
        float ex = e1.x - e0.x, ey = e1.y - e0.y;
        auto side = [&](float x, float y) { return turn * (ex * (y - e0.y) - ey * (x - e0.x)); };
        if (side(x0, y0) < 0 && side(x1, y0) < 0 && side(x0, y1) < 0 && side(x1, y1) < 0)
            return true;
    }
    return false;
}

void CoverageGrid::Reset(int width, int height) {
    columns_ = kColumns;
    rows_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(kColumns) *
                                                     static_cast<float>(std::max(height, 1)) /
                                                     static_cast<float>(std::max(width, 1)))));
    cells_.assign(static_cast<size_t>(columns_ * rows_), Cell{});
}

void CoverageGrid::AddSolidBox(const Mat4& toClip, const Vec3& lo, const Vec3& hi, const Vec3& eye,
                               const Vec4& window) {
    Vec4 corners[8];
    for (int i = 0; i < 8; ++i) corners[i] = toClip * Vec4(BoxCorner(lo, hi, i), 1);
    for (int f = 0; f < 6; ++f) {
        if (!Faces(f, lo, hi, eye)) continue;
        const int(&face)[4] = kBoxFaces[f];
        const Vec4 quad[4] = {corners[face[0]], corners[face[1]], corners[face[2]],
                              corners[face[3]]};
        AddFace(quad, window);
    }
}

void CoverageGrid::AddFace(const Vec4 (&corners)[4], const Vec4& window) {
    // Only what lies between the near and the far plane is drawn, so only that covers.
    clipping_.assign(std::begin(corners), std::end(corners));
    ClipBy(
        clipping_, clipped_, [](const Vec4& p) { return p.z + p.w; }, Mix);
    ClipBy(
        clipped_, clipping_, [](const Vec4& p) { return p.w - p.z; }, Mix);
    if (clipping_.size() < 3) return;
    polygon_.clear();
    for (const Vec4& p : clipping_) {
        if (p.w <= 1e-6f) return;
        polygon_.push_back({p.x / p.w, p.y / p.w, 1 / p.w});
    }
    AddPolygon(polygon_, window);
}

void CoverageGrid::AddPolygon(const std::vector<ScreenPoint>& polygon, const Vec4& window) {
    size_t n = polygon.size();
    Plane plane;
    // Seen edge on, a face covers nothing.
    if (!PlaneOf(polygon.data(), n, plane)) return;
    const float a = plane.a, b = plane.b, c = plane.c, turn = plane.turn;

    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const ScreenPoint& p : polygon) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    x0 = std::max(x0, window.x), y0 = std::max(y0, window.y);
    x1 = std::min(x1, window.z), y1 = std::min(y1, window.w);
    // The cells wholly inside the polygon's box and the window.
    int c0 = std::max(0, static_cast<int>(std::ceil((x0 + 1) * 0.5f * columns_)));
    int c1 = std::min(columns_, static_cast<int>(std::floor((x1 + 1) * 0.5f * columns_)));
    int r0 = std::max(0, static_cast<int>(std::ceil((y0 + 1) * 0.5f * rows_)));
    int r1 = std::min(rows_, static_cast<int>(std::floor((y1 + 1) * 0.5f * rows_)));
    if (c1 <= c0 || r1 <= r0) return;

    // Along each line of cell corners, the corners inside the face run from one column to
    // another: each edge bounds the run from one side. A convex face holding all four corners of
    // a cell holds the cell.
    runs_.resize(static_cast<size_t>(r1 - r0 + 1));
    for (int r = r0; r <= r1; ++r) {
        float y = CellY(r);
        float from = static_cast<float>(c0), to = static_cast<float>(c1);
        for (size_t i = 0; i < n && from <= to; ++i) {
            const ScreenPoint& e0 = polygon[i];
            const ScreenPoint& e1 = polygon[(i + 1) % n];
            // Inside where k x + m >= 0, x in columns.
            float ex = e1.x - e0.x, ey = e1.y - e0.y;
            float k = -turn * ey * 2 / static_cast<float>(columns_);
            float m = turn * (ex * (y - e0.y) - ey * (-1 - e0.x));
            if (std::fabs(k) < 1e-12f) {
                if (m < 0) to = from - 1;
            } else if (k > 0) {
                from = std::max(from, std::ceil(-m / k));
            } else {
                to = std::min(to, std::floor(-m / k));
            }
        }
        runs_[static_cast<size_t>(r - r0)] = {static_cast<int>(from), static_cast<int>(to)};
    }
    for (int r = r0; r < r1; ++r) {
        const Run& below = runs_[static_cast<size_t>(r - r0)];
        const Run& above = runs_[static_cast<size_t>(r - r0 + 1)];
        int first = std::max(below.from, above.from), last = std::min(below.to, above.to);
        float y = b > 0 ? CellY(r) : CellY(r + 1);
        for (int col = first; col < last; ++col) {
            // The farthest the face is within the cell: at the corner the plane falls towards.
            float x = a > 0 ? CellX(col) : CellX(col + 1);
            float farthest = a * x + b * y + c;
            Cell& cell = cells_[static_cast<size_t>(r * columns_ + col)];
            if (farthest > cell.farthest) cell = {plane, farthest};
        }
    }
}

bool CoverageGrid::Hides(const Mat4& toClip, const Vec3& lo, const Vec3& hi,
                         const Vec3& eye) const {
    if (columns_ == 0) return false;
    ScreenPoint corners[8];
    for (int i = 0; i < 8; ++i) {
        Vec4 p = toClip * Vec4(BoxCorner(lo, hi, i), 1);
        // Reaching past the near plane, the box shows through its cut face, which is none of
        // its own: take it as seen.
        if (p.z < -p.w || p.w <= 1e-6f) return false;
        corners[i] = {p.x / p.w, p.y / p.w, 1 / p.w};
    }
    // Whatever the box holds is seen through the faces it turns to the eye, and behind them.
    bool anyFace = false;
    for (int f = 0; f < 6; ++f) {
        if (!Faces(f, lo, hi, eye)) continue;
        anyFace = true;
        ScreenPoint face[4];
        for (int k = 0; k < 4; ++k) face[k] = corners[kBoxFaces[f][k]];
        if (!FaceHidden(face)) return false;
    }
    return anyFace;
}

// Whether the part of `face` within the rectangle lies behind `cover` by more than `margin`: the
// part is the face cut down to the rectangle, and the least of the difference is at one of its
// corners.
bool CoverageGrid::BehindWithin(const ScreenPoint (&face)[4], const Plane& cover, float margin,
                                float x0, float y0, float x1, float y1) const {
    cut_.assign(std::begin(face), std::end(face));
    auto mix = [](const ScreenPoint& a, const ScreenPoint& b, float t) {
        return ScreenPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                           a.nearness + (b.nearness - a.nearness) * t};
    };
    auto cutBy = [&](auto inside) {
        ClipBy(cut_, cutting_, inside, mix);
        cut_.swap(cutting_);
    };
    cutBy([x0](const ScreenPoint& p) { return p.x - x0; });
    cutBy([x1](const ScreenPoint& p) { return x1 - p.x; });
    cutBy([y0](const ScreenPoint& p) { return p.y - y0; });
    cutBy([y1](const ScreenPoint& p) { return y1 - p.y; });
    for (const ScreenPoint& p : cut_) {
        if (cover.a * p.x + cover.b * p.y + cover.c - p.nearness <= margin) return false;
    }
    return true;
}

bool CoverageGrid::FaceHidden(const ScreenPoint (&face)[4]) const {
    Plane plane;
    if (!PlaneOf(face, 4, plane)) return true;  // edge on: shows nothing of its own
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f, nearest = 0;
    for (const ScreenPoint& p : face) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        nearest = std::max(nearest, p.nearness);
    }
    // Every cell the face's box reaches into on the screen.
    int c0 = std::max(0, static_cast<int>(std::floor((x0 + 1) * 0.5f * columns_)));
    int c1 = std::min(columns_ - 1, static_cast<int>(std::floor((x1 + 1) * 0.5f * columns_)));
    int r0 = std::max(0, static_cast<int>(std::floor((y0 + 1) * 0.5f * rows_)));
    int r1 = std::min(rows_ - 1, static_cast<int>(std::floor((y1 + 1) * 0.5f * rows_)));
    for (int r = r0; r <= r1; ++r) {
        for (int col = c0; col <= c1; ++col) {
            float cx0 = CellX(col), cx1 = CellX(col + 1), cy0 = CellY(r), cy1 = CellY(r + 1);
            if (Outside(face, 4, plane.turn, cx0, cy0, cx1, cy1)) continue;
            const Cell& cell = cells_[static_cast<size_t>(r * columns_ + col)];
            if (cell.farthest <= 0) return false;
            float margin = nearest * kMargin;
            // Nearer than all of the face, or nearer than the face's plane all over the cell (the
            // least of their difference is at a corner: both are flat there, so it is too).
            if (cell.farthest > nearest + margin) continue;
            float da = cell.plane.a - plane.a, db = cell.plane.b - plane.b;
            float x = da > 0 ? cx0 : cx1, y = db > 0 ? cy0 : cy1;
            if (da * x + db * y + (cell.plane.c - plane.c) > margin) continue;
            // At the face's edge the cell holds only part of it: what counts is that part.
            if (!BehindWithin(face, cell.plane, margin, cx0, cy0, cx1, cy1)) return false;
        }
    }
    return true;
}

}  // namespace platform::window
