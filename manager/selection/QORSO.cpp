#include "qor/manager/QORSO.h"

#include <cstdint>

#include "qor/manager/QORVisibleElement.h"
#include "qor/scene/QORModelForSubElement.h"
#include "qor/scene/QORPathElement.h"

QOR_IMPLEMENT_CLASS(QORSO, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORVisibleElement, QORSO)
QOR_IMPLEMENT_CLASS(QORInsideVisibleElement, QORSO)

namespace {

unsigned KeyOfAddress(const void* address) {
    constexpr int kAlignmentBits = 3;
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(address) >> kAlignmentBits);
}

}  // namespace

QORSO::~QORSO() {
    QORSO::Empty();
}

HRESULT QORSO::AddElement(QORBaseUnknown* object, int /*unused*/) {
    object = QORImplOf(object);
    if (!object || m_members.Find(object))
        return E_FAIL;
    m_members.Append(*object);
    object->AddRef();
    return S_OK;
}

void QORSO::RemoveElement(QORBaseUnknown* object) {
    if (QORBaseUnknown* member = m_members.Find(QORImplOf(object))) {
        m_members.Remove({member});
        member->Release();
    }
}

void QORSO::Empty() {
    for (QORBaseUnknown* member : m_members.RemoveAll())
        member->Release();
}

void QORSO::Gather(const QORSO& other) {
    for (int index = 0; index < other.GetSize(); ++index)
        AddElement(other[index]);
}

unsigned QORSO::GetKey(const QORBaseUnknown* element) {
    const auto* path = QORKindCast<QORPathElement>(element);
    if (!path)
        return KeyOfAddress(element);
    if (const auto* subElement = QORKindCast<QORModelForSubElement>(path->GetLeaf()))
        return KeyOfAddress(QORAdopt(subElement->GetGraphicalObject()).Get());
    return KeyOfAddress(path->GetLeaf());
}

int QORSO::Compare(const QORBaseUnknown* first, const QORBaseUnknown* second) {
    if (first == second)
        return 1;
    const auto* firstPath = QORKindCast<QORPathElement>(first);
    const auto* secondPath = QORKindCast<QORPathElement>(second);
    return firstPath && secondPath && *firstPath == *secondPath;
}
