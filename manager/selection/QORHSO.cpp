/*
 * Commits the highlighted set's batches with callbacks that global switches can silence, and
 * builds placed reps for its paths. The two rep functions share one template that differs in
 * interface, bag and matrix type.
 */
#include "qor/manager/QORHSO.h"

#include "qor/contract/QORCsoNotifications.h"
#include "qor/contract/QORI2DGeoVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/manager/QORVisSwitches.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORPathElement.h"

QOR_IMPLEMENT_CLASS(QORHSO, QORXSO)

void QORHSO::EndAddElements() {
    // The switch silences the callbacks only; the members are updated either way.
    CommitAdditions(!QORVisTrapSelectionGraphOptim);
}

void QORHSO::EndRemoveElements() {
    CommitRemovals(!QORVisTrapSelectionGraphOptim);
}

void QORHSO::Empty() {
    // The switch decides the type of notification, and with it whether the trap switch can silence
    // it.
    if (_QORVisShowOptimStep3) {
        QOREmptyElements notification;
        CommitEmptying(notification, true);
    } else {
        QORRemoveElements notification;
        CommitEmptying(notification, !QORVisTrapSelectionGraphOptim);
    }
}

namespace {

template <class Visu, class Bag, class Matrix>
Bag* PlaceLowestRep(const QORPathElement& path) {
    auto* bag = new Bag;
    Matrix placement;
    // Climbs from the leaf. The first rep found goes into the bag, and the matrices of the bags
    // above it are multiplied in. If in A/B/C only A and B have reps, B's is placed by A's matrix.
    // This relies on the bag staying empty when a null rep is added.
    for (int level = path.GetSize() - 1; level >= 0; --level) {
        const auto visu = Query<Visu>(path[level]);
        QORRep* rep = visu ? visu->GiveRep() : nullptr;
        if (bag->GetChildren()->IsEmpty())
            bag->AddChild(rep);
        else if (const Bag* father = QORKindCast<Bag>(rep); father && father->GetMatrix())
            placement = placement * *father->GetMatrix();
    }
    bag->SetMatrix(placement);
    return bag;
}

template <class Visu, class Bag, class Matrix>
list<QORRep>* PlaceLowestReps(const QORHSO& set) {
    auto* bags = new list<QORRep>;
    // Members that are not paths get no bag, so positions in the list may differ from those in the
    // set.
    for (int index = 0; index < set.GetSize(); ++index)
        if (const auto* path = QORKindCast<QORPathElement>(set[index]))
            bags->Append(PlaceLowestRep<Visu, Bag, Matrix>(*path));
    return bags;
}

}  // namespace

list<QORRep>* QORHSO3DRep(const QORHSO& set) {
    return PlaceLowestReps<QORI3DGeoVisu, QOR3DBagRep, QOR4x4Matrix>(set);
}

list<QORRep>* QORHSO2DRep(const QORHSO& set) {
    return PlaceLowestReps<QORI2DGeoVisu, QOR2DBagRep, QOR3x3Matrix>(set);
}
