#pragma once

#include "qor/contract/QORGraphicPropertiesExtension.h"
#include "qor/contract/QORIAsmGraphicProperties.h"
#include "qor/contract/QORVisPropertyType.h"

/// The base of an extension that answers QORIAsmGraphicProperties from the object's QORIVisProperties.
class QOR_VIS_API QORExtIAsmGraphicProperties : public QORGraphicPropertiesExtension {
    QOR_DECLARE_CLASS(QORExtIAsmGraphicProperties)

public:
    QORExtIAsmGraphicProperties() : QORGraphicPropertiesExtension(QORVPAsm) {}

    virtual void SetColor(int red, int green, int blue, int inheritance);
    virtual int GetColor(int& red, int& green, int& blue);
    /// The resets read the assembly record and write the global one, so they need the two to be the same.
    virtual void ResetColor();
    /// An opacity is always inherited.
    virtual void SetOpacity(int opacity);
    virtual int GetOpacity();
    virtual void SetLineType(int lineType, int inheritance);
    virtual void ResetLineType();
    virtual int GetLineType(int& lineType);
    virtual void SetThickness(int thickness, int inheritance);
    virtual void ResetThickness();
    virtual int GetThickness(int& thickness);
    virtual int IsAssociatedToShape() { return 1; }
    virtual void SetValue(QORIAsmGraphicProperties_var& other);
};
