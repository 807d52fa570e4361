#pragma once

#include "qor/contract/QORIVisProperties.h"

namespace qor {

/// One geometry type of an object's QORIVisProperties, in the terms of the per-geometry interfaces. When the object has
/// no such interface, nothing is read or written.
class GeometryProperties {
public:
    GeometryProperties(const QORBaseUnknown* object, int geometryType)
        : m_properties(Query<QORIVisProperties>(object)), m_geometryType(geometryType) {}

    explicit operator bool() const { return bool(m_properties); }

    HRESULT Read(QORVisPropertyType type, QORVisPropertiesValues& values) const;
    void Write(QORVisPropertyType type, QORVisPropertiesValues& values) const;

    /// These leave their arguments alone when there is no value, and answer the result of the reading.
    HRESULT ReadColor(int& red, int& green, int& blue) const;
    HRESULT ReadNumber(QORVisPropertyType type, int& number) const;
    /// For opacity, symbol, line type and width; 0 when there is none.
    int GetNumber(QORVisPropertyType type) const;
    void SetNumber(QORVisPropertyType type, int number) const;

protected:
    QORRef<QORIVisProperties> m_properties;

private:
    int m_geometryType;
};

/// The same for an assembly node, whose values go with an inheritance as QORIAsmGraphicProperties counts it.
class AssemblyProperties : public GeometryProperties {
public:
    explicit AssemblyProperties(const QORBaseUnknown* object) : GeometryProperties(object, QORVPAsm) {}

    void SetColor(int red, int green, int blue, int inheritance) const;
    int GetColor(int& red, int& green, int& blue) const;
    void SetInheritable(QORVisPropertyType type, int number, int inheritance) const;
    int GetInheritable(QORVisPropertyType type, int& number) const;
    /// The colour takes the opacity with it.
    void StopInheriting(QORVisPropertyType type) const;

private:
    void WriteWithInheritance(QORVisPropertyType type, int inheritance, QORVisPropertiesValues& values) const;
    int InheritanceAfter(HRESULT reading, QORVisPropertyType type) const;
};

}  // namespace qor
