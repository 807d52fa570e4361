#include "qor/contract/QORExtIModelFather.h"

#include <utility>

QOR_IMPLEMENT_DATA_EXTENSION(QORExtIModelFather, QORBaseUnknown, QORBaseUnknown)

namespace {
constexpr int kMostFathersToSearch = 32;
}

QORExtIModelFather::~QORExtIModelFather() {
    ReleaseFathers();
}

HRESULT QORExtIModelFather::ChangeComponentState(int from, int to, const void*) {
    if (to == kComponentGoingAway && (from == kComponentInUse || from == kComponentDeleted))
        ReleaseFathers();
    return S_OK;
}

int QORExtIModelFather::IsFather(QORBaseUnknown* object) const {
    return m_index ? m_index->contains(object) : m_fathers.Contains(object);
}

void QORExtIModelFather::AddFather(QORBaseUnknown* father) {
    if (!father || IsFather(father))
        return;
    father->AddRef();
    m_fathers.Append(father);
    if (m_index)
        m_index->insert(father);
    else if (m_fathers.Size() > kMostFathersToSearch)
        m_index = std::make_unique<std::unordered_set<QORBaseUnknown*>>(m_fathers.begin(), m_fathers.end());
}

void QORExtIModelFather::RemoveFather(QORBaseUnknown* father) {
    if (m_index && !m_index->erase(father))
        return;
    if (m_fathers.Remove(father))
        father->Release();
}

void QORExtIModelFather::ReleaseFathers() {
    // A father that dies here may disconnect from this child, so the list is emptied first.
    m_index.reset();
    for (QORBaseUnknown* father : std::exchange(m_fathers, {}))
        father->Release();
}
