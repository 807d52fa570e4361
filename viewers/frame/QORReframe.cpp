/*
 * Computes the bounding volume of a set of path elements and frames a viewer on it. Each path is
 * walked from leaf to root by a Climb, and the volumes of the paths are added up. Without a
 * viewpoint the reps come from the model objects through their visualisation interface; with one
 * they come from a rep path generated for that viewpoint.
 */
#include "qor/viewers/QORReframe.h"

#include <type_traits>

#include "qor/contract/QORI2DGeoVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/manager/QORHSO.h"
#include "qor/manager/QORVisManager.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRepPath.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QOR3DViewer.h"

namespace {

/// Given the reps of one path from the leaf upwards, finds the first proper volume and moves it by the bags above it.
template <class Volume, class Matrix, class Rep, class Bag>
class Climb {
public:
    void Pass(QORRep* passed) {
        const auto* rep = dynamic_cast<const Rep*>(passed);
        // While no proper volume is known, a bag is asked for its volume and its matrix is
        // skipped: it lies at or below whatever supplies the volume, so it must not move it.
        // Afterwards matrices pile up on the right, bag A and then its father B giving A * B.
        if (rep && !m_volume.IsProper())
            m_volume = rep->GetBoundingElement();
        else if (const auto* bag = dynamic_cast<const Bag*>(passed); bag && bag->GetMatrix())
            m_matrix = m_matrix * *bag->GetMatrix();
    }

    void Found(const Volume& volume) { m_volume = volume; }

    /// Empty unless a proper volume was found.
    Volume Result() const {
        Volume result = m_volume;
        return result.IsProper() ? result *= m_matrix : Volume();
    }

private:
    Volume m_volume;
    Matrix m_matrix;
};

using Climb3D = Climb<QOR3DBoundingSphere, QOR4x4Matrix, QOR3DRep, QOR3DBagRep>;
using Climb2D = Climb<QOR2DBoundingBox, QOR3x3Matrix, QOR2DRep, QOR2DBagRep>;

template <class Measure>
auto UnionOverPaths(QORXSO& set, Measure measure) {
    // An empty set, or one without path elements, returns this default-constructed volume.
    std::invoke_result_t<Measure, QORPathElement&> total;
    for (QORBaseUnknown* member : set)
        if (auto* path = QORKindCast<QORPathElement>(member))
            total += measure(*path);
    return total;
}

template <class Visu, class Climber>
auto MeasureThroughModel(QORPathElement& path) {
    Climber climb;
    for (int level = path.GetSize() - 1; level >= 0; --level)
        if (const auto visu = Query<Visu>(path[level]))
            climb.Pass(visu->GiveRep());
    return climb.Result();
}

QOR3DBoundingSphere MeasureThroughReps(QORPathElement& path, QORViewpoint* viewpoint) {
    QORRepPath reps(viewpoint);
    if (FAILED(QORVisManager::GetVisManager()->GenerateRepPathFromPathElement(path, viewpoint, reps, QORNoContext,
                                                                              QORGenerateRepPath)))
        return {};
    // 2D reps can only lie below the 3D ones.
    int level = reps.Size() - 1;
    Climb2D flat;
    // Stops at the first null or 3D rep, and the next loop goes on from the same level. With five
    // reps of which 4 and 3 are 2D, this loop takes 4 and 3 and the 3D climb takes 2, 1 and 0.
    for (; level >= 0 && reps[level] && !reps[level]->IsA3DRep(); --level)
        flat.Pass(reps[level]);
    Climb3D climb;
    // If the 2D part gave a proper sphere, the 3D climb only collects matrices; otherwise it still
    // looks for a volume itself.
    climb.Found(QOR3DBoundingSphere(flat.Result()));
    for (; level >= 0; --level)
        climb.Pass(reps[level]);
    return climb.Result();
}

}  // namespace

QOR3DBoundingSphere Get3DBoundingSphereOn(QORXSO& set, QORViewpoint* viewpoint) {
    return viewpoint ? Get3DBoundingSphereOnXSO(set, viewpoint)
                     : UnionOverPaths(set, MeasureThroughModel<QORI3DGeoVisu, Climb3D>);
}

QOR3DBoundingSphere Get3DBoundingSphereOnXSO(QORXSO& set, QORViewpoint* viewpoint) {
    return UnionOverPaths(set, [viewpoint](QORPathElement& path) { return MeasureThroughReps(path, viewpoint); });
}

QOR2DBoundingBox Get2DBoundingBoxOn(QORXSO& set) {
    return UnionOverPaths(set, MeasureThroughModel<QORI2DGeoVisu, Climb2D>);
}

void QORReframeOn(QORHSO& set, QOR3DViewer* viewer) {
    // An improper sphere, as from a set with nothing to show, leaves the view as it is.
    if (const QOR3DBoundingSphere sphere = Get3DBoundingSphereOn(set); viewer && sphere.IsProper())
        viewer->ReframeOn(sphere);
}

void QORReframeOn(QORHSO& set, QOR2DViewer* viewer) {
    if (const QOR2DBoundingBox box = Get2DBoundingBoxOn(set); viewer && box.IsProper())
        viewer->ReframeOn(box.GetMin().x, box.GetMax().x, box.GetMin().y, box.GetMax().y);
}
