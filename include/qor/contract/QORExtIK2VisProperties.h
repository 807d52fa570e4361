#pragma once

#include <array>
#include <cstdint>

#include "qor/contract/QORExtIBasicVisProperties.h"

/// A complete QORIVisProperties to derive an extension from. It keeps one record for each geometry type, and falls back
/// on the default repositories.
///
/// Override `IsGeomTypeDefined` to say which geometry the object has, and `GetSubTypeFromPath` to say which of it a
/// path's colour, opacity, symbol, line type and width belong to. A path's show, layer and pick can be reached only
/// when one of its elements answers QORISelectShow. In the `...Att` operations, all types mean colour to inheritance.
class QOR_VIS_API QORExtIK2VisProperties : public QORExtIBasicVisProperties {
    QOR_DECLARE_CLASS(QORExtIK2VisProperties)

public:
    HRESULT SetProperties(QORVisPropertiesValues& values, QORVisPropertyType type, QORPathElement& path,
                          int notify) override;
    HRESULT ResetProperties(QORVisPropertyType type, QORPathElement& path, int notify) override;
    HRESULT GetProperties(QORVisPropertiesValues& values, QORVisPropertyType type, QORPathElement& path) override;
    HRESULT SetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type, int geometryType,
                             unsigned subType, int flag) override;
    HRESULT ResetPropertiesAtt(QORVisPropertyType type, int geometryType, unsigned subType, int flag) override;
    HRESULT GetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type, int geometryType,
                             unsigned subType, int flag) override;
    HRESULT GetStandardProperties(QORVisPropertiesValues& values, QORVisPropertyType type, int geometryType) override;
    /// Knows only the properties of the whole object, layer to rendering style.
    HRESULT GetSubTypeFromPath(QORPathElement& path, QORVisPropertyType type, int& geometryType,
                               unsigned& subType) override;
    HRESULT IsGeomTypeDefined(int& /*geometryType*/) override { return S_AUTOMATIC; }
    QORIModelEvents* FindSender(QORPathElement& path) override;
    HRESULT GetGraphicAttributSet(QORGraphicAttributeSet& attributes, int geometryType, unsigned subType) override;

    /// The stored record; null for an unknown geometry type. The global type shares the record of another, chosen once.
    QORVisPropertiesValues* GetValue(int geometryType);
    /// Merges the stored record into `values`.
    HRESULT ReadAttributs(int geometryType, QORVisPropertiesValues& values);
    /// Merges `values` into the stored record.
    HRESULT WriteAttributs(int geometryType, QORVisPropertiesValues& values);
    /// Announces the property's present value through the path's sender, and commits the visualization manager.
    HRESULT SendNotification(QORPathElement& path, QORVisPropertyType type, int geometryType, unsigned subType);
    /// The object's QORIVisProperties, with one reference, when the path's QORISelectShow lets it own show, layer and
    /// pick.
    QORIVisProperties* GetNoShowOwner(QORPathElement& path);

protected:
    virtual HRESULT SetOneProperty(QORVisPropertiesValues& values, QORVisPropertyType type, QORPathElement& path,
                                   int notify);
    virtual HRESULT ResetOneProperty(QORVisPropertyType type, QORPathElement& path, int notify);
    virtual HRESULT GetOneProperty(QORVisPropertiesValues& values, QORVisPropertyType type, QORPathElement& path);
    virtual HRESULT GetOneStandardProperty(QORVisPropertiesValues& values, QORVisPropertyType type, int geometryType);
    virtual HRESULT SetOnePropertyAtt(QORVisPropertiesValues& source, QORVisPropertiesValues& stored,
                                      QORVisPropertyType type, int flag);
    virtual HRESULT ResetOnePropertyAtt(QORVisPropertiesValues& stored, QORVisPropertyType type, int flag);
    virtual HRESULT GetOnePropertyAtt(QORVisPropertiesValues& stored, QORVisPropertiesValues& values,
                                      QORVisPropertyType type, int flag);
    /// Refuses the rendering style only.
    virtual HRESULT IsPropertyDefined(int geometryType, QORVisPropertyType type);

private:
    template <class Operation>
    HRESULT OnPath(QORPathElement& path, QORVisPropertyType type, int notify, Operation operation);
    bool Accepts(int& geometryType, QORVisPropertyType type);
    int ChooseGlobalRecord();

    std::array<QORVisPropertiesValues, QORVPAsm> m_records;  ///< From QORVPMesh on.
    std::uint8_t m_usedRecords = 0;                          ///< One bit for each geometry type.
    std::uint8_t m_globalRecord = QORVPGlobalType;  ///< The type whose record the global one shares, once chosen.
};
