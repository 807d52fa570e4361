#pragma once

#include "qor/contract/QORModelForRep3D.h"

/// Stands for a rep that may still be a QORVizSurfacicRepProxy, and leaves it so until the rep is really needed.
class QOR_VIS_API QORLightModelForRep3D : public QORModelForRep3D {
    QOR_DECLARE_CLASS(QORLightModelForRep3D)

public:
    /// Only notes the rep. Like `SetWeakRef`, it ignores null and has no effect after the first `GiveRep`.
    void SetRep(QORRep* rep) override;
    /// The first call switches a proxy to its full rep. Null when there is no rep, or it is gone.
    QORRep* GiveRep() override;
    virtual void SetWeakRef(QORRepWeakRef* reference);

    /// The rep as it is now, proxy or not; or null.
    QORRep* GiveLightRep() const { return m_lightRep ? m_lightRep->GetRep() : nullptr; }

private:
    QORRef<QORRepWeakRef> m_lightRep;
    bool m_resolved = false;
};
