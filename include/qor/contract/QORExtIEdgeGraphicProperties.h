#pragma once

#include "qor/contract/QORGraphicPropertiesExtension.h"
#include "qor/contract/QORIEdgeGraphicProperties.h"
#include "qor/contract/QORVisPropertyType.h"

/// The base of an extension that answers QORIEdgeGraphicProperties from the object's QORIVisProperties.
class QOR_VIS_API QORExtIEdgeGraphicProperties : public QORLinePropertiesExtension {
    QOR_DECLARE_CLASS(QORExtIEdgeGraphicProperties)

public:
    QORExtIEdgeGraphicProperties() : QORLinePropertiesExtension(QORVPEdge) {}

    virtual void SetValue(QORIEdgeGraphicProperties_var& other);
};
