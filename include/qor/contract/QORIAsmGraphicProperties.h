#pragma once

#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORIAsmGraphicProperties;

extern QOR_VIS_API const IID IID_QORIAsmGraphicProperties;

using QORIAsmGraphicProperties_var = QORHandle<QORIAsmGraphicProperties>;

/// The look that an assembly node imposes on everything below it. New code uses QORIVisProperties.
///
/// An inheritance, as an argument or a result, is `kNotInherited` for a value that is not imposed; any other imposes
/// it.
class QOR_VIS_API QORIAsmGraphicProperties : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIAsmGraphicProperties)

public:
    static constexpr int kNotInherited = -1;

    virtual void SetColor(int red, int green, int blue, int inheritance) = 0;
    /// The resets stop imposing a value, and keep it.
    virtual void ResetColor() = 0;
    virtual int GetColor(int& red, int& green, int& blue) = 0;
    virtual void SetOpacity(int opacity) = 0;
    virtual int GetOpacity() = 0;
    virtual void SetLineType(int lineType, int inheritance) = 0;
    virtual void ResetLineType() = 0;
    virtual int GetLineType(int& lineType) = 0;
    virtual void SetThickness(int thickness, int inheritance) = 0;
    virtual void ResetThickness() = 0;
    virtual int GetThickness(int& thickness) = 0;

    virtual void SetShowMode(QORShowMode mode) = 0;
    virtual QORShowMode GetShowMode() = 0;
    virtual void SetPickMode(QORPickMode mode) = 0;
    virtual QORPickMode GetPickMode() = 0;
    /// Copies the properties of `other`.
    virtual void SetValue(QORIAsmGraphicProperties_var& other) = 0;
    /// 0 for a node that only groups others: showing or hiding it is passed on to them.
    virtual int IsAssociatedToShape() = 0;
    virtual HRESULT MigrateToVisProperties(int geometryType) = 0;
};

template <class Impl>
class QORIAsmGraphicPropertiesAdapter : public QORAdapter<QORIAsmGraphicProperties, Impl> {
    using Interface = QORIAsmGraphicProperties;
    QOR_FORWARD(SetColor, 4)
    QOR_FORWARD(ResetColor, 0)
    QOR_FORWARD(GetColor, 3)
    QOR_FORWARD(SetOpacity, 1)
    QOR_FORWARD(GetOpacity, 0)
    QOR_FORWARD(SetLineType, 2)
    QOR_FORWARD(ResetLineType, 0)
    QOR_FORWARD(GetLineType, 1)
    QOR_FORWARD(SetThickness, 2)
    QOR_FORWARD(ResetThickness, 0)
    QOR_FORWARD(GetThickness, 1)
    QOR_FORWARD(SetShowMode, 1)
    QOR_FORWARD(GetShowMode, 0)
    QOR_FORWARD(SetPickMode, 1)
    QOR_FORWARD(GetPickMode, 0)
    QOR_FORWARD(SetValue, 1)
    QOR_FORWARD(IsAssociatedToShape, 0)
    QOR_FORWARD(MigrateToVisProperties, 1)
};
