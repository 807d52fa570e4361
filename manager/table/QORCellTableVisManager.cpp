#include "qor/manager/QORCellTableVisManager.h"

#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORViewpoint.h"
#include "qor/viewers/QORSelector.h"

unsigned QORCellRef::Release() {
    if (--m_count > 0)
        return m_count;
    delete this;
    return 0;
}

QORCellTableVisManager::QORCellTableVisManager(QORBaseUnknown* root, QORPathElement* treeRoot, QORViewpoint* viewpoint,
                                               const list<_GUID>& visuList, int furtive, int localMatrix,
                                               int localGraphicAttributes, int crossHighlight, int embedded)
    : m_root(root), m_treeRoot(treeRoot), m_viewpoint(viewpoint), m_crossHighlight(crossHighlight) {
    for (int index = 0; visuList[index]; ++index)
        m_visuIds.push_back(*visuList[index]);
    for (_GUID& id : m_visuIds)
        m_visuList.Append(&id);

    Set(Furtive, furtive & 1);
    Set(LocalMatrix, localMatrix & 1);
    Set(LocalGraphicAttributes, localGraphicAttributes & 1);
    Set(Embedded, embedded & 1);
    Set(ThreeDimensional, viewpoint && viewpoint->Is3D());

    m_bagRepAddress = Is3D() ? static_cast<QORRep*>(new QOR3DBagRep) : new QOR2DBagRep;
    m_bagRep = QORAdopt(m_bagRepAddress->GetRepWeakRef());
}

QORCellTableVisManager::~QORCellTableVisManager() {
    if (m_handle) {
        m_handle->m_cell = nullptr;
        m_handle->Release();
    }
    if (QORRep* bag = GetBagRep())
        bag->Destroy();
}

QORViewer* QORCellTableVisManager::GetViewer() const {
    return m_viewpoint ? m_viewpoint->GetViewer() : nullptr;
}

int QORCellTableVisManager::HasSameVisuList(const QORCellTableVisManager& other, int refuse) const {
    return !refuse && m_visuIds == other.m_visuIds;
}

QORSelector* QORCellTableVisManager::GetSelector() const {
    QORSelector* selector = m_selector.Get();
    return selector && !selector->IsDestroyed() ? selector : nullptr;
}

void QORCellTableVisManager::SetSelector(QORSelector* selector) {
    m_selector = selector;
}

/// The cell keeps a reference on its handle while it lives, so that a commit's watch on it costs no block each time.
QORCellRef* QORCellTableVisManager::GetCellRef() {
    if (!m_handle)
        m_handle = new QORCellRef(this);
    m_handle->AddRef();
    return m_handle;
}
