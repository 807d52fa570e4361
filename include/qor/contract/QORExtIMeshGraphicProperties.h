#pragma once

#include "qor/contract/QORGraphicPropertiesExtension.h"
#include "qor/contract/QORIMeshGraphicProperties.h"
#include "qor/contract/QORVisPropertyType.h"

/// The base of an extension that answers QORIMeshGraphicProperties from the object's QORIVisProperties.
class QOR_VIS_API QORExtIMeshGraphicProperties : public QORColorPropertiesExtension {
    QOR_DECLARE_CLASS(QORExtIMeshGraphicProperties)

public:
    QORExtIMeshGraphicProperties() : QORColorPropertiesExtension(QORVPMesh) {}

    virtual void SetOpacity(int opacity);
    virtual int GetOpacity();
    virtual void SetValue(QORIMeshGraphicProperties_var& other);
};
