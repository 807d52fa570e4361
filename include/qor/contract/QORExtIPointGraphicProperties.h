#pragma once

#include "qor/contract/QORGraphicPropertiesExtension.h"
#include "qor/contract/QORIPointGraphicProperties.h"
#include "qor/contract/QORVisPropertyType.h"

/// The base of an extension that answers QORIPointGraphicProperties from the object's QORIVisProperties.
class QOR_VIS_API QORExtIPointGraphicProperties : public QORColorPropertiesExtension {
    QOR_DECLARE_CLASS(QORExtIPointGraphicProperties)

public:
    QORExtIPointGraphicProperties() : QORColorPropertiesExtension(QORVPPoint) {}

    virtual void SetPointType(int symbol);
    virtual int GetPointType();
    virtual void SetValue(QORIPointGraphicProperties_var& other);
};
