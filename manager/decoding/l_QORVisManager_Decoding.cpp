#include "manager/highlight/Highlighting.h"
#include "qor/contract/QORModelForRep2D.h"
#include "qor/contract/QORModelForRep3D.h"
#include "qor/input/QORPickPath.h"
#include "qor/manager/QORVisManager.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/QORVisSwitches.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRep.h"

namespace {

bool UsesCache(const QORPickPath& pick) {
    return QORVisTrapSelectionHLOptim && pick.GetInteractiveContext() == QORIndicationContext;
}

template <class Model>
QORRef<QORBaseUnknown> MakeModelFor(QORRep& rep) {
    auto model = QORMake<Model>();
    model->SetRep(&rep);
    return model;
}

}  // namespace

// The tree-root path ends with the root, which the root's own decoding adds too; a path ignores such a repeat.
HRESULT l_QORVisManager::GeneratePathElementFromPickPath(const QORPickPath& pick, QORPathElement& path) {
    const QORInteractiveContext context = pick.GetInteractiveContext();
    if (context >= QORPreselectionContext && context <= QORIndicationContext)
        path.SetInteractiveContext(context);

    Cell* cell = pick.HasDeadRep() ? nullptr : FindPickedCell(pick);
    if (!cell)
        return E_FAIL;
    MakeCurrent(cell);
    const QORRef<QORPathElement> treeRoot(cell->GetTreeRoot());
    const bool startsWithTreeRoot = cell->Has(Cell::VisuMode);
    const bool needsTreeRoot = !startsWithTreeRoot && (cell->GetCrossHighlight() & QORAddTreeRoot);

    if (startsWithTreeRoot)
        for (int level = 0; level < treeRoot->GetSize(); ++level)
            path.AddChildElement((*treeRoot)[level]);
    const HRESULT result = DecodeNextGraphicElement(pick, path);
    if (needsTreeRoot)
        for (int level = treeRoot->GetSize() - 1; level >= 0; --level)
            path.AddFatherElement((*treeRoot)[level]);
    return result;
}

/// A pick starts at a cell's bag rep or, where the root's rep hangs in the viewpoint by itself, at that.
l_QORVisManager::Cell* l_QORVisManager::FindPickedCell(const QORPickPath& pick) {
    QORRep* top = pick.GetTopRep();
    if (!top || !pick.GetViewpoint())
        return nullptr;
    if (Cell* cell = m_table->SearchByBagRep(top); cell && cell->GetViewpoint() == pick.GetViewpoint())
        return cell;

    qor::PickDecodeCache& cache = m_highlighting->PickCache();
    for (const QORWeakCell& cell : Watch(m_table->SearchAll(pick.GetViewpoint()))) {
        if (!cell)
            continue;
        MakeCurrent(cell.Get());
        QORBaseUnknown& root = *cell->GetRootModel();
        QORRef<QORIVisu> visu = UsesCache(pick) ? cache.Find(cell.Get(), 0, root) : nullptr;
        if (!visu)
            visu = FindQORIVisu(&root);
        if (!visu || visu->GiveRep() != top)
            continue;
        if (UsesCache(pick))
            cache.Store(cell.Get(), 0, root, visu);
        return cell.Get();
    }
    return nullptr;
}

HRESULT l_QORVisManager::DecodeNextGraphicElement(const QORPickPath& pick, QORPathElement& path) {
    return pick.NextChildRep() ? DecodeGraphic(pick, path) : S_OK;
}

HRESULT l_QORVisManager::DecodeGraphic(const QORPickPath& pick, QORPathElement& path) {
    QORRep* rep = pick.GetCurrentRep();
    if (!rep || rep->GetRefNbr() < 1)
        return E_FAIL;
    QORRef<QORBaseUnknown> object(rep->GetIdentificator()->GetId());
    if (!object)
        return DecodeNextGraphicElement(pick, path);

    if (const auto* readyMade = QORKindCast<QORRep>(object.Get()); readyMade && m_currentCell) {
        object = readyMade->IsA3DRep() ? MakeModelFor<QORModelForRep3D>(*rep) : MakeModelFor<QORModelForRep2D>(*rep);
        path.AddChildElement(object.Get());
    }
    if (const QORRef<QORIVisu> visu = VisuForPick(pick, *object))
        return visu->DecodeGraphic(pick, path);
    path.AddChildElement(object.Get());
    return DecodeNextGraphicElement(pick, path);
}

QORRef<QORIVisu> l_QORVisManager::VisuForPick(const QORPickPath& pick, QORBaseUnknown& object) {
    if (!UsesCache(pick))
        return FindQORIVisu(&object);
    const int level = pick.GetCursorPosition() - 1;
    QORRef<QORIVisu> visu = m_highlighting->PickCache().Find(m_currentCell, level, object);
    if (!visu) {
        visu = FindQORIVisu(&object);
        m_highlighting->PickCache().Store(m_currentCell, level, object, visu);
    }
    return visu;
}
