/*
 * Gives a subclass a failing answer for each operation it does not override, so it need only write
 * those it supports. The answers are fixed: no state is kept and no argument is read or changed.
 */
#pragma once

#include "qor/contract/QORIVisProperties.h"

/// A QORIVisProperties that refuses everything: the base of an extension that stores properties in its own way.
class QOR_VIS_API QORExtIBasicVisProperties : public QORIVisProperties {
    QOR_DECLARE_CLASS(QORExtIBasicVisProperties)

public:
    HRESULT SetProperties(QORVisPropertiesValues&, QORVisPropertyType, QORPathElement&, int) override { return E_FAIL; }
    HRESULT ResetProperties(QORVisPropertyType, QORPathElement&, int) override { return E_FAIL; }
    // The values stay as the caller passed them, so the result must be tested before they are
    // read.
    HRESULT GetProperties(QORVisPropertiesValues&, QORVisPropertyType, QORPathElement&) override { return E_FAIL; }
    HRESULT SetPropertiesAtt(QORVisPropertiesValues&, QORVisPropertyType, int, unsigned, int) override {
        return E_FAIL;
    }
    HRESULT ResetPropertiesAtt(QORVisPropertyType, int, unsigned, int) override { return E_FAIL; }
    HRESULT GetPropertiesAtt(QORVisPropertiesValues&, QORVisPropertyType, int, unsigned, int) override {
        return E_FAIL;
    }
    HRESULT GetStandardProperties(QORVisPropertiesValues&, QORVisPropertyType, int) override { return E_FAIL; }
    HRESULT GetSubTypeFromPath(QORPathElement&, QORVisPropertyType, int&, unsigned&) override { return E_FAIL; }
    HRESULT IsGeomTypeDefined(int&) override { return E_FAIL; }
    // Null here and in FindSender stands for no owner and no sender.
    QORIVisPropertiesAbstract* GetPropertyOwner(QORVisPropertyAction, int, unsigned) override { return nullptr; }
    QORIModelEvents* FindSender(QORPathElement&) override { return nullptr; }
    unsigned GetPropertyNumber(int) override { return 0; }
    HRESULT GetGraphicAttributSet(QORGraphicAttributeSet&, int, unsigned) override { return E_FAIL; }
    // The one answer that is not a refusal: a subclass that restricts its editors must override
    // it.
    HRESULT IsEditableBy(QORVisPropertyEditorType) override { return S_OK; }
};
