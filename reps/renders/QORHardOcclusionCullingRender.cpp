/*
 * Walks the scene against a finished depth picture and lists the paths of the reps that it does
 * not find covered. For each candidate, IsToSmall measures a bounding box, projects it to a
 * rectangle of pixels with one nearest depth, and compares this with the picture. When no such
 * rectangle can be made, the rep counts as visible.
 */
#include "reps/renders/QORHardOcclusionCullingRender.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "qor/reps/QOR3DBoundingBoxHardOcclusionRender.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QORRepPath.h"

namespace {

constexpr int kCorners = 8;
/// What the depth picture is good to; without it a face would hide the box that it bounds.
constexpr double kDepthTolerance = 1e-5;
// Pixels from this depth on count as background, where nothing was drawn.
constexpr double kEmptyDepth = 0.9999999;

/// The whole pixel of a coordinate; for one far outside the picture, the first pixel outside it.
int PixelOf(float coordinate, int size) {
    return static_cast<int>(std::clamp(coordinate, -1.f, static_cast<float>(size)));
}

}  // namespace

QORHardOcclusionCullingRender::QORHardOcclusionCullingRender(const QORSupport& support, list<QORRepPath>& visible,
                                                             std::span<const float> depths)
    : QORCullingRender(support), m_visible(visible), m_depths(depths) {
    // The list holds one reference to each path, which is given back before the list is emptied
    // for the new result.
    for (const QORRepPath* path : visible) {
        if (path)
            path->Release();
    }
    visible.Clear();
}

int QORHardOcclusionCullingRender::IsToSmall(const QOR3DBoundingSphere& sphere) {
    QORRep& rep = *GetLevels().back().rep;
    // Bags, light sources and whatever is not solid are passed without a test and without an entry
    // in the list.
    if (!GetCurrentAttribute().IsSolid() || QORKindCast<QOR3DBagRep>(&rep) || QORKindCast<QOR3DLightSourceRep>(&rep))
        return 0;
    // Returning 1 rejects the rep. An infinite sphere skips the test, and its rep is listed.
    if (!sphere.IsInfinite() && TestBoundingBox(rep, sphere))
        return 1;
    AddCurrentPath();
    return 0;
}

void QORHardOcclusionCullingRender::AddCurrentPath() {
    auto* const path = new QORRepPath;
    for (const Level& level : GetLevels())
        path->AddRep(level.rep);
    m_visible.Append(path);
}

bool QORHardOcclusionCullingRender::TestBoundingBox(QORRep& rep, const QOR3DBoundingSphere& sphere) {
    const std::optional<Footprint> footprint = Project(Measure(rep));
    return footprint && IsCovered(*footprint, QORCullingRender::IsToSmall(sphere));
}

QOR3DBoundingBox QORHardOcclusionCullingRender::Measure(QORRep& rep) const {
    QOR3DBoundingBoxHardOcclusionRender render(m_measuringSupport);
    // Drawn on its own, the rep does not inherit that it is hidden.
    render.SetShowSpace(IsShowSpace() || (GetLook().IsHidden() && !rep.IsHidden()));
    rep.Draw(render, 1);
    return render.GetBoundingBox();
}

std::optional<QORHardOcclusionCullingRender::Footprint> QORHardOcclusionCullingRender::Project(
    const QOR3DBoundingBox& box) const {
    if (box.IsEmpty() || box.min == box.max)
        return std::nullopt;

    const QORProjection& projection = GetProjection();
    QOR3DBoundingBox pixels;
    double nearest = std::numeric_limits<double>::infinity();
    for (int corner = 0; corner < kCorners; ++corner) {
        const auto [x, y, depth] = projection.ToPixel(GetWorldMatrix() * box.GetCorner(corner));
        const QORMathPointf pixel(float(x), float(y), 0);
        // The negated comparison also catches a depth that is not a number. One such corner is
        // enough to give up the projection.
        if (!(depth >= 0) || !pixel.IsFinite())
            return std::nullopt;
        pixels += pixel;
        nearest = std::min(nearest, depth);
    }

    const int width = GetSupport().GetWidth(), height = GetSupport().GetHeight();
    // The clamp keeps the conversion to int in range and still shows on which side a box lies
    // outside: in a width of 640, 1e9 becomes 640 and -1e9 becomes -1.
    const int left = PixelOf(pixels.min.x, width), right = PixelOf(pixels.max.x, width);
    const int top = PixelOf(pixels.min.y, height), bottom = PixelOf(pixels.max.y, height);
    if (right < 0 || left >= width || bottom < 0 || top >= height || projection.farPlane <= projection.nearPlane)
        return std::nullopt;
    // The depth is scaled to the range of the picture: between planes at 1 and 101, a nearest
    // depth of 26 becomes 0.25.
    return Footprint{std::max(left, 0), std::min(right, width - 1), std::max(top, 0), std::min(bottom, height - 1),
                     (nearest - projection.nearPlane) / (projection.farPlane - projection.nearPlane)};
}

bool QORHardOcclusionCullingRender::IsCovered(const Footprint& footprint, bool small) const {
    const std::size_t width = GetSupport().GetWidth(), height = GetSupport().GetHeight();
    bool behindSomething = false, overBackground = false;
    for (int y = footprint.top; y <= footprint.bottom; ++y) {
        // The picture starts with its bottom row: at a height of 480, y = 0 reads row 479.
        const auto row = m_depths.subspan((height - 1 - y) * width, width);
        for (int x = footprint.left; x <= footprint.right; ++x) {
            // A pixel can show something in front of the box, background, or a surface at the box
            // or behind it. The last kind means visible at once, unless the rep is small.
            if (row[x] + kDepthTolerance <= footprint.depth)
                behindSomething = true;
            else if (row[x] >= kEmptyDepth)
                overBackground = true;
            else if (!small)
                return false;
        }
    }
    // Background beside an occluder does not save the rep, since it left no trace there. A box
    // over nothing but background stays visible.
    return behindSomething || !overBackground;
}
