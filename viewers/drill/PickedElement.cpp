/*
 * Decodes the pick into a path of model elements, walks it down from the top and builds the
 * highlight for the first element whose visualisation gives a rep. The 3D and 2D cases share one
 * template and differ only in the class of rep that they create.
 */
#include "viewers/drill/PickedElement.h"

#include "manager/highlight/PreselectionLook.h"
#include "qor/contract/QORI2DGeoVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/input/QORPickPath.h"
#include "qor/manager/QORVisManager.h"
#include "qor/reps/QORPathElementRep.h"
#include "qor/scene/QORPathElement.h"
#include "viewers/mediators/Mediators.h"

namespace {

template <class PathRep>
QOROwnedRep<QORRep> Highlight(QORRep& top, const QORPathElement& path, QORRepPath& repPath) {
    QORVisManager::GetVisManager()->BuildHighlightLook(top, path, repPath);
    auto* rep = new PathRep(path, repPath);
    rep->SetCSOOperationRep(1);
    qor::GivePreselectionLook(*rep);
    return QOROwnedRep<QORRep>(rep);
}

}  // namespace

QOROwnedRep<QORRep> qor::PutInHighlight(const QORPickPath& pick, QORRepPath& repPath) {
    const auto path = QORMake<QORPathElement>();
    Decode(pick, *path);
    path->InitToTopElement();
    while (const QORBaseUnknown* element = path->NextChildElement()) {
        // An element with a 3D visualisation is not asked for a 2D one, even if it gives no rep;
        // the walk then goes on to the next child.
        if (const auto visu = Query<QORI3DGeoVisu>(element)) {
            if (QORRep* rep = visu->GiveRep())
                return Highlight<QORPathElementRep>(*rep, *path, repPath);
        } else if (const auto flatVisu = Query<QORI2DGeoVisu>(element)) {
            if (QORRep* rep = flatVisu->GiveRep())
                return Highlight<QORPathElement2DRep>(*rep, *path, repPath);
        }
    }
    return nullptr;
}
