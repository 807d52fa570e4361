#pragma once

#include <vector>

#include "platform/input/picking/PickVolume.h"

namespace qor {

/// A depth buffer over a pick window that remembers who is in front at each pixel.
class DepthGrid {
public:
    /// `volume` must outlive the grid.
    explicit DepthGrid(const PickVolume& volume);

    /// `shape` has been clipped. It is drawn `lift` pixels nearer than it is, and wins a tie.
    void Draw(const PickShape& shape, double lift, int owner);

    /// By owner, whether it has a pixel.
    std::vector<bool> GetSeenOwners(std::size_t ownerCount) const;

private:
    struct Pixel {
        float distance;
        int owner;
    };

    QORMathPoint ToGrid(const QORMathPoint& p, double lift) const;
    void DrawSegment(const QORMathPoint& from, const QORMathPoint& to, int owner);
    void DrawTriangle(const QORMathPoint& a, const QORMathPoint& b, const QORMathPoint& c, int owner);
    void Plot(int column, int row, double distance, int owner);

    const PickVolume& m_volume;
    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};

}  // namespace qor
