#pragma once

#include "qor/contract/QORLinePropertiesForwarder.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORIEdgeGraphicProperties;

extern QOR_VIS_API const IID IID_QORIEdgeGraphicProperties;

using QORIEdgeGraphicProperties_var = QORHandle<QORIEdgeGraphicProperties>;

/// The look of the edges of an object's faces. New code uses QORIVisProperties.
class QOR_VIS_API QORIEdgeGraphicProperties : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIEdgeGraphicProperties)

public:
    virtual void SetColor(int red, int green, int blue) = 0;
    /// Non-zero when the colour is the object's own. May leave the arguments alone when it has none.
    virtual int GetColor(int& red, int& green, int& blue) = 0;
    virtual void SetLineType(int lineType) = 0;
    virtual int GetLineType() = 0;
    virtual void SetThickness(int thickness) = 0;
    virtual int GetThickness() = 0;

    virtual void SetShowMode(QORShowMode mode) = 0;
    virtual QORShowMode GetShowMode() = 0;
    virtual void SetPickMode(QORPickMode mode) = 0;
    virtual QORPickMode GetPickMode() = 0;
    /// Copies the properties of `other`.
    virtual void SetValue(QORIEdgeGraphicProperties_var& other) = 0;
    virtual HRESULT MigrateToVisProperties(int geometryType) = 0;
};

template <class Impl>
using QORIEdgeGraphicPropertiesAdapter = QORLinePropertiesForwarder<QORIEdgeGraphicProperties, Impl>;
