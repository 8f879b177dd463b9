#pragma once

#include <vector>

#include "platform/Math.h"

namespace platform::window {

// A coarse picture of the screen that remembers, cell by cell, how near a solid box already
// drawn covers the whole cell. A software rasteriser spends its frame on every pixel of every
// triangle it is given, hidden or not; a flight of stairs behind the wall beside it costs as
// much as the wall. What this grid shows to lie wholly behind such walls is not drawn at all.
//
// It errs only one way: a cell counts as covered only where a box's face covers all of it, and
// a box counts as hidden only where it is farther than that cover in every cell it can reach,
// so nothing that would have shown a pixel is left out.
class CoverageGrid {
  public:
    // Starts a frame of `width` by `height` pixels with nothing covered.
    void Reset(int width, int height);
    // The box from `lo` to `hi`, placed on the screen by `toClip`, is drawn solid, within the
    // screen rectangle `window` (normalised device coordinates: x0, y0, x1, y1). `eye` is where
    // the eye is in the box's own space: only the faces turned towards it are drawn.
    void AddSolidBox(const Mat4& toClip, const Vec3& lo, const Vec3& hi, const Vec3& eye,
                     const Vec4& window);
    // Whether all that the box from `lo` to `hi` under `toClip` holds lies behind what covers
    // the cells it shows in. `eye` is where the eye is in the box's own space.
    bool Hides(const Mat4& toClip, const Vec3& lo, const Vec3& hi, const Vec3& eye) const;

  private:
    struct ScreenPoint {
        float x, y;      // normalised device coordinates
        float nearness;  // 1/w: the larger, the nearer; affine across a flat face on the screen
    };
    // A flat polygon's nearness over the screen, nearness = a x + b y + c; `turn` is the sign
    // of its winding on the screen.
    struct Plane {
        float a = 0, b = 0, c = 0, turn = 1;
    };
    static bool PlaneOf(const ScreenPoint* polygon, size_t n, Plane& plane);
    static bool Outside(const ScreenPoint* polygon, size_t n, float turn, float x0, float y0,
                        float x1, float y1);
    bool FaceHidden(const ScreenPoint (&face)[4]) const;
    bool BehindWithin(const ScreenPoint (&face)[4], const Plane& cover, float margin, float x0,
                      float y0, float x1, float y1) const;
    void AddFace(const Vec4 (&corners)[4], const Vec4& window);
    void AddPolygon(const std::vector<ScreenPoint>& polygon, const Vec4& window);
    float CellX(int column) const { return -1 + 2 * static_cast<float>(column) / columns_; }
    float CellY(int row) const { return -1 + 2 * static_cast<float>(row) / rows_; }

    // The face that covers a cell wholly and is farthest from the eye the least.
    struct Cell {
        Plane plane;
        float farthest = 0;
    };
    int columns_ = 0, rows_ = 0;
    std::vector<Cell> cells_;
    // Reused from face to face.
    std::vector<Vec4> clipped_, clipping_;
    std::vector<ScreenPoint> polygon_;
    mutable std::vector<ScreenPoint> cut_, cutting_;
    struct Run {
        int from, to;  // columns of cell corners, both in; empty when from > to
    };
    std::vector<Run> runs_;
};

}  // namespace platform::window
