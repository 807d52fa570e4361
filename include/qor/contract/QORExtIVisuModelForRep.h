#pragma once

#include "qor/contract/QORExtIVisu.h"

/// The visualization of a QORModelForRep: it shows the model's rep, never rebuilds it, and leaves it alive when it
/// dies.
class QOR_VIS_API QORExtIVisuModelForRep : public QORExtIVisu {
    QOR_DECLARE_CLASS(QORExtIVisuModelForRep)

public:
    ~QORExtIVisuModelForRep() override;

    QORRep* BuildRep() override;
    int ModifyRep(const QORNotification& /*notification*/) override { return 1; }
    void UnreferenceRep() override;
};

class QOR_VIS_API QORExtIVisuModelForRep2D : public QORExtIVisuModelForRep {
    QOR_DECLARE_CLASS(QORExtIVisuModelForRep2D)
};

class QOR_VIS_API QORExtIVisuModelForRep3D : public QORExtIVisuModelForRep {
    QOR_DECLARE_CLASS(QORExtIVisuModelForRep3D)
};

class QOR_VIS_API QORExtIVisuLightModelForRep3D : public QORExtIVisuModelForRep3D {
    QOR_DECLARE_CLASS(QORExtIVisuLightModelForRep3D)

public:
    HRESULT SetVisuRep(QORRep* rep) override;
};

/// Its paths name every rep below its own, and the primitive that was picked.
class QOR_VIS_API QORExtIVisuModelForTesselatedRep3D : public QORExtIVisuModelForRep {
    QOR_DECLARE_CLASS(QORExtIVisuModelForTesselatedRep3D)

public:
    HRESULT BuildRepPath(const QORPathElement& path, QORRepPath& repPath) override;
    HRESULT BuildHighlightLook(const QORPathElement& path, QORRepPath& repPath) override;
    HRESULT DecodeGraphic(const QORPickPath& pickPath, QORPathElement& path) override;
};
