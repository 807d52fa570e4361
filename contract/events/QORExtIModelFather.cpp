/*
 * Remembers the fathers of an object and holds one reference on each. A single father sits in
 * m_only without a list; a second one, or a request for the list, moves the extension to m_fathers
 * for good. A long list gets a hash index beside it, which must change together with it.
 */
#include "qor/contract/QORExtIModelFather.h"

#include <utility>

QOR_IMPLEMENT_DATA_EXTENSION(QORExtIModelFather, QORBaseUnknown, QORBaseUnknown)

namespace {
// The list is searched directly up to 32 fathers; adding the 33rd builds the index.
constexpr int kMostFathersToSearch = 32;
}

QORExtIModelFather::~QORExtIModelFather() {
    ReleaseFathers();
}

HRESULT QORExtIModelFather::ChangeComponentState(int from, int to, const void*) {
    // The destructor calls ReleaseFathers again, which then finds nothing left to release.
    if (to == kComponentGoingAway && (from == kComponentInUse || from == kComponentDeleted))
        ReleaseFathers();
    return S_OK;
}

int QORExtIModelFather::IsFather(QORBaseUnknown* object) const {
    // The null test matters, since a null object would otherwise equal an empty m_only.
    if (!m_listed)
        return object && object == m_only;
    return m_index ? m_index->contains(object) : m_fathers.Contains(object);
}

list<QORBaseUnknown>* QORExtIModelFather::GetFatherList() {
    return &Listed();
}

// The reference held through m_only moves into the list with the pointer, so no count changes
// here.
list<QORBaseUnknown>& QORExtIModelFather::Listed() {
    if (!m_listed) {
        m_listed = true;
        if (m_only)
            m_fathers.Append(std::exchange(m_only, nullptr));
    }
    return m_fathers;
}

void QORExtIModelFather::AddFather(QORBaseUnknown* father) {
    if (!father || IsFather(father))
        return;
    // Balanced by the Release in RemoveFather or ReleaseFathers; a duplicate has already returned
    // above and takes no reference.
    father->AddRef();
    if (!m_listed && !m_only) {
        m_only = father;
        return;
    }
    Listed().Append(father);
    if (m_index)
        m_index->insert(father);
    else if (m_fathers.Size() > kMostFathersToSearch)
        m_index = std::make_unique<std::unordered_set<QORBaseUnknown*>>(m_fathers.begin(), m_fathers.end());
}

void QORExtIModelFather::RemoveFather(QORBaseUnknown* father) {
    if (!m_listed) {
        if (father && father == m_only)
            std::exchange(m_only, nullptr)->Release();
        return;
    }
    // An object missing from the index is no father, which saves searching the long list.
    if (m_index && !m_index->erase(father))
        return;
    // Released after it has left the list, and only if it was there.
    if (m_fathers.Remove(father))
        father->Release();
}

void QORExtIModelFather::ReleaseFathers() {
    // A father that dies here may disconnect from this child, so the list is emptied first.
    m_index.reset();
    if (QORBaseUnknown* only = std::exchange(m_only, nullptr))
        only->Release();
    // The list that was handed out stays this extension's own.
    const std::vector<QORBaseUnknown*> fathers = m_fathers.Items();
    m_fathers.Clear();
    for (QORBaseUnknown* father : fathers)
        father->Release();
}
