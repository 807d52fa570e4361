/*
 * Lets models be given a finished rep. The 2D and 3D models store it and have their visualization
 * extension take it at once, whereas the light 3D model holds a weak reference and stores the rep
 * on the first GiveRep that finds one.
 */
#include "qor/contract/QORI2DGeoVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/contract/QORLightModelForRep3D.h"
#include "qor/contract/QORModelForRep2D.h"
#include "qor/contract/QORModelForTesselatedRep3D.h"
#include "qor/scene/QORVizSurfacicRepProxy.h"

QOR_IMPLEMENT_CLASS(QORModelForRep2D, QORModelForRep)
QOR_IMPLEMENT_CLASS(QORModelForRep3D, QORModelForRep)
QOR_IMPLEMENT_CLASS(QORModelForTesselatedRep3D, QORModelForRep3D)
QOR_IMPLEMENT_CLASS(QORLightModelForRep3D, QORModelForRep3D)

namespace {

/// Keeps `rep` and has the model's extension take it at once.
template <class Visu>
void Show(QORModelForRep& model, QORRep* rep) {
    // A null rep is ignored, so it cannot be used to clear the rep that the model already has.
    if (!rep)
        return;
    // The qualified name keeps the call out of the derived SetRep methods, which lead back here.
    // The rep must be stored before BuildRep runs, since the extension asks the model for it.
    model.QORModelForRep::SetRep(rep);
    if (auto visu = Query<Visu>(model))
        visu->BuildRep();
}

}  // namespace

void QORModelForRep2D::SetRep(QORRep* rep) {
    Show<QORI2DGeoVisu>(*this, rep);
}

void QORModelForRep3D::SetRep(QORRep* rep) {
    Show<QORI3DGeoVisu>(*this, rep);
}

void QORLightModelForRep3D::SetRep(QORRep* rep) {
    if (rep)
        m_lightRep = QORAdopt(rep->GetRepWeakRef());
}

void QORLightModelForRep3D::SetWeakRef(QORRepWeakRef* reference) {
    if (reference)
        m_lightRep = QORRef(reference);
}

QORRep* QORLightModelForRep3D::GiveRep() {
    // Without a weak reference the flag stays down, so one that is set later is still resolved.
    if (!m_resolved && m_lightRep) {
        // Set before the calls below, so that a GiveRep made from within them skips this block
        // instead of starting it again.
        m_resolved = true;
        if (auto* proxy = QORKindCast<QORVizSurfacicRepProxy>(GiveLightRep()))
            proxy->SwitchToFull();
        QORModelForRep::SetRep(GiveLightRep());
        if (auto visu = Query<QORI3DGeoVisu>(this))
            visu->SetVisuRep(GiveLightRep());
    }
    return QORModelForRep::GiveRep();
}
