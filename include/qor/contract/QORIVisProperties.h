/*
 * Gives the operations of QORIVisPropertiesAbstract an interface identity of their own, and
 * supplies the adapter that forwards them; no operation is added here.
 */
#pragma once

#include "qor/contract/QORIVisPropertiesAbstract.h"
#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORIVisProperties;

/// An object's colour, opacity, symbol, line type, width, layer, show, pick, low intensity and rendering style.
class QOR_VIS_API QORIVisProperties : public QORIVisPropertiesAbstract {
    QOR_DECLARE_INTERFACE(QORIVisProperties)
};

using QORIVisProperties_var = QORHandle<QORIVisProperties>;

template <class Impl>
class QORIVisPropertiesAdapter : public QORAdapter<QORIVisProperties, Impl> {
    using Interface = QORIVisProperties;
    // The inherited operations are pure virtual, so a new one in the base needs a line here too.
    // SetPropertiesAtt takes values, type, geometryType, subType and flag, hence 5.
    QOR_FORWARD(SetProperties, 4)
    QOR_FORWARD(ResetProperties, 3)
    QOR_FORWARD(GetProperties, 3)
    QOR_FORWARD(SetPropertiesAtt, 5)
    QOR_FORWARD(ResetPropertiesAtt, 4)
    QOR_FORWARD(GetPropertiesAtt, 5)
    QOR_FORWARD(GetStandardProperties, 3)
    QOR_FORWARD(GetSubTypeFromPath, 4)
    QOR_FORWARD(IsGeomTypeDefined, 1)
    QOR_FORWARD(GetPropertyOwner, 3)
    QOR_FORWARD(FindSender, 1)
    QOR_FORWARD(GetPropertyNumber, 1)
    QOR_FORWARD(GetGraphicAttributSet, 3)
    QOR_FORWARD(IsEditableBy, 1)
};
