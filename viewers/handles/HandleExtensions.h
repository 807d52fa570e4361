#pragma once

// What makes a handle a model object for the manager.

#include "qor/contract/QORExtIModelEvents.h"
#include "qor/contract/QORExtIVisu.h"

class QORVisuHandle;

class QORExtIMEventsForVHandle : public QORExtIModelEvents {
    QOR_DECLARE_CLASS(QORExtIMEventsForVHandle)
};

namespace qor {

/// Hands out the handle's own rep, which is never rebuilt and never decodes into a model path.
class HandleVisu : public QORExtIVisu {
public:
    QORRep* BuildRep() override;
    QORRep* GetRep() override;
    /// A modification that names the handle's class shows its children, and the next one hides them.
    int ModifyRep(const QORNotification& notification) override;
    void UnreferenceRep() override;
    HRESULT DecodeGraphic(const QORPickPath&, QORPathElement&) override { return E_FAIL; }

protected:
    explicit HandleVisu(const IID& handleClass) : m_handleClass(handleClass) {}

private:
    QORVisuHandle* Handle() const;

    const IID& m_handleClass;
    bool m_switchedOn = false;
};

}  // namespace qor

class QORExtI2DGeoHdl : public qor::HandleVisu {
    QOR_DECLARE_CLASS(QORExtI2DGeoHdl)

public:
    QORExtI2DGeoHdl();
};

class QORExtI3DGeoHdl : public qor::HandleVisu {
    QOR_DECLARE_CLASS(QORExtI3DGeoHdl)

public:
    QORExtI3DGeoHdl();
};
