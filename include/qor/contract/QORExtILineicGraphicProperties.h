#pragma once

#include "qor/contract/QORGraphicPropertiesExtension.h"
#include "qor/contract/QORILineicGraphicProperties.h"
#include "qor/contract/QORVisPropertyType.h"

/// The base of an extension that answers QORILineicGraphicProperties from the object's QORIVisProperties.
class QOR_VIS_API QORExtILineicGraphicProperties : public QORLinePropertiesExtension {
    QOR_DECLARE_CLASS(QORExtILineicGraphicProperties)

public:
    QORExtILineicGraphicProperties() : QORLinePropertiesExtension(QORVPLine) {}

    virtual void SetValue(QORILineicGraphicProperties_var& other);
};
