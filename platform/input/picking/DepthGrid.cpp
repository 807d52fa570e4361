/*
 * Rasterizes clipped shapes into a grid of cells over the pick window and keeps the nearest depth
 * and its owner in each. Draw splits a shape into segments or triangles, ToGrid brings their
 * corners into cell coordinates, and Plot decides each cell. Afterwards GetSeenOwners tells who is
 * still in front somewhere.
 */
#include "platform/input/picking/DepthGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qor {
namespace {

constexpr int kNobody = -1;
constexpr double kLargestSide = 8192;

int CellsIn(double pixels) {
    // A part of a pixel gets a full cell, so 2.3 gives 3, and an empty extent still gives 1.
    return int(std::clamp(std::ceil(pixels), 1.0, kLargestSide));
}

}  // namespace

DepthGrid::DepthGrid(const PickVolume& volume)
    : m_volume(volume),
      m_width(CellsIn(volume.GetWindow().right - volume.GetWindow().left)),
      m_height(CellsIn(volume.GetWindow().top - volume.GetWindow().bottom)),
      m_pixels(std::size_t(m_width) * m_height, {std::numeric_limits<float>::infinity(), kNobody}) {}

void DepthGrid::Draw(const PickShape& shape, double lift, int owner) {
    const auto corner = [&](std::size_t index) { return ToGrid(shape[index].pick, lift); };
    // A single point becomes a segment from itself to itself. The shape needs at least one point.
    if (shape.size() <= 2)
        return DrawSegment(corner(0), corner(shape.size() - 1), owner);
    // The fan from corner 0 suits convex shapes; five corners give the triangles 0-1-2, 0-2-3 and
    // 0-3-4.
    for (std::size_t i = 2; i < shape.size(); ++i)
        DrawTriangle(corner(0), corner(i - 1), corner(i), owner);
}

std::vector<bool> DepthGrid::GetSeenOwners(std::size_t ownerCount) const {
    std::vector<bool> seen(ownerCount);
    for (const Pixel& pixel : m_pixels)
        if (pixel.owner != kNobody)
            seen[pixel.owner] = true;
    return seen;
}

/// Its z grows with the depth and is linear across the grid.
QORMathPoint DepthGrid::ToGrid(const QORMathPoint& p, double lift) const {
    const PickWindow& window = m_volume.GetWindow();
    const QORMathPoint2D pixel = m_volume.ToPixel(p);
    const double depth = p.z - lift * m_volume.UnitsPerPixel(p.z);
    // In perspective the reciprocal of the depth is what varies linearly on the screen. The minus
    // sign keeps the order: depths 2 and 4 become -0.5 and -0.25.
    return {(pixel.x - window.left) / (window.right - window.left) * m_width,
            (pixel.y - window.bottom) / (window.top - window.bottom) * m_height,
            m_volume.IsPerspective() ? -1 / depth : depth};
}

void DepthGrid::DrawSegment(const QORMathPoint& from, const QORMathPoint& to, int owner) {
    if (!from.IsFinite() || !to.IsFinite())
        return;
    // There is at least one step, so the division below is defined even for a point.
    const int steps = CellsIn(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)));
    for (int step = 0; step <= steps; ++step) {
        const QORMathPoint p = from + (to - from) * (double(step) / steps);
        // A point on the right or top edge would fall just outside the grid; clamping puts it in
        // the last cell.
        Plot(int(std::clamp(p.x, 0.0, m_width - 1.0)), int(std::clamp(p.y, 0.0, m_height - 1.0)), p.z, owner);
    }
}

void DepthGrid::DrawTriangle(const QORMathPoint& a, const QORMathPoint& b, const QORMathPoint& c, int owner) {
    const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Also rejects areas that are infinite or not a number.
    if (!std::isnormal(area))
        return;
    const auto cell = [](double at, int count) { return int(std::clamp(at, 0.0, count - 1.0)); };
    const auto [left, right] = std::minmax({a.x, b.x, c.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y});
    for (int row = cell(bottom, m_height); row <= cell(top, m_height); ++row) {
        for (int column = cell(left, m_width); column <= cell(right, m_width); ++column) {
            const double x = column + 0.5 - a.x, y = row + 0.5 - a.y;
            // Dividing by the signed area makes the shares independent of the winding. With a (0,
            // 0), b (4, 0) and c (0, 4), the centre of cell (1, 1) gets 0.375 for both b and c and
            // is drawn; cell (2, 2) gets 0.625 twice, which exceeds 1.
            const double shareOfB = (x * (c.y - a.y) - y * (c.x - a.x)) / area;
            const double shareOfC = (y * (b.x - a.x) - x * (b.y - a.y)) / area;
            // Without this tolerance, rounding could leave a cell centre on a shared edge to
            // neither triangle.
            constexpr double kSeam = 1e-9;
            if (shareOfB >= -kSeam && shareOfC >= -kSeam && shareOfB + shareOfC <= 1 + kSeam)
                Plot(column, row, a.z + shareOfB * (b.z - a.z) + shareOfC * (c.z - a.z), owner);
        }
    }
}

void DepthGrid::Plot(int column, int row, double distance, int owner) {
    Pixel& pixel = m_pixels[std::size_t(row) * m_width + column];
    // Both sides are compared as float, so that equal depths really tie, and the later drawing
    // wins.
    if (float(distance) <= pixel.distance)
        pixel = {float(distance), owner};
}

}  // namespace qor
