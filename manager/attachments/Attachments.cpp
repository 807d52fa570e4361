#include "contract/visu/RepPlace.h"
#include "manager/diagnostics/AttachmentTraces.h"
#include "manager/furtive/FurtiveDrawing.h"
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

using qor::TraceEvent;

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
    for (int level = repPath ? repPath->Size() - 2 : -1; level >= 0; --level)
        if (const auto* father = QORKindCast<Bag>((*repPath)[level]); father && father->GetMatrix())
            product = product * *father->GetMatrix();
    if (auto* placed = QORKindCast<Bag>(bag))
        placed->SetMatrix(product);
}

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

HRESULT l_QORVisManager::AttachTo(QORPathElement* treeRoot, QORViewpoint* viewpoint, const list<_GUID>& visuList,
                                  QORCommand* fatherCommand, int furtive, int localMatrix, int localGraphicAttributes,
                                  int connectToModelDispatcher, int crossHighlight, int embedded) {
    if (!viewpoint)
        return E_FAIL;
    qor::EventRecord record("AttachTo");
    qor::TraceAttach({treeRoot, viewpoint, &visuList, fatherCommand, furtive, localMatrix, localGraphicAttributes,
                      connectToModelDispatcher, crossHighlight, embedded},
                     record);
    if (m_currentCell)
        m_currentCell->SetState(m_currentState);
    if (!treeRoot)
        return Refuse(record, "_Table or iTreeRoot is NULL");
    if (!treeRoot->GetLeaf())
        return Refuse(record, "rootModel or iViewpoint is NULL");
    const QORWeakCell cell = m_table->Add(treeRoot->GetLeaf(), treeRoot, viewpoint, visuList, furtive, localMatrix,
                                          localGraphicAttributes, crossHighlight, embedded);
    if (!cell)
        return RefuseRepeat(record);

    const CellScope scope(*this);
    if (cell->IsFurtive())
        m_furtive->Add(*cell.Get());
    OpenCell(*cell.Get(), connectToModelDispatcher);
    if (cell && !cell->IsFurtive())
        AddRep(cell->GetBagRep());
    if (cell && localMatrix)
        ApplyLocalMatrix();
    if (FAILED(PopulateCurrentCell(fatherCommand, record)))
        return E_FAIL;

    if (!cell->IsFurtive()) {
        if (QORViewer* viewer = cell->GetViewer())
            viewer->Draw();
    } else if (m_commitDepth == 0) {
        m_furtive->AskRedraw(*cell.Get());
        p_PostProcessModifyFurtiveCell();
    }
    return S_OK;
}

HRESULT l_QORVisManager::AttachTo(QORRep* rep, QORViewpoint* viewpoint, QORCommand* fatherCommand, int furtive,
                                  int localMatrix, int localGraphicAttributes) {
    if (!rep || !viewpoint)
        return E_FAIL;
    qor::EventRecord record("AttachTo");
    qor::TraceAttach(*rep, {nullptr, viewpoint, nullptr, fatherCommand, furtive, localMatrix, localGraphicAttributes});

    const auto model = MakeModelFor(*rep);
    const auto treeRoot = QORMake<QORPathElement>(model.Get());
    _GUID id = rep->IsA3DRep() ? IID_QORI3DGeoVisu : IID_QORI2DGeoVisu;
    // The model is new, so the table cannot know it already.
    Cell* cell =
        m_table->Add(model.Get(), treeRoot.Get(), viewpoint, {&id}, furtive, localMatrix, localGraphicAttributes);

    const CellScope scope(*this);
    OpenCell(*cell, true);
    AddRep(cell->GetBagRep());
    if (FAILED(PopulateCurrentCell(fatherCommand, record)))
        return E_FAIL;
    if (QORViewer* viewer = cell->GetViewer())
        viewer->Draw();
    return S_OK;
}

/// Makes a new cell current, with the references, the subscription and the selection sets that it has until detached.
void l_QORVisManager::OpenCell(Cell& cell, bool connect) {
    cell.SetState(m_currentState);
    MakeCurrent(&cell);
    cell.GetTreeRoot()->AddRef();
    cell.GetRootModel()->AddRef();
    if (connect)
        ConnectToModelDispatcher(cell.GetRootModel(), &cell);

    QORViewpoint* viewpoint = cell.GetViewpoint();
    const Cell& first = *m_table->SearchFirst(viewpoint);
    if (QORXSO* preselection = first.GetPSO())
        AttachPSOTo(&cell, preselection, viewpoint);
    if (QORXSO* highlight = first.GetHSO())
        AttachHSOTo(&cell, highlight, viewpoint);
}

void l_QORVisManager::ApplyLocalMatrix() {
    const auto repPath = QORAdopt(
        CreateOperationElementRepresentation(m_currentCell->GetTreeRoot(), QORPreselectionContext, QORGenerateRepPath));
    if (CurrentCellHas(Cell::ThreeDimensional))
        PlaceLikeLeaf<QOR3DBagRep, QOR4x4Matrix>(m_currentCell->GetBagRep(), repPath.Get());
    else if (m_currentCell)
        PlaceLikeLeaf<QOR2DBagRep, QOR3x3Matrix>(m_currentCell->GetBagRep(), repPath.Get());
}

/// Gives the cell its selector and the rep of its root. On success the cell still exists.
HRESULT l_QORVisManager::PopulateCurrentCell(QORCommand* fatherCommand, qor::EventRecord& record) {
    if (m_currentCell && fatherCommand)
        m_currentCell->SetSelector(new QORSelector(fatherCommand, "Selector", m_currentCell->GetBagRep()));
    QORRep* rep = m_currentCell ? RepOf(m_currentCell->GetRootModel()) : nullptr;
    record.SetText("info", "current cell set to previous cell");
    RebuildTableRep();
    if (!rep || !m_currentCell) {
        qor::TraceOutcome("\nFAILED : Creation de la rep du root KO");
        return Refuse(record, "rep creation of the root failed");
    }
    AddChild(m_currentCell->GetBagRep(), rep);
    qor::TraceOutcome("\nSUCCEEDED : attachement cellule (0x%x) OK", m_currentCell);
    record.SetResult(S_OK);
    return S_OK;
}

QORCommand* l_QORVisManager::FatherCommandOf(const Cell& cell) {
    return cell.GetSelector() ? cell.GetSelector()->GetFather() : nullptr;
}

HRESULT l_QORVisManager::ConnectToModelDispatcher(QORBaseUnknown* root, Cell* cell) {
    const auto events = Query<QORIModelEvents>(root);
    QORNotificationDispatcher* dispatcher = events ? events->GetDispatcher() : nullptr;
    const int callback =
        AddCallback(dispatcher, QORNotificationDispatcher::GetConnexion(), &l_QORVisManager::SomethingHappens);
    if (callback == 0) {
        m_table->SetCallback(cell, 0, nullptr);
        return E_FAIL;
    }
    dispatcher->AddRef();
    m_table->SetCallback(cell, callback, dispatcher);
    TraceEvent("\nQORVisManager::ConnectToModelDispatcher");
    TraceEvent("\n\t\toModelCallback     : %d", callback);
    TraceEvent("\n\t\toModelDispatcher   : %d", dispatcher);
    return S_OK;
}

/// Always unsubscribes. The answer says whether the cell was connected.
HRESULT l_QORVisManager::DisconnectFromModelDispatcher(Cell* cell) {
    const bool connected = cell->Has(Cell::Connected);
    if (const auto dispatcher = QORAdopt(cell->GetDispatcher())) {
        RemoveCallback(dispatcher.Get(), cell->GetCallback());
        m_table->SetCallback(cell, 0, nullptr);
    }
    return connected ? S_OK : E_FAIL;
}

HRESULT l_QORVisManager::DuplicateViewpoint(QORViewpoint* from, QORViewpoint* to) {
    if (!to || !m_table->SearchAll(from))
        return E_FAIL;
    const CellScope scope(*this);
    HRESULT result = S_OK;
    for (const QORWeakCell& cell : Watch(m_table->SearchAll(from)))
        if (cell && SUCCEEDED(result))
            result = AttachTo(cell->GetTreeRoot(), to, cell->GetVisuList(), FatherCommandOf(*cell.Get()),
                              cell->IsFurtive(), cell->Has(Cell::LocalMatrix), cell->Has(Cell::LocalGraphicAttributes),
                              /*connectToModelDispatcher=*/0, cell->GetCrossHighlight(), cell->Has(Cell::Embedded));

    const QORWeakCell first = m_table->SearchFirst(from);
    if (first && first->GetHSO())
        AttachHSOTo(first->GetHSO(), to);
    if (first && first->GetPSO())
        AttachPSOTo(first->GetPSO(), to);
    RedrawStaledViewpoints();
    return result;
}

HRESULT l_QORVisManager::SwapToNoshowSpace(QORViewpoint* viewpoint, int keepState) {
    if (!viewpoint)
        return S_OK;
    for (const QORWeakCell& cell : Watch(m_table->SearchAll(viewpoint))) {
        if (!cell || cell->GetState() != QORCellShownOnly)
            continue;
        if (!keepState)
            cell->SetState(QORCellSwapping);
        MakeCurrent(cell.Get());
        // A ready-made rep is its maker's, and nobody could build it again.
        const auto visu =
            QORKindCast<QORModelForRep>(cell->GetRootModel()) ? nullptr : FindQORIVisu(cell->GetRootModel());
        QORRep* rep = visu ? BuildRepIn(DropRep(*visu), *visu) : nullptr;
        if (cell)
            AddChild(cell->GetBagRep(), rep);
        if (cell && !keepState)
            cell->SetState(QORCellComplete);
    }
    m_currentCell = nullptr;
    if (!keepState)
        m_currentState = QORCellComplete;
    return S_OK;
}
