#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORRep;

extern QOR_VIS_API const IID IID_QORIGenerateVisu;

/// Generates an object's visualization ahead of its display. The library leaves this interface to applications.
class QOR_VIS_API QORIGenerateVisu : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIGenerateVisu)

public:
    virtual HRESULT Generate() = 0;
    virtual HRESULT Cancel() = 0;
    virtual int IsGenerated() = 0;
    virtual HRESULT Invalidate() = 0;
    virtual QORRep* GetGeneratedRep() = 0;
    virtual HRESULT SetSag(float sag) = 0;
    virtual float GetSag() = 0;
    virtual HRESULT SetStep(float step) = 0;
    virtual float GetStep() = 0;
    virtual HRESULT SetAngle(float angle) = 0;
    virtual float GetAngle() = 0;
    virtual HRESULT SetLevelOfDetailCount(int count) = 0;
    virtual int GetLevelOfDetailCount() = 0;
};

template <class Impl>
class QORIGenerateVisuAdapter : public QORAdapter<QORIGenerateVisu, Impl> {
    using Interface = QORIGenerateVisu;
    QOR_FORWARD(Generate, 0)
    QOR_FORWARD(Cancel, 0)
    QOR_FORWARD(IsGenerated, 0)
    QOR_FORWARD(Invalidate, 0)
    QOR_FORWARD(GetGeneratedRep, 0)
    QOR_FORWARD(SetSag, 1)
    QOR_FORWARD(GetSag, 0)
    QOR_FORWARD(SetStep, 1)
    QOR_FORWARD(GetStep, 0)
    QOR_FORWARD(SetAngle, 1)
    QOR_FORWARD(GetAngle, 0)
    QOR_FORWARD(SetLevelOfDetailCount, 1)
    QOR_FORWARD(GetLevelOfDetailCount, 0)
};
