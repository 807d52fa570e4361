#pragma once

#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORAdapter.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORIGraphicProperties;

/// One look for a whole object, and the object's visualization modes. New code uses QORIVisProperties.
class QOR_VIS_API QORIGraphicProperties : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIGraphicProperties)

public:
    virtual void SetColor(int red, int green, int blue) = 0;
    virtual void ResetColor() = 0;
    /// Non-zero when the object has a colour.
    virtual int GetColor(int& red, int& green, int& blue) = 0;
    virtual void SetOpacity(int opacity) = 0;
    virtual int GetOpacity() = 0;
    virtual void SetLineType(int lineType) = 0;
    virtual int GetLineType() = 0;
    virtual void SetThickness(int thickness) = 0;
    virtual int GetThickness() = 0;
    virtual void SetPointType(int symbol) = 0;
    virtual int GetPointType() = 0;
    virtual void SetShowMode(QORShowMode mode) = 0;
    virtual QORShowMode GetShowMode() = 0;
    virtual void SetPickMode(QORPickMode mode) = 0;
    virtual QORPickMode GetPickMode() = 0;

    /// The visualization interfaces of the object's current mode, or null. The list stays the object's.
    virtual list<IID>* GetVisuModeList() = 0;
    /// Makes `id` the object's only visualization mode; null returns to the standard one.
    virtual void SetVisuMode(const IID* id) = 0;
    /// The all-zero identifier stands for the standard mode.
    virtual void AddVisuMode(const IID& id) = 0;
    virtual void RemoveVisuMode(const IID& id) = 0;
};

using QORIGraphicProperties_var = QORHandle<QORIGraphicProperties>;

template <class Impl>
class QORIGraphicPropertiesAdapter : public QORAdapter<QORIGraphicProperties, Impl> {
    using Interface = QORIGraphicProperties;
    QOR_FORWARD(SetColor, 3)
    QOR_FORWARD(ResetColor, 0)
    QOR_FORWARD(GetColor, 3)
    QOR_FORWARD(SetOpacity, 1)
    QOR_FORWARD(GetOpacity, 0)
    QOR_FORWARD(SetLineType, 1)
    QOR_FORWARD(GetLineType, 0)
    QOR_FORWARD(SetThickness, 1)
    QOR_FORWARD(GetThickness, 0)
    QOR_FORWARD(SetPointType, 1)
    QOR_FORWARD(GetPointType, 0)
    QOR_FORWARD(SetShowMode, 1)
    QOR_FORWARD(GetShowMode, 0)
    QOR_FORWARD(SetPickMode, 1)
    QOR_FORWARD(GetPickMode, 0)
    QOR_FORWARD(GetVisuModeList, 0)
    QOR_FORWARD(SetVisuMode, 1)
    QOR_FORWARD(AddVisuMode, 1)
    QOR_FORWARD(RemoveVisuMode, 1)
};
