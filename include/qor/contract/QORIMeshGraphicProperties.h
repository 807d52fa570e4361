#pragma once

#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORIMeshGraphicProperties;

extern QOR_VIS_API const IID IID_QORIMeshGraphicProperties;

using QORIMeshGraphicProperties_var = QORHandle<QORIMeshGraphicProperties>;

/// The look of faces. New code uses QORIVisProperties.
class QOR_VIS_API QORIMeshGraphicProperties : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIMeshGraphicProperties)

public:
    virtual void SetColor(int red, int green, int blue) = 0;
    /// Non-zero when the colour is the object's own. May leave the arguments alone when it has none.
    virtual int GetColor(int& red, int& green, int& blue) = 0;
    virtual void SetOpacity(int opacity) = 0;
    virtual int GetOpacity() = 0;

    virtual void SetShowMode(QORShowMode mode) = 0;
    virtual QORShowMode GetShowMode() = 0;
    virtual void SetPickMode(QORPickMode mode) = 0;
    virtual QORPickMode GetPickMode() = 0;
    /// Copies the properties of `other`.
    virtual void SetValue(QORIMeshGraphicProperties_var& other) = 0;
    virtual HRESULT MigrateToVisProperties(int geometryType) = 0;
};

template <class Impl>
class QORIMeshGraphicPropertiesAdapter : public QORAdapter<QORIMeshGraphicProperties, Impl> {
    using Interface = QORIMeshGraphicProperties;
    QOR_FORWARD(SetColor, 3)
    QOR_FORWARD(GetColor, 3)
    QOR_FORWARD(SetOpacity, 1)
    QOR_FORWARD(GetOpacity, 0)
    QOR_FORWARD(SetShowMode, 1)
    QOR_FORWARD(GetShowMode, 0)
    QOR_FORWARD(SetPickMode, 1)
    QOR_FORWARD(GetPickMode, 0)
    QOR_FORWARD(SetValue, 1)
    QOR_FORWARD(MigrateToVisProperties, 1)
};
