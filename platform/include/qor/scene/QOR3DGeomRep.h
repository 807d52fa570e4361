#pragma once

#include "qor/scene/QOR3DRep.h"

/// The tessellated geometry of one body, which can be asked what it is made of.
class QOR_PLATFORM_API QOR3DGeomRep : public QOR3DRep {
    QOR_DECLARE_CLASS(QOR3DGeomRep)

public:
    using QOR3DRep::QOR3DRep;

    virtual int IsSurfacic() const { return GeomNumberOfFaces() > 0; }
    /// Whether it is a single wire, with at most some points beside it.
    virtual int IsMonoWire() const;

    virtual int GeomNumberOfFaces() const = 0;
    virtual int GeomNumberOfEdges() const = 0;
    virtual int GeomNumberOfIsos() const = 0;
    virtual int GeomNumberOfElt(QORGeomType type) const = 0;
};
