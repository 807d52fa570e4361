#pragma once

#include "qor/system/QORAdapter.h"

/// The adapter of QORIEdgeGraphicProperties and QORILineicGraphicProperties, which have the same operations.
template <class Interface, class Impl>
class QORLinePropertiesForwarder : public QORAdapter<Interface, Impl> {
    QOR_FORWARD(SetColor, 3)
    QOR_FORWARD(GetColor, 3)
    QOR_FORWARD(SetLineType, 1)
    QOR_FORWARD(GetLineType, 0)
    QOR_FORWARD(SetThickness, 1)
    QOR_FORWARD(GetThickness, 0)
    QOR_FORWARD(SetShowMode, 1)
    QOR_FORWARD(GetShowMode, 0)
    QOR_FORWARD(SetPickMode, 1)
    QOR_FORWARD(GetPickMode, 0)
    QOR_FORWARD(SetValue, 1)
    QOR_FORWARD(MigrateToVisProperties, 1)
};
