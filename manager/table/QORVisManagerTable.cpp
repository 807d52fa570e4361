#include "qor/manager/QORVisManagerTable.h"

#include <algorithm>
#include <ranges>

#include "qor/scene/QORPathElement.h"

namespace {

using Cell = QORCellTableVisManager;

template <class Index>
auto CellsOf(const Index& byRoot, const QORBaseUnknown* root) {
    const auto [first, last] = byRoot.equal_range(root);
    return std::ranges::subrange(first, last) | std::views::transform([](auto& entry) { return entry.second.get(); });
}

bool Matches(const Cell& cell, const QORPathElement& treeRoot, const QORViewpoint* viewpoint,
             const list<_GUID>* visuList) {
    return (!viewpoint || cell.GetViewpoint() == viewpoint) && cell.GetTreeRoot() && *cell.GetTreeRoot() == treeRoot &&
           (!visuList || QORVisManagerTable::CompareListVisu(cell.GetVisuList(), *visuList));
}

/// Only the first place where the top of `stretch` occurs is tried.
bool OccursIn(const QORPathElement& stretch, const QORPathElement& path) {
    int start = 0;
    while (start < path.GetSize() && path[start] != stretch[0])
        ++start;
    for (int level = 0; level < stretch.GetSize(); ++level)
        if (path[start + level] != stretch[level])
            return false;
    return true;
}

}  // namespace

Cell* QORVisManagerTable::Add(QORBaseUnknown* root, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                              const list<_GUID>& visuList, int furtive, int localMatrix, int localGraphicAttributes,
                              int crossHighlight, int embedded) {
    if (Search(treeRoot, viewpoint, &visuList))
        return nullptr;
    auto created = std::make_unique<Cell>(root, treeRoot, viewpoint, visuList, furtive, localMatrix,
                                          localGraphicAttributes, crossHighlight, embedded);
    Cell* cell = created.get();
    m_byRoot.emplace_hint(m_byRoot.lower_bound(root), root, std::move(created));
    m_byViewpoint.Add(viewpoint, cell);
    m_byBagRep[cell->m_bagRepAddress] = cell;
    m_embeddedCount += cell->Has(Cell::Embedded);
    return cell;
}

HRESULT QORVisManagerTable::Remove(Cell* cell) {
    if (!cell)
        return E_FAIL;
    const auto [first, last] = m_byRoot.equal_range(cell->GetRootModel());
    const auto entry = std::find_if(first, last, [cell](const auto& other) { return other.second.get() == cell; });
    if (entry == last)
        return E_FAIL;

    SetCallback(cell, 0, nullptr);
    m_byViewpoint.Remove(cell->GetViewpoint(), cell);
    // The address of a bag that died early may have gone to the bag of a newer cell.
    if (const auto bag = m_byBagRep.find(cell->m_bagRepAddress); bag != m_byBagRep.end() && bag->second == cell)
        m_byBagRep.erase(bag);
    m_embeddedCount -= cell->Has(Cell::Embedded);
    const auto removed = m_byRoot.extract(entry);
    return S_OK;
}

HRESULT QORVisManagerTable::Remove(const QORPathElement* treeRoot, QORViewpoint* viewpoint) {
    return Remove(Search(treeRoot, viewpoint));
}

void QORVisManagerTable::SetCallback(Cell* cell, int callback, QORNotificationDispatcher* dispatcher) {
    if (!cell)
        return;
    if (Search(cell->m_callback) == cell)
        m_byCallback.erase(cell->m_callback);
    cell->m_callback = callback;
    cell->m_dispatcher = dispatcher;
    cell->Set(Cell::Connected, callback != 0);
    if (callback != 0)
        m_byCallback[callback] = cell;
}

Cell* QORVisManagerTable::Search(const QORBaseUnknown* root) const {
    const auto cells = CellsOf(m_byRoot, root);
    return cells.empty() ? nullptr : *cells.begin();
}

Cell* QORVisManagerTable::Search(int callback) const {
    const auto entry = m_byCallback.find(callback);
    return entry == m_byCallback.end() ? nullptr : entry->second;
}

Cell* QORVisManagerTable::Search(const QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                 const list<_GUID>* visuList) const {
    if (treeRoot)
        for (Cell* cell : CellsOf(m_byRoot, treeRoot->GetLeaf()))
            if (Matches(*cell, *treeRoot, viewpoint, visuList))
                return cell;
    return nullptr;
}

Cell* QORVisManagerTable::SearchByBagRep(const QORRep* bagRep) const {
    const auto entry = m_byBagRep.find(bagRep);
    return entry != m_byBagRep.end() && entry->second->GetBagRep() == bagRep ? entry->second : nullptr;
}

Cell* QORVisManagerTable::SearchGenerate(const QORPathElement* path, QORViewpoint* viewpoint,
                                         const list<_GUID>* visuList) const {
    for (int level = 0; path && level < path->GetSize(); ++level) {
        QORBaseUnknown* root = (*path)[level];
        if (!m_byRoot.contains(root))
            continue;
        const QORPathElement rootAlone(root);
        for (Cell* cell : CellsOf(m_byRoot, root))
            if (Matches(*cell, rootAlone, viewpoint, visuList) || (!viewpoint && !visuList && !cell->GetTreeRoot()))
                return cell;
        break;
    }
    return nullptr;
}

Cell* QORVisManagerTable::SearchFirst(QORViewpoint* viewpoint) const {
    if (viewpoint)
        return m_byViewpoint.First(viewpoint);
    return m_byRoot.empty() ? nullptr : m_byRoot.begin()->second.get();
}

HRESULT QORVisManagerTable::SearchAll(const QORBaseUnknown* root, list<Cell>& cells) const {
    if (!root || !m_byRoot.contains(root))
        return E_FAIL;
    for (Cell* cell : CellsOf(m_byRoot, root))
        cells.Append(cell);
    return S_OK;
}

list<Cell> QORVisManagerTable::SearchAll(const QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                         const list<_GUID>* visuList) const {
    list<Cell> cells;
    if (treeRoot)
        for (Cell* cell : CellsOf(m_byRoot, treeRoot->GetLeaf()))
            if (Matches(*cell, *treeRoot, viewpoint, visuList))
                cells.Append(cell);
    return cells;
}

HRESULT QORVisManagerTable::SearchCellsWithTreeRootInPath(const QORPathElement* path, QORViewpoint* viewpoint,
                                                          list<Cell>& cells) const {
    if (!path || !viewpoint || !cells.IsEmpty())
        return E_INVALIDARG;
    const list<Cell>* candidates = SearchAll(viewpoint);
    if (!candidates)
        return E_FAIL;
    for (Cell* cell : *candidates) {
        if (cell->GetRootModel() && !path->FindElement(cell->GetRootModel()))
            continue;
        if (!cell->GetRootModel() || !cell->GetTreeRoot()) {
            cells.Clear();
            return E_UNEXPECTED;
        }
        if (OccursIn(*cell->GetTreeRoot(), *path))
            cells.Append(cell);
    }
    return cells.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QORVisManagerTable::GiveAllCells(list<Cell>& cells) const {
    return GiveCells(cells, [](const Cell&) { return true; });
}

HRESULT QORVisManagerTable::GiveAllListeningCells(list<Cell>& cells) const {
    return GiveCells(cells, [](const Cell& cell) { return cell.GetCallback() != 0; });
}

HRESULT QORVisManagerTable::GiveEmbeddedCells(list<Cell>& cells) const {
    return GiveCells(cells, [](const Cell& cell) { return cell.Has(Cell::Embedded); });
}

HRESULT QORVisManagerTable::GiveCells(list<Cell>& cells, bool (*wanted)(const Cell&)) const {
    for (QORViewpoint* viewpoint : GetViewpoints())
        for (Cell* cell : *SearchAll(viewpoint))
            if (wanted(*cell))
                cells.Append(cell);
    return cells.IsEmpty() ? E_FAIL : S_OK;
}

list<Cell> QORVisManagerTable::GetCells() const {
    list<Cell> cells;
    for (const auto& [root, cell] : m_byRoot)
        cells.Append(cell.get());
    return cells;
}

int QORVisManagerTable::CompareListVisu(const list<_GUID>& first, const list<_GUID>& second) {
    return std::ranges::equal(first, second, [](const _GUID* a, const _GUID* b) { return a && b && *a == *b; });
}

HRESULT QORVisManagerTable::SetFlag(Cell* cell, Cell::Flag flag, int on) {
    if (!cell)
        return E_FAIL;
    cell->Set(flag, on & 1);
    return S_OK;
}

HRESULT QORVisManagerTable::SetShowMode(QORViewpoint* viewpoint, int shown) {
    const list<Cell>* cells = SearchAll(viewpoint);
    if (!cells)
        return E_FAIL;
    for (Cell* cell : *cells)
        SetFlag(cell, Cell::Shown, shown);
    return S_OK;
}

HRESULT QORVisManagerTable::SetLayerFilter(QORViewpoint* viewpoint, QORLayerFilter* filter) {
    const list<Cell>* cells = SearchAll(viewpoint);
    if (!cells)
        return E_FAIL;
    for (Cell* cell : *cells)
        cell->SetLayerFilter(filter);
    return S_OK;
}

QORLayerFilter* QORVisManagerTable::GetLayerFilter(QORViewpoint* viewpoint) const {
    const Cell* cell = SearchFirst(viewpoint);
    return cell ? cell->GetLayerFilter() : nullptr;
}

QORRep* QORVisManagerTable::GetGraphicModel(const QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                            const list<_GUID>* visuList) const {
    const Cell* cell = Search(treeRoot, viewpoint, visuList);
    return cell ? cell->GetBagRep() : nullptr;
}
