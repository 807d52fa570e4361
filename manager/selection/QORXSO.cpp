#include "qor/manager/QORXSO.h"

#include "qor/contract/QORCsoNotifications.h"
#include "qor/manager/l_QORVisManager.h"

QOR_IMPLEMENT_CLASS(QORXSO, QORCallbackManager)
QOR_IMPLEMENT_NAMED_EVENT(QORXSO, GetConnexion, "QORXSOSO_NOTIFICATIONEvt")

namespace {

void AddToBatch(QORRef<QORSO>& batch, QORBaseUnknown* object) {
    if (!object)
        return;
    if (!batch)
        batch = QORMake<QORSO>();
    batch->AddElement(object);
}

QORRef<QORSO> BatchOf(QORBaseUnknown* object) {
    QORRef<QORSO> batch;
    AddToBatch(batch, object);
    return batch;
}

}  // namespace

QORXSO::~QORXSO() {
    if (auto* manager = l_QORVisManager::GetLetterVisManager())
        manager->ForgetSet(*this);
}

const char* QORXSO::GetQORAddElement() {
    return QORAddElement::ClassName();
}

const char* QORXSO::GetQORAddElements() {
    return QORAddElements::ClassName();
}

const char* QORXSO::GetQORRemoveElement() {
    return QORRemoveElement::ClassName();
}

const char* QORXSO::GetQORRemoveElements() {
    return QORRemoveElements::ClassName();
}

const char* QORXSO::GetQOREmptyElements() {
    return QOREmptyElements::ClassName();
}

void QORXSO::AddElement(QORBaseUnknown* object) {
    if (!object)
        return;
    m_additions = BatchOf(object);
    EndAddElements();
}

void QORXSO::AddElements(QORBaseUnknown* object) {
    AddToBatch(m_additions, object);
}

void QORXSO::EndAddElements() {
    m_additions.Reset();
}

void QORXSO::RemoveElement(QORBaseUnknown* object) {
    if (!object)
        return;
    m_removals = BatchOf(object);
    EndRemoveElements();
}

void QORXSO::RemoveElements(QORBaseUnknown* object) {
    AddToBatch(m_removals, object);
}

void QORXSO::EndRemoveElements() {
    m_removals.Reset();
}

void QORXSO::Empty() {
    for (QORBaseUnknown* member : m_members.RemoveAll())
        member->Release();
}
