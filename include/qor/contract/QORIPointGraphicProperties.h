#pragma once

#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORIPointGraphicProperties;

extern QOR_VIS_API const IID IID_QORIPointGraphicProperties;

using QORIPointGraphicProperties_var = QORHandle<QORIPointGraphicProperties>;

/// The look of points. New code uses QORIVisProperties.
class QOR_VIS_API QORIPointGraphicProperties : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIPointGraphicProperties)

public:
    virtual void SetColor(int red, int green, int blue) = 0;
    /// Non-zero when the colour is the object's own. May leave the arguments alone when it has none.
    virtual int GetColor(int& red, int& green, int& blue) = 0;
    /// A QORSymbolType.
    virtual void SetPointType(int symbol) = 0;
    virtual int GetPointType() = 0;

    virtual void SetShowMode(QORShowMode mode) = 0;
    virtual QORShowMode GetShowMode() = 0;
    virtual void SetPickMode(QORPickMode mode) = 0;
    virtual QORPickMode GetPickMode() = 0;
    /// Copies the properties of `other`.
    virtual void SetValue(QORIPointGraphicProperties_var& other) = 0;
    virtual HRESULT MigrateToVisProperties(int geometryType) = 0;
};

template <class Impl>
class QORIPointGraphicPropertiesAdapter : public QORAdapter<QORIPointGraphicProperties, Impl> {
    using Interface = QORIPointGraphicProperties;
    QOR_FORWARD(SetColor, 3)
    QOR_FORWARD(GetColor, 3)
    QOR_FORWARD(SetPointType, 1)
    QOR_FORWARD(GetPointType, 0)
    QOR_FORWARD(SetShowMode, 1)
    QOR_FORWARD(GetShowMode, 0)
    QOR_FORWARD(SetPickMode, 1)
    QOR_FORWARD(GetPickMode, 0)
    QOR_FORWARD(SetValue, 1)
    QOR_FORWARD(MigrateToVisProperties, 1)
};
