/*
 * Attaches models, or ready-made reps, to viewpoints as cells of the manager's table, and changes,
 * copies or rebuilds such cells. Both forms of `Attach` add a cell, make it the current one, open
 * it, and then have `Populate` get the root's rep and hang it under the cell's bag. The order
 * counts, because the models build for whichever cell is current. Building can cost the cell its
 * life, so many steps hold it weakly and test it again before they go on. `DuplicateViewpoint`
 * goes through `Attach` for each cell, while `SwapToNoshowSpace` keeps the cells and renews only
 * their reps.
 */
#include "manager/attachments/Attachments.h"

#include "contract/visu/RepPlace.h"
#include "manager/decoding/PickDecoder.h"
#include "manager/diagnostics/AttachmentTraces.h"
#include "manager/furtive/FurtiveDrawing.h"
#include "manager/highlight/Highlighting.h"
#include "manager/queue/CommitQueue.h"
#include "qor/contract/QORI2DGeoVisu.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/contract/QORIModelEvents.h"
#include "qor/contract/QORModelForRep2D.h"
#include "qor/contract/QORModelForRep3D.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRepPath.h"
#include "qor/scene/QORViewpoint.h"
#include "qor/system/QORNotificationDispatcher.h"
#include "qor/viewers/QORSelector.h"
#include "qor/viewers/QORViewer.h"

namespace qor {
namespace {

HRESULT Refuse(qor::EventRecord& record, const char* reason) {
    record.SetResult(E_FAIL).SetText("error", reason);
    return E_FAIL;
}

HRESULT RefuseRepeat(qor::EventRecord& record) {
    qor::TraceOutcome("\nFAILED : Attachement d'une nouvelle cellule KO");
    record.SetText("info", "current cell set to previous cell");
    return Refuse(record, "cell creation failed");
}

/// Gives `bag` the product of the matrices above the leaf of `repPath`, which may be null.
template <class Bag, class Matrix>
void PlaceLikeLeaf(QORRep* bag, const QORRepPath* repPath) {
    Matrix product;
    // Starts at the leaf's father. For a path of 4 reps the levels are 2, 1 and 0, which gives M2
    // * M1 * M0. A null path, or one with a single rep, starts at -1, so the bag gets the matrix
    // just as it was constructed. Fathers of another kind, or without a matrix, are passed over.
    for (int level = repPath ? repPath->Size() - 2 : -1; level >= 0; --level)
        if (const auto* father = QORKindCast<Bag>((*repPath)[level]); father && father->GetMatrix())
            product = product * *father->GetMatrix();
    if (auto* placed = QORKindCast<Bag>(bag))
        placed->SetMatrix(product);
}

// Wraps a ready-made rep in a model, so that it can have a path and a cell as any model object
// has. `Rebuild` knows such a root by this class.
QORRef<QORModelForRep> MakeModelFor(QORRep& rep) {
    QORRef<QORModelForRep> model;
    if (rep.IsA3DRep())
        model = QORMake<QORModelForRep3D>();
    else
        model = QORMake<QORModelForRep2D>();
    model->SetRep(&rep);
    return model;
}

}  // namespace

HRESULT Attachments::Attach(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
                            QORCommand* fatherCommand, const AttachOptions& options) {
    if (!viewpoint)
        return E_FAIL;
    EventRecord record("AttachTo");
    // Traced before the path is tested, so that refused calls show up too; `treeRoot` may still be
    // null here.
    TraceAttach({treeRoot, viewpoint, &visuList, fatherCommand, options.furtive, options.localMatrix,
                 options.localGraphicAttributes, options.connect, options.crossHighlight, options.embedded},
                record);
    // The former cell is current again at the end, in the state in which the manager holds it now.
    const CellScope former(m_manager);
    if (Cell* saved = former.Saved())
        saved->SetState(m_manager.m_currentState);
    // Both tests come before `Add`, so that a refused path leaves no cell in the table.
    if (!treeRoot)
        return Refuse(record, "_Table or iTreeRoot is NULL");
    if (!treeRoot->GetLeaf())
        return Refuse(record, "rootModel or iViewpoint is NULL");
    // Null when the table takes no new cell, which is reported as a repeated attachment. The
    // reference is weak because the steps below may end the cell.
    const QORWeakCell cell =
        m_manager.m_table->Add(treeRoot->GetLeaf(), treeRoot, viewpoint, visuList, options.furtive, options.localMatrix,
                               options.localGraphicAttributes, options.crossHighlight, options.embedded);
    if (!cell)
        return RefuseRepeat(record);

    if (cell->IsFurtive())
        m_manager.m_furtive->Add(*cell.Get());
    // The new cell is current while the models build for it.
    cell->SetState(m_manager.m_currentState);
    // Declared after `former`, so it ends first, and the former cell is the one that remains
    // current.
    const CellScope scope(m_manager, cell.Get());
    Open(*cell.Get(), options.connect);
    // The bag of a furtive cell is not added here: `m_furtive` has the cell already, and `Show`
    // asks for its drawing.
    if (cell && !cell->IsFurtive())
        AddRep(cell.Get(), cell->GetBagRep());
    if (cell && options.localMatrix)
        ApplyLocalMatrix(*cell.Get());
    if (FAILED(Populate(cell, fatherCommand, record)))
        return E_FAIL;
    Show(cell);
    return S_OK;
}

HRESULT Attachments::Attach(QORRep& rep, QORViewpoint* viewpoint, QORCommand* fatherCommand,
                            const AttachOptions& options) {
    if (!viewpoint)
        return E_FAIL;
    EventRecord record("AttachTo");
    TraceAttach(rep, {nullptr, viewpoint, nullptr, fatherCommand, options.furtive, options.localMatrix,
                      options.localGraphicAttributes});

    // These two references end with the call. `Open` adds the ones that the cell keeps until it is
    // detached.
    const auto model = MakeModelFor(rep);
    const auto treeRoot = QORMake<QORPathElement>(model.Get());
    // The list of visualization interfaces has this one entry, chosen by the rep's dimension.
    _GUID id = rep.IsA3DRep() ? IID_QORI3DGeoVisu : IID_QORI2DGeoVisu;
    // The model is new, so the table cannot know it already.
    const QORWeakCell cell = m_manager.m_table->Add(model.Get(), treeRoot.Get(), viewpoint, {&id}, options.furtive,
                                                    options.localMatrix, options.localGraphicAttributes);

    cell->SetState(m_manager.m_currentState);
    const CellScope scope(m_manager, cell.Get());
    Open(*cell.Get(), true);
    AddRep(cell.Get(), cell->GetBagRep());
    if (FAILED(Populate(cell, fatherCommand, record)))
        return E_FAIL;
    if (QORViewer* viewer = cell->GetViewer())
        viewer->Draw();
    return S_OK;
}

/// Gives a new cell the references, the subscription and the selection sets that it has until detached.
void Attachments::Open(Cell& cell, bool connect) {
    cell.GetTreeRoot()->AddRef();
    cell.GetRootModel()->AddRef();
    if (connect)
        ConnectToModelDispatcher(cell.GetRootModel(), &cell);

    QORViewpoint* viewpoint = cell.GetViewpoint();
    // The new cell is in the table by now, so the search finds at least that one. When the
    // viewpoint has older cells, the new one joins the selection sets of the first, so that they
    // highlight together.
    const Cell& first = *m_manager.m_table->SearchFirst(viewpoint);
    if (QORXSO* preselection = first.GetPSO())
        m_manager.AttachPSOTo(&cell, preselection, viewpoint);
    if (QORXSO* highlight = first.GetHSO())
        m_manager.AttachHSOTo(&cell, highlight, viewpoint);
}

void Attachments::ApplyLocalMatrix(Cell& cell) {
    // `cell` is a plain reference and must not be touched after the path has been made, unless
    // `alive` still holds.
    const QORWeakCell alive = &cell;
    const auto repPath = QORAdopt(
        m_manager.m_decoder->CreateRepPath(cell, *cell.GetTreeRoot(), {QORPreselectionContext, QORGenerateRepPath}));
    if (!alive)
        return;
    if (cell.Has(Cell::ThreeDimensional))
        PlaceLikeLeaf<QOR3DBagRep, QOR4x4Matrix>(cell.GetBagRep(), repPath.Get());
    else
        PlaceLikeLeaf<QOR2DBagRep, QOR3x3Matrix>(cell.GetBagRep(), repPath.Get());
}

HRESULT Attachments::Populate(const QORWeakCell& cell, QORCommand* fatherCommand, EventRecord& record) {
    // The selector is set before the rep is built, and works on the cell's bag, which exists
    // already. Without a father command the cell gets no selector.
    if (cell && fatherCommand)
        cell->SetSelector(new QORSelector(fatherCommand, "Selector", cell->GetBagRep()));
    // The model builds here. It may answer null, and the cell may be gone afterwards, hence the
    // double test below.
    QORRep* rep = cell ? RepOf(cell.Get(), cell->GetRootModel()) : nullptr;
    record.SetText("info", "current cell set to previous cell");
    // Done before the test, so that the table's rep is renewed after a failure as well.
    m_manager.RebuildTableRep();
    if (!rep || !cell) {
        TraceOutcome("\nFAILED : Creation de la rep du root KO");
        return Refuse(record, "rep creation of the root failed");
    }
    AddChild(cell.Get(), cell->GetBagRep(), rep);
    TraceOutcome("\nSUCCEEDED : attachement cellule (0x%x) OK", cell.Get());
    record.SetResult(S_OK);
    return S_OK;
}

/// A furtive cell is drawn by the commit that runs, or else by the redraw of the furtive cells.
void Attachments::Show(const QORWeakCell& cell) {
    if (!cell->IsFurtive()) {
        if (QORViewer* viewer = cell->GetViewer())
            viewer->Draw();
    } else if (m_manager.m_commit->Depth() == 0) {
        m_manager.m_furtive->AskRedraw(*cell.Get());
        m_manager.p_PostProcessModifyFurtiveCell();
    }
}

// Null for a cell without a selector.
QORCommand* Attachments::FatherCommandOf(const Cell& cell) {
    return cell.GetSelector() ? cell.GetSelector()->GetFather() : nullptr;
}

HRESULT Attachments::ConnectToModelDispatcher(QORBaseUnknown* root, Cell* cell) {
    const auto events = Query<QORIModelEvents>(root);
    QORNotificationDispatcher* dispatcher = events ? events->GetDispatcher() : nullptr;
    const int callback = m_manager.AddCallback(dispatcher, QORNotificationDispatcher::GetConnexion(),
                                               &l_QORVisManager::SomethingHappens);
    // A callback of 0 stands for no subscription, and the table is told so. `Open` does not look
    // at the answer, so a root without events can be attached all the same.
    if (callback == 0) {
        m_manager.m_table->SetCallback(cell, 0, nullptr);
        return E_FAIL;
    }
    // Only after the test above, since the dispatcher may be null when there is no callback.
    dispatcher->AddRef();
    m_manager.m_table->SetCallback(cell, callback, dispatcher);
    TraceEvent("\nQORVisManager::ConnectToModelDispatcher");
    TraceEvent("\n\t\toModelCallback     : %d", callback);
    TraceEvent("\n\t\toModelDispatcher   : %d", dispatcher);
    return S_OK;
}

/// Always unsubscribes. The answer says whether the cell was connected.
HRESULT Attachments::DisconnectFromModelDispatcher(Cell& cell) {
    // Read first, because clearing the callback below may change what the cell says of itself.
    const bool connected = cell.Has(Cell::Connected);
    if (const auto dispatcher = QORAdopt(cell.GetDispatcher())) {
        // The callback's number must be taken from the cell before `SetCallback` puts 0 in its
        // place.
        m_manager.RemoveCallback(dispatcher.Get(), cell.GetCallback());
        m_manager.m_table->SetCallback(&cell, 0, nullptr);
    }
    return connected ? S_OK : E_FAIL;
}

HRESULT Attachments::DuplicateViewpoint(QORViewpoint* from, QORViewpoint* to) {
    const QORVisManagerTable& table = *m_manager.m_table;
    if (!to || !table.SearchAll(from))
        return E_FAIL;
    const CellScope scope(m_manager);
    HRESULT result = S_OK;
    // `Attach` adds to the table during this walk, so the walk goes over weak references gathered
    // beforehand, and skips cells that have died. After the first failure no further cell is
    // attached, and that failure is the answer.
    for (const QORWeakCell& cell : l_QORVisManager::Watch(table.SearchAll(from)))
        if (cell && SUCCEEDED(result))
            result = Attach(cell->GetTreeRoot(), to, cell->GetVisuList(), FatherCommandOf(*cell.Get()),
                            {cell->IsFurtive(), cell->Has(Cell::LocalMatrix), cell->Has(Cell::LocalGraphicAttributes),
                             /*connect=*/0, cell->GetCrossHighlight(), cell->Has(Cell::Embedded)});

    // `Open` could only pass on sets that `to` had already. Those of `from` are handed over here,
    // once the new cells exist, even if one of them failed.
    const QORWeakCell first = table.SearchFirst(from);
    if (first && first->GetHSO())
        m_manager.AttachHSOTo(first->GetHSO(), to);
    if (first && first->GetPSO())
        m_manager.AttachPSOTo(first->GetPSO(), to);
    m_manager.RedrawStaledViewpoints();
    return result;
}

HRESULT Attachments::SwapToNoshowSpace(QORViewpoint* viewpoint, bool keepState) {
    if (!viewpoint)
        return S_OK;
    {
        // Each cell that is rebuilt stays current until the next one is, and none is at the end.
        CellScope none(m_manager);
        none.Forget();
        // Without `keepState` a cell goes from QORCellShownOnly through QORCellSwapping to
        // QORCellComplete, so a second call passes it over. With it, `Rebuild` leaves the state
        // alone.
        for (const QORWeakCell& cell : l_QORVisManager::Watch(m_manager.m_table->SearchAll(viewpoint)))
            if (cell && cell->GetState() == QORCellShownOnly)
                Rebuild(*cell.Get(), keepState);
    }
    if (!keepState)
        m_manager.m_currentState = QORCellComplete;
    return S_OK;
}

/// The model builds the root's rep again in the state that the cell has meanwhile.
void Attachments::Rebuild(Cell& cell, bool keepState) {
    const QORWeakCell alive = &cell;
    // Set before the model is asked, so that it builds for the new state.
    if (!keepState)
        cell.SetState(QORCellSwapping);
    CellScope scope(m_manager, &cell);
    // Leaves this cell current beyond the scope, as `SwapToNoshowSpace` expects.
    scope.Keep();
    // A ready-made rep is its maker's, and nobody could build it again.
    const auto visu =
        QORKindCast<QORModelForRep>(cell.GetRootModel()) ? nullptr : FindQORIVisu(&cell, cell.GetRootModel());
    // Being an argument, `DropRep` runs before the model builds, and its answer goes on to
    // `BuildRepIn`. Without a visualization interface the old rep is neither dropped nor built
    // again.
    QORRep* rep = visu ? BuildRepIn(&cell, DropRep(&cell, *visu), *visu) : nullptr;
    if (alive)
        AddChild(&cell, cell.GetBagRep(), rep);
    if (alive && !keepState)
        cell.SetState(QORCellComplete);
}

HRESULT Attachments::SetShowMode(QORViewpoint* viewpoint, const QORShowMode& mode) {
    // Any mode other than QORShow reaches the table as false.
    const HRESULT result = m_manager.m_table->SetShowMode(viewpoint, mode == QORShow);
    m_manager.RebuildTableRep();
    return result;
}

HRESULT Attachments::SetLayerFilter(QORViewpoint* viewpoint, QORLayerFilter* filter) {
    const HRESULT result = m_manager.m_table->SetLayerFilter(viewpoint, filter);
    m_manager.RebuildTableRep();
    return result;
}

HRESULT Attachments::SetSelector(QORSelector* selector, Cell* cell) {
    if (!cell)
        return E_FAIL;
    // Taken before the exchange; afterwards the cell would name the father of the new selector.
    QORCommand* father = FatherCommandOf(*cell);
    QORSelector* former = cell->GetSelector();
    cell->SetSelector(selector);
    // Destroyed only once the cell no longer points to it. Setting the same selector again must
    // not destroy it.
    if (former && former != selector)
        former->Destroy();

    if (selector) {
        // A replacement takes over the former selector's father, even a null one. The first
        // selector of a cell keeps the father that it came with.
        if (former)
            selector->SetFather(father);
        selector->AssociateToRep(cell->GetBagRep());
    } else if (QORRep* bag = cell->GetBagRep()) {
        // Taking the selector away also clears the bag's manipulator, so that the rep does not
        // hold on to one that has been destroyed.
        bag->SetManipulator(nullptr);
    }
    m_manager.RebuildTableRep();
    return S_OK;
}

}  // namespace qor
