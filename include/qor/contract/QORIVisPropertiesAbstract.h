#pragma once

#include "qor/contract/QORVisPropertiesValues.h"
#include "qor/system/QORBaseUnknown.h"

class QORGraphicAttributeSet;
class QORIModelEvents;
class QORPathElement;

/// The operations of QORIVisProperties, which its implementations share.
///
/// The path operations address what the object shows at the end of a path; the `...Att` operations address one
/// QORVisGeomType directly and tell nobody. Getters answer `S_AUTOMATIC` when they give a standard value.
class QOR_VIS_API QORIVisPropertiesAbstract : public QORBaseUnknown {
public:
    /// With a non-zero `notify` the change is shown before the call returns.
    virtual HRESULT SetProperties(QORVisPropertiesValues& values, QORVisPropertyType type, QORPathElement& path,
                                  int notify) = 0;
    virtual HRESULT ResetProperties(QORVisPropertyType type, QORPathElement& path, int notify) = 0;
    virtual HRESULT GetProperties(QORVisPropertiesValues& values, QORVisPropertyType type, QORPathElement& path) = 0;

    /// `flag` belongs to the implementation; the path operations set and reset with 1.
    virtual HRESULT SetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type, int geometryType,
                                     unsigned subType, int flag) = 0;
    virtual HRESULT ResetPropertiesAtt(QORVisPropertyType type, int geometryType, unsigned subType, int flag) = 0;
    virtual HRESULT GetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type, int geometryType,
                                     unsigned subType, int flag) = 0;

    /// The values that apply where the object has none of its own.
    virtual HRESULT GetStandardProperties(QORVisPropertiesValues& values, QORVisPropertyType type,
                                          int geometryType) = 0;
    /// The geometry type and sub-type that a property of `path` is kept under.
    virtual HRESULT GetSubTypeFromPath(QORPathElement& path, QORVisPropertyType type, int& geometryType,
                                       unsigned& subType) = 0;
    /// `S_OK` when the object has that geometry, `E_FAIL` when it has not; it may also map the type to another. An
    /// object that answers `S_AUTOMATIC` for the global type is shown through the older per-geometry interfaces.
    virtual HRESULT IsGeomTypeDefined(int& geometryType) = 0;
    /// Another object that keeps these properties, with one reference; or null.
    virtual QORIVisPropertiesAbstract* GetPropertyOwner(QORVisPropertyAction action, int geometryType,
                                                        unsigned subType) = 0;
    /// Through which changes of `path` are announced, with one reference; or null.
    virtual QORIModelEvents* FindSender(QORPathElement& path) = 0;
    virtual unsigned GetPropertyNumber(int geometryType) = 0;
    virtual HRESULT GetGraphicAttributSet(QORGraphicAttributeSet& attributes, int geometryType, unsigned subType) = 0;
    virtual HRESULT IsEditableBy(QORVisPropertyEditorType editor) = 0;
};
