/*
 * Finds the interface through which a cell shows a model, and uses it to build, give, drop or
 * unreference the model's rep. The member functions that may reach model code first make the given
 * cell current, since a model may answer differently for each cell. FindQORIVisu is the common
 * entry for those that start from a model object. The static functions at the end only hang reps
 * in a viewpoint or under a father, or take them out.
 */
#include "manager/attachments/Attachments.h"

#include "contract/visu/RepPlace.h"
#include "manager/diagnostics/CrashInformation.h"
#include "manager/diagnostics/Traces.h"
#include "manager/queue/CommitQueue.h"
#include "qor/contract/QORI2DGeoVisu.h"
#include "qor/contract/QORIVisu.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORViewpoint.h"

namespace qor {
namespace {

/// The rep that `visu` has, up to date or not.
QORRep* PresentRep(QORIVisu& visu) {
    // An outdated rep is asked for with a default context instead. The pointer starts as null, so
    // a model that sets nothing gives null.
    if (visu.IsRepUpToDate())
        return visu.GiveRep();
    QORVisRepContext context;
    QORRep* rep = nullptr;
    visu.GiveContextualRep(context, rep);
    return rep;
}

template <class... Arguments>
void TraceUnreference(const char* format, const Arguments&... arguments) {
    traprint(UnreferenceTrace(), kTraceLevel, format, arguments...);
}

}  // namespace

QORRef<QORIVisu> Attachments::FindQORIVisu(Cell* cell, QORBaseUnknown* object) {
    if (!cell || !object)
        return nullptr;
    // The model may answer for the cell that asks.
    const Visit visit(m_manager, cell);
    // A model in its own mode that yields no interface falls through to the cell's list.
    if (m_manager.m_commit->IsInOwnVisuMode(object))
        if (auto visu = m_manager.m_commit->VisuOfOwnMode(*cell, *object))
            return visu;
    // The order of the list decides. With identifiers A and B, an object that answers to both is
    // shown through A, and through B only when A fails.
    for (const _GUID* id : cell->GetVisuList())
        if (auto visu = Query<QORIVisu>(object, *id))
            return visu;
    return nullptr;
}

QORRep* Attachments::RepOf(Cell* cell, QORBaseUnknown* object) {
    // Visit does nothing for a null cell or one that is current already, so this outer scope is
    // what brackets the build in those cases.
    const CellScope scope(m_manager);
    const Visit visit(m_manager, cell);
    const auto visu = FindQORIVisu(cell, object);
    return visu ? visu->GetRep() : nullptr;
}

QORRep* Attachments::GiveRep(Cell* cell, QORBaseUnknown* object) {
    // FindQORIVisu ends its own visit when it returns. This one keeps the cell current while the
    // rep is asked for as well.
    const Visit visit(m_manager, cell);
    const auto visu = FindQORIVisu(cell, object);
    return visu ? PresentRep(*visu) : nullptr;
}

RepPlace Attachments::DropRep(Cell* cell, QORIVisu& visu) {
    QORRep* rep = visu.GiveRep();
    if (!rep)
        return {};
    const CellScope scope(m_manager);
    const Visit visit(m_manager, cell);
    // The place must be read before the destruction, while the rep still hangs there. BuildRepIn
    // takes it back to hang the successor.
    RepPlace place(*rep);
    rep->Destroy();
    return place;
}

QORRep* Attachments::BuildRepIn(Cell* cell, const RepPlace& place, QORIVisu& visu) {
    const CellScope scope(m_manager);
    const Visit visit(m_manager, cell);
    QORRep* rep = visu.GetRep();
    // When the model builds nothing, the place stays unfilled and the caller gets null.
    if (rep)
        place.Fill(*rep);
    return rep;
}

HRESULT Attachments::UnreferenceRep(Cell* cell, QORModelIdentificator& model, bool use2D) {
    QORBaseUnknown* object = model.GetId();
    if (!object)
        return E_FAIL;
    const bool dead = object->IsNull();
    if (dead)
        ReportDeadModel(*object, m_manager.m_commit->Events());

    const Visit visit(m_manager, cell);
    auto visu = FindQORIVisu(cell, object);
    // The fallback needs both the caller's consent and a 3D cell. For a 2D cell with use2D set,
    // the interface stays empty and the call fails below.
    if (!visu && use2D && cell && cell->Has(Cell::ThreeDimensional)) {
        TraceUnreference("\n*** Unref \033[31m Rep2D on prend QORI2DGeoVisu \033[0m \n");
        visu = Query<QORI2DGeoVisu>(object);
    }
    // A dead model fails here even if an interface was found.
    if (dead || !visu) {
        TraceUnreference("\n*** Unref KO KO model %s(%x) \n", ClassOf{object}, object);
        TraceUnreference("      pas interface de visu trouvee ; cell= %x\n", cell);
        return E_FAIL;
    }

    // Manipulators that go through the rep are removed while it still exists, before the model is
    // told to let it go.
    if (const QORRep* rep = PresentRep(*visu)) {
        TraceUnreference("\n*** Unref de la rep %x \n", rep);
        m_manager.m_commit->Manipulators().RemoveThrough(*rep, /*setAside=*/false);
    }
    TraceUnreference("\n*** Unref de model %s(%x) \n", ClassOf{object}, object);
    TraceUnreference("       interface de visu trouvee ; cell= %x\n", cell);
    visu->UnreferenceRep();
    return S_OK;
}

HRESULT Attachments::DestroyRep(QORRep& rep, Cell* cell) {
    if (!cell)
        return E_FAIL;
    // The rep is taken as given, so the caller must pass the cell that it belongs to.
    const CellScope scope(m_manager, cell);
    rep.Destroy();
    return S_OK;
}

void Attachments::AddRep(const Cell* cell, QORRep* rep) {
    if (cell && cell->Has(Cell::Furtive))
        cell->GetViewpoint()->AddFurtiveRep(rep);
    else if (cell)
        cell->GetViewpoint()->AddRep(rep);
}

// One call serves furtive and ordinary reps alike, unlike AddRep, which chooses between two.
void Attachments::RemoveRep(const Cell* cell, QORRep* rep) {
    if (cell)
        cell->GetViewpoint()->RemoveRep(rep);
}

void Attachments::AddChild(const Cell* cell, QORRep* father, QORRep* child) {
    // A father counted 1 and a child counted 0 are left apart, without a word to the caller.
    if (cell && father && child && father->GetRefNbr() > 0 && child->GetRefNbr() > 0)
        father->AddChild(child);
}

// The counts are not tested here, so a child whose count has already fallen to 0 can still be
// taken out.
void Attachments::RemoveChild(const Cell* cell, QORRep* father, QORRep* child) {
    if (cell && father)
        father->RemoveChild(child);
}

}  // namespace qor
