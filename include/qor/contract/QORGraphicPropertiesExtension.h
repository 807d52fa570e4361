#pragma once

#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORBaseUnknown.h"

/// What the five extensions share that answer a per-geometry interface for an object that has QORIVisProperties. They
/// keep nothing themselves and tell nobody of a change; without that interface their setters do nothing.
class QOR_VIS_API QORGraphicPropertiesExtension : public QORBaseUnknown {
public:
    /// Show and pick are those of the whole object, whatever the geometry.
    virtual void SetShowMode(QORShowMode mode);
    virtual QORShowMode GetShowMode();
    virtual void SetPickMode(QORPickMode mode);
    virtual QORPickMode GetPickMode();
    virtual HRESULT MigrateToVisProperties(int /*geometryType*/) { return S_OK; }

protected:
    explicit QORGraphicPropertiesExtension(int geometryType) : m_geometryType(geometryType) {}

    int GetGeometryType() const { return m_geometryType; }

private:
    int m_geometryType;
};

/// The colour of a mesh, of points, edges or lines.
class QOR_VIS_API QORColorPropertiesExtension : public QORGraphicPropertiesExtension {
public:
    virtual void SetColor(int red, int green, int blue);
    /// 1 for the object's own colour; 0 when it gives the standard one, or none.
    virtual int GetColor(int& red, int& green, int& blue);

protected:
    using QORGraphicPropertiesExtension::QORGraphicPropertiesExtension;
};

/// The stroke of edges or lines. The getters answer 0 when there is no value.
class QOR_VIS_API QORLinePropertiesExtension : public QORColorPropertiesExtension {
public:
    virtual void SetThickness(int thickness);
    virtual int GetThickness();
    virtual void SetLineType(int lineType);
    virtual int GetLineType();

protected:
    using QORColorPropertiesExtension::QORColorPropertiesExtension;
};
