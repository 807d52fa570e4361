#pragma once

#include "qor/input/QORDragManipulator.h"
#include "qor/scene/QORColorMap.h"
#include "qor/scene/QORGraphicAttributeSet.h"

namespace qor {

/// A square at the origin for a handle that rests or translates, a ring for one that `turns`; else null.
template <class CustomRep, class Marker>
CustomRep* NewHandleMarker(QORManipulationStyle style, bool turns) {
    if (!turns && style != QORNoManipulation && style != QORLineTranslation && style != QORPlaneTranslation)
        return nullptr;
    constexpr float kOrigin[3] = {};
    QORGraphicAttributeSet look;
    look.SetColor(QORColorMap::Preselection);
    return new CustomRep(new Marker(kOrigin, 1, turns ? QORSymbolCircle : QORSymbolFullSquare), look);
}

}  // namespace qor
