/*
 * Declares a surface's visualization mode and its isopar counts in U and V, each with a setter and
 * a getter, along with an adapter that forwards them.
 */
#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

// Declared early because the handle alias names the class before its definition, and SetValue in
// turn takes that handle.
class QORISurfacicGraphicProperties;

extern QOR_VIS_API const IID IID_QORISurfacicGraphicProperties;

using QORISurfacicGraphicProperties_var = QORHandle<QORISurfacicGraphicProperties>;

/// How a surface is displayed.
class QOR_VIS_API QORISurfacicGraphicProperties : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORISurfacicGraphicProperties)

public:
    // The mode is a plain int, so the compiler does not restrict it to particular values.
    virtual void SetVisualizationMode(int mode) = 0;
    virtual int GetVisualizationMode() = 0;
    virtual void SetIsoparsNumberInU(int count) = 0;
    virtual int GetIsoparsNumberInU() = 0;
    virtual void SetIsoparsNumberInV(int count) = 0;
    virtual int GetIsoparsNumberInV() = 0;
    /// Copies the properties of `other`.
    virtual void SetValue(QORISurfacicGraphicProperties_var& other) = 0;
};

template <class Impl>
class QORISurfacicGraphicPropertiesAdapter : public QORAdapter<QORISurfacicGraphicProperties, Impl> {
    using Interface = QORISurfacicGraphicProperties;
    QOR_FORWARD(SetVisualizationMode, 1)
    QOR_FORWARD(GetVisualizationMode, 0)
    QOR_FORWARD(SetIsoparsNumberInU, 1)
    QOR_FORWARD(GetIsoparsNumberInU, 0)
    QOR_FORWARD(SetIsoparsNumberInV, 1)
    QOR_FORWARD(GetIsoparsNumberInV, 0)
    QOR_FORWARD(SetValue, 1)
};
