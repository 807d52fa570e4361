/*
 * Draws what surrounds the model: a background over the whole support, a centred frame divided
 * into cells, and a grid on a plane in the scene. The first two are laid out in pixels and go
 * straight into a Sketch. The grid is built from scene points and goes to Render as a guide. Frame
 * and grid take their colour from the background, so that they stand out on dark and light ones
 * alike.
 */
#include "platform/gl/drawing/Scenery.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/gl/drawing/Render.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORVisInfiniteEnvironment.h"

namespace qor::gl {
namespace {

/// The background colour, moved by `share` of the way to the grey `level`.
QORRgba BackgroundTowards(const QORDisplayState& state, float level, float share) {
    // With a background of 0.2, a level of 1 and a share of 0.5, a channel becomes 0.6.
    auto mix = [&](int i) { return std::lerp(state.background[i], level, share); };
    return QORRgba::FromFloats(mix(0), mix(1), mix(2));
}

/// Stands out from the background by `share`.
QORRgba GuideColour(const QORDisplayState& state, float share) {
    // A mean channel below one half counts as dark and moves towards white; exactly one half moves
    // towards black.
    const bool isDark = state.background[0] + state.background[1] + state.background[2] < 1.5f;
    return BackgroundTowards(state, isDark ? 1.f : 0.f, share);
}

/// From one end of `length` to the other, both included; only the ends where the cells would be too small to see.
std::vector<float> Divisions(float length, float cell, float visibleLength) {
    constexpr float kSmallestCell = 3;
    std::vector<float> places{0};
    // The length is centred on the support, so what does not fit is hidden in equal parts at both
    // ends: 1000 in a support of 600 hides 200 on each side.
    const float firstVisible = std::max((length - visibleLength) / 2, 0.f);
    // The count follows the visible part, which bounds the work however far the plane is enlarged.
    // A cell of zero gives no count, so the loop never divides by it.
    const int count = cell >= kSmallestCell ? int(std::min(length, visibleLength) / cell) + 1 : 0;
    // With length 1000, cell 50 and 600 visible, the loop starts after cell 4 and places lines
    // from 250 to 850. Places past the far end collapse onto it.
    for (int i = 1; i <= count; ++i)
        places.push_back(std::min((std::floor(firstVisible / cell) + float(i)) * cell, length));
    places.push_back(length);
    return places;
}

}  // namespace

void SketchBackground(const QORSupport& support, Sketch& sketch) {
    const QORDisplayState& state = support.GetDisplayState();
    const Spot farCorner{float(support.GetWidth()), float(support.GetHeight())};
    if (const QORVisInfiniteEnvironment* surroundings = support.GetInfiniteEnvironment()) {
        sketch.Rectangle({}, farCorner, surroundings->GetGroundColor(), surroundings->GetSkyColor());
    } else if (state.graduatedBackground) {
        // The bottom is the lighter end unless the style swaps them: a channel of 0.5 gives 0.775
        // below and 0.45 above.
        QORRgba bottom = BackgroundTowards(state, 1, 0.55f);
        QORRgba top = BackgroundTowards(state, 0, 0.1f);
        if (state.gradientStyle == QORSupport::LighterAbove)
            std::swap(bottom, top);
        sketch.Rectangle({}, farCorner, bottom, top);
    }
}

void SketchScalePlane(const QORSupport& support, Sketch& sketch) {
    const QORDisplayState& state = support.GetDisplayState();
    if (!state.scalePlane || !state.scalePlane->shown)
        return;
    const QORScalePlane& plane = *state.scalePlane;
    const float up = plane.scale * state.mmInSupportUnit;
    const float across = up * state.ratioWH;
    const float width = plane.width * across;
    const float height = plane.height * up;
    // Written as a negation so that NaN is refused too. Divisions converts a quotient of these
    // sizes to int, which needs finite values.
    if (!(width > 0 && height > 0) || !std::isfinite(width + height))
        return;

    const auto supportWidth = float(support.GetWidth());
    const auto supportHeight = float(support.GetHeight());
    // Negative when the plane is larger than the support.
    const Spot corner{(supportWidth - width) / 2, (supportHeight - height) / 2};
    const Pen pen{GuideColour(state, 0.6f)};
    for (float x : Divisions(width, plane.cellWidth * across, supportWidth))
        sketch.Line(corner.Moved(x, 0), corner.Moved(x, height), pen);
    for (float y : Divisions(height, plane.cellHeight * up, supportHeight))
        sketch.Line(corner.Moved(0, y), corner.Moved(width, y), pen);
}

void GatherGrid(const View& view, Render& render) {
    constexpr int kLinesEachWay = 40;
    if (!view.state.grid || !view.showsModel)
        return;
    // Cells are a power of ten, so that the view spans from two to twenty of them; the grid follows the target.
    const QORMathPlane& plane = *view.state.grid;
    // The cast relies on showsModel being true only for a QOR3DViewpoint.
    const auto& camera = static_cast<const QOR3DViewpoint&>(view.viewpoint);
    // A zoom of 0.05 gives a span of 20 and a cell of 10.
    const double cell = std::pow(10.0, std::floor(std::log10(1 / double(camera.GetZoom()))));
    const QORMathVector u = plane.GetFirstDirection() * cell;
    const QORMathVector v = plane.GetSecondDirection() * cell;
    const QORMathVector toTarget = QORMathPoint(camera.GetTarget()) - plane.GetOrigin();
    // Rounding to whole cells keeps the lines at fixed places in the scene while the target moves.
    // With a cell of 10 and a target 37 along u, 370 / 100 rounds to 4 and the centre lies at 40.
    const QORMathPoint centre = plane.GetOrigin() + u * std::round(Dot(toTarget, u) / (cell * cell)) +
                                v * std::round(Dot(toTarget, v) / (cell * cell));

    std::vector<float> ends;
    for (int i = -kLinesEachWay; i <= kLinesEachWay; ++i)
        for (const auto& [along, across] : {std::pair(u, v), std::pair(v, u)})
            for (int side : {-kLinesEachWay, kLinesEachWay}) {
                const QORMathPointf end(centre + across * i + along * side);
                ends.insert(ends.end(), {end.x, end.y, end.z});
            }
    // The lines die with this call, so GatherGuide must be done with them when it returns.
    QOR3DLineGP lines(ends.data(), int(ends.size() / 3));
    render.GatherGuide(lines, GuideColour(view.state, 0.3f));
}

}  // namespace qor::gl
