#include "contract/visu/RepPlace.h"
#include "manager/core/PathManipulators.h"
#include "manager/diagnostics/CrashInformation.h"
#include "manager/diagnostics/Traces.h"
#include "qor/contract/QORI2DGeoVisu.h"
#include "qor/contract/QORIVisu.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORViewpoint.h"

using qor::ClassOf;

namespace {

/// The rep that `visu` has, up to date or not.
QORRep* PresentRep(QORIVisu& visu) {
    if (visu.IsRepUpToDate())
        return visu.GiveRep();
    QORVisRepContext context;
    QORRep* rep = nullptr;
    visu.GiveContextualRep(context, rep);
    return rep;
}

template <class... Arguments>
void TraceUnreference(const char* format, const Arguments&... arguments) {
    traprint(qor::UnreferenceTrace(), qor::kTraceLevel, format, arguments...);
}

}  // namespace

QORRef<QORIVisu> l_QORVisManager::FindQORIVisu(QORBaseUnknown* object) {
    if (!m_currentCell || !object)
        return nullptr;
    // Few objects have a visu mode of their own, and asking an empty set still costs a division.
    if (!m_objectsInOwnVisuMode.empty() && m_objectsInOwnVisuMode.contains(object))
        if (auto visu = VisuOfOwnMode(*object))
            return visu;
    for (const _GUID* id : m_currentCell->GetVisuList())
        if (auto visu = Query<QORIVisu>(object, *id))
            return visu;
    return nullptr;
}

QORRep* l_QORVisManager::BuildRep(const QORModelIdentificator& model) {
    return RepOf(model.GetId());
}

QORRep* l_QORVisManager::RepOf(QORBaseUnknown* object) {
    const CellScope scope(*this);
    const auto visu = FindQORIVisu(object);
    return visu ? visu->GetRep() : nullptr;
}

QORRep* l_QORVisManager::GiveRep(const QORModelIdentificator& model) {
    const auto visu = FindQORIVisu(model.GetId());
    return visu ? PresentRep(*visu) : nullptr;
}

qor::RepPlace l_QORVisManager::DropRep(QORIVisu& visu) {
    QORRep* rep = visu.GiveRep();
    if (!rep)
        return {};
    const CellScope scope(*this);
    qor::RepPlace place(*rep);
    rep->Destroy();
    return place;
}

QORRep* l_QORVisManager::BuildRepIn(const qor::RepPlace& place, QORIVisu& visu) {
    const CellScope scope(*this);
    QORRep* rep = visu.GetRep();
    if (rep)
        place.Fill(*rep);
    return rep;
}

HRESULT l_QORVisManager::UnreferenceRep(QORModelIdentificator& model, int use2D) {
    QORBaseUnknown* object = model.GetId();
    if (!object)
        return E_FAIL;
    const bool dead = object->IsNull();
    if (dead)
        qor::ReportDeadModel(*object, *m_events);

    auto visu = FindQORIVisu(object);
    if (!visu && use2D && CurrentCellHas(Cell::ThreeDimensional)) {
        TraceUnreference("\n*** Unref \033[31m Rep2D on prend QORI2DGeoVisu \033[0m \n");
        visu = Query<QORI2DGeoVisu>(object);
    }
    if (dead || !visu) {
        TraceUnreference("\n*** Unref KO KO model %s(%x) \n", ClassOf{object}, object);
        TraceUnreference("      pas interface de visu trouvee ; cell= %x\n", m_currentCell);
        return E_FAIL;
    }

    if (const QORRep* rep = PresentRep(*visu)) {
        TraceUnreference("\n*** Unref de la rep %x \n", rep);
        m_pathManipulators->RemoveThrough(*rep, /*setAside=*/false);
    }
    TraceUnreference("\n*** Unref de model %s(%x) \n", ClassOf{object}, object);
    TraceUnreference("       interface de visu trouvee ; cell= %x\n", m_currentCell);
    visu->UnreferenceRep();
    return S_OK;
}

HRESULT l_QORVisManager::DestroyRep(QORRep& rep, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                    const list<_GUID>& visuList) {
    Cell* cell = m_table->Search(treeRoot, viewpoint, &visuList);
    if (!cell)
        return E_FAIL;
    const CellScope scope(*this, cell);
    rep.Destroy();
    return S_OK;
}

void l_QORVisManager::AddRep(QORRep* rep) {
    if (CurrentCellHas(Cell::Furtive))
        m_currentCell->GetViewpoint()->AddFurtiveRep(rep);
    else if (m_currentCell)
        m_currentCell->GetViewpoint()->AddRep(rep);
}

void l_QORVisManager::RemoveRep(QORRep* rep) {
    if (m_currentCell)
        m_currentCell->GetViewpoint()->RemoveRep(rep);
}

void l_QORVisManager::AddChild(QORRep* father, QORRep* child) {
    if (m_currentCell && father && child && father->GetRefNbr() > 0 && child->GetRefNbr() > 0)
        father->AddChild(child);
}

void l_QORVisManager::RemoveChild(QORRep* father, QORRep* child) {
    if (m_currentCell && father)
        father->RemoveChild(child);
}

void l_QORVisManager::UpdateRef(int delta, QORRep* rep) {
    for (; rep && delta > 0; --delta)
        rep->AddRefNbr();
    for (; rep && delta < 0; ++delta)
        rep->SubRefNbr();
}
