#pragma once

#include "qor/scene/QORRepWeakRef.h"
#include "qor/system/QORBaseUnknown.h"
#include "qor/system/QORRef.h"

/// A model object that stands for a ready-made rep. It never destroys the rep, and several may stand for the same one.
class QOR_PLATFORM_API QORModelForRep : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORModelForRep)

public:
    ~QORModelForRep() override;

    /// A rep that has no identificator yet gets one on this model, so that picks lead here.
    virtual void SetRep(QORRep* rep);
    /// Null when there is none, or it has been destroyed.
    virtual QORRep* GiveRep();
    /// Forgets the rep, which then no longer designates this model.
    void UnreferenceRep();

private:
    QORRef<QORRepWeakRef> m_rep;
};
