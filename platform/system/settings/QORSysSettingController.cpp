/*
 * Ties a system setting controller to the repository that its name selects, which does the work of
 * saving, locking and describing settings. The repository is looked up once, during construction,
 * and a failed lookup throws, so a controller never exists without one. Dump also needs the list
 * of parameters, whose links the QORSysParamMap constructor sets.
 */
#include "qor/system/QORSysSettingController.h"

#include <ostream>
#include <stdexcept>

namespace {

QORSettingRepository& RepositoryNamed(const char* name) {
    if (QORSettingRepository* repository = QORSettingRepository::GetRepository(name))
        return *repository;
    throw std::invalid_argument("the name of a setting repository must be a plain file name");
}

}  // namespace

QORSysParamMap::QORSysParamMap(const char* key, QORSysParamMap*& head) : m_key(key) {
    // `end` points at the link to fill rather than at an entry, so an empty list needs no special
    // case: the first entry lands in `head` itself. Entries keep the order of their construction.
    QORSysParamMap** end = &head;
    while (*end)
        end = &(*end)->m_next;
    *end = this;
}

QOR_IMPLEMENT_CLASS(QORSysSettingController, QORBaseUnknown)

QORSysSettingController::QORSysSettingController(const char* repositoryName)
    : m_repository(RepositoryNamed(repositoryName)) {}

HRESULT QORSysSettingController::Commit(int) {
    return m_repository.Commit();
}

HRESULT QORSysSettingController::Rollback() {
    return m_repository.Rollback();
}

HRESULT QORSysSettingController::ResetToAdminValues(const char* const* keys, int count) {
    return m_repository.ResetToAdminValues(keys, count);
}

HRESULT QORSysSettingController::SaveRepository(const char* path) {
    return m_repository.SaveRepository(path);
}

HRESULT QORSysSettingController::Reload() {
    return S_OK;
}

HRESULT QORSysSettingController::Dump(std::ostream& out) {
    for (const QORSysParamMap* parameter = m_parameters; parameter; parameter = parameter->GetNext())
        out << m_repository.Describe(parameter->GetKey());
    // A stream that had failed before the call gives E_FAIL too; an empty list on a good stream
    // gives S_OK.
    return out ? S_OK : E_FAIL;
}

HRESULT QORSysSettingController::Lock(const char* key) {
    return m_repository.Lock(key);
}

HRESULT QORSysSettingController::Unlock(const char* key) {
    return m_repository.Unlock(key);
}

HRESULT QORSysSettingController::GetInfo(const char* key, QORSettingInfo* info, int) {
    return m_repository.GetInfo(key, info);
}
