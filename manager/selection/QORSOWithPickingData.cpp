#include "qor/manager/QORSOWithPickingData.h"

#include <iterator>

#include "qor/input/QORPickPathList.h"
#include "qor/manager/QORSO.h"
#include "qor/manager/QORVisManager.h"
#include "qor/scene/QORPathElement.h"

QOR_IMPLEMENT_CLASS(QORSOWithPickingData, QORBaseUnknown)

struct QORPickingRecord {
    QORRef<QORPathElement> path;
    QORRef<QORPickPath> pick;
    std::vector<QORRef<QORBaseUnknown>> elements;
};

QORSOWithPickingData::QORSOWithPickingData() = default;
QORSOWithPickingData::~QORSOWithPickingData() = default;

HRESULT QORSOWithPickingData::AddInitialElement(QORPathElement* path, QORPickPath* pick) {
    if (!path || !pick)
        return E_FAIL;
    m_records.push_back({QORRef(path), QORRef(pick), {}});
    return S_OK;
}

QORPathElement* QORSOWithPickingData::operator[](int index) const {
    return index >= 0 && index < std::ssize(m_records) ? m_records[index].path.Get() : nullptr;
}

void QORSOWithPickingData::AddElement(QORBaseUnknown* element, int index) {
    if (element && (*this)[index])
        m_records[index].elements.emplace_back(element);
}

void QORSOWithPickingData::EndAddElements() {
    QORSO distinct;
    for (QORPickingRecord& record : m_records)
        std::erase_if(record.elements, [&](const auto& element) { return FAILED(distinct.AddElement(element.Get())); });
    m_size = distinct.GetSize();
}

void QORSOWithPickingData::FillPickPathList(QORPickPathList& picks) const {
    picks.Reset();
    QORVisManager* manager = QORVisManager::GetVisManager();
    if (!manager)
        return;
    for (const QORPickingRecord& record : m_records) {
        for (const auto& element : record.elements) {
            auto* path = QORKindCast<QORPathElement>(element.Get());
            auto pick = QORMake<QORPickPath>(*record.pick);
            if (path && SUCCEEDED(manager->GenerateRepPathFromPathElement(*path, pick->GetViewpoint(), *pick,
                                                                          QORNoContext, QORGenerateFromRoot, 0)))
                picks += pick.Detach();
        }
    }
}

unsigned QORSOWithPickingData::GetKey(const QORPathElement* path) {
    return QORSO::GetKey(path ? path->GetLeaf() : nullptr);
}

int QORSOWithPickingData::Compare(const QORPathElement* first, const QORPathElement* second) {
    return QORSO::Compare(first, second);
}
