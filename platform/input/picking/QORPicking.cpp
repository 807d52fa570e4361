/*
 * Finds what lies under a screen window or along a ray and leaves the paths in the caller's list.
 * Both entry points build one render for the request and send it through the viewpoints that
 * IsSearched lets in. The list is emptied first, so it never mixes old and new results.
 */
#include "qor/input/QORPicking.h"

#include "qor/input/QORPickPathList.h"
#include "qor/input/QORPickingRender.h"
#include "qor/scene/QORSupport.h"
#include "qor/scene/QORViewpoint.h"

namespace {

bool IsSearched(const QORViewpoint& viewpoint, QORPickingStyle style, const QORRepPath& within) {
    // A path with a viewpoint confines the search to that viewpoint, overlay or not, whatever the
    // style.
    if (within.GetViewpoint())
        return within.GetViewpoint() == &viewpoint;
    const bool isOverlay = viewpoint.GetPriority() <= QORViewpoint::ConvertPriority(QORViewpoint::OverlayLayer);
    return !isOverlay || (style != QORPickInside && style != QORPickVisible);
}

void PickViewpoints(QORPickingRender& render, QORPickingStyle style, QORPickPathList& paths, const QORRepPath* within) {
    // `within` may be one of the paths that are about to go.
    const QORRepPath kept = within ? *within : QORRepPath();
    paths.Reset();
    // The render gets the address of the copy, which therefore has to outlive the last Pick.
    render.SetWithin(&kept);
    for (QORViewpoint* viewpoint : render.GetSupport().GetViewpoints())
        if (IsSearched(*viewpoint, style, kept))
            render.Pick(*viewpoint);
}

}  // namespace

void QORPickInWindow(const QORSupport& support, QORPickingStyle style, float x, float y, float halfWidth,
                     float halfHeight, QORPickPathList& paths, const QORRepPath* within) {
    QORPickingRender render(support, x, y, halfWidth, halfHeight, paths, style);
    PickViewpoints(render, style, paths, within);
}

void QORPickAlongRay(const QORSupport& support, QORPickingStyle style, const QORMathPointf& origin,
                     const QORMathDirectionf& direction, float nearDistance, float farDistance, float halfWidth,
                     float halfHeight, QORPickPathList& paths, const QORRepPath* within) {
    // A null direction gives no ray, but the caller still gets an empty list rather than earlier
    // results.
    if (direction.IsZero())
        return paths.Reset();
    QORPickingRender render(support, 0, 0, halfWidth, halfHeight, paths, style);
    render.SetRay({origin, direction}, nearDistance, farDistance);
    PickViewpoints(render, style, paths, within);
}
