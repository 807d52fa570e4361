#pragma once

#include "qor/scene/QORViewpoint.h"
#include "qor/viewers/QORViewer.h"

namespace qor {

inline QORPixelRect AreaOf(const QORViewpoint& cell) {
    QORPixelRect area;
    cell.GetGLViewport(area.x, area.y, area.width, area.height);
    return area;
}

/// The edges count, so two neighbours both claim their common one.
inline bool IsPointerIn(const QORViewpoint& cell, const QORViewer& viewer) {
    const QORPixelRect area = AreaOf(cell);
    int x = 0, y = 0;
    viewer.GetMousePosition(&x, &y);
    y = viewer.GetSupport().GetHeight() - y;
    return x >= area.x && x <= area.x + area.width && y >= area.y && y <= area.y + area.height;
}

}  // namespace qor
