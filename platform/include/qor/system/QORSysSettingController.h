#pragma once

#include <algorithm>
#include <iosfwd>

#include "qor/QORExport.h"
#include "qor/system/QORBaseUnknown.h"
#include "qor/system/QORSettingRepository.h"

/// Names one parameter of a setting controller. Static entries chain themselves, in order, from a static head:
///
///     QORSysParamMap* head = nullptr;
///     [[maybe_unused]] QORSysParamMap parameters[] = {{"ImportUnit", head}, {"ExportVersion", head}};
class QOR_PLATFORM_API QORSysParamMap {
public:
    QORSysParamMap(const char* key, QORSysParamMap*& head);
    QORSysParamMap(const QORSysParamMap&) = delete;
    QORSysParamMap& operator=(const QORSysParamMap&) = delete;

    const char* GetKey() const { return m_key; }
    const QORSysParamMap* GetNext() const { return m_next; }

private:
    const char* m_key;
    QORSysParamMap* m_next = nullptr;
};

/// The base of a component that stands between a repository and its users, to cache values, check them and announce
/// changes. It works on the very repository that QORSettingRepository::GetRepository gives for the name. A subclass
/// binds itself to QORISysSettingController.
class QOR_PLATFORM_API QORSysSettingController : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORSysSettingController)

public:
    /// Throws `std::invalid_argument` when no repository can have that name.
    explicit QORSysSettingController(const char* repositoryName);

    /// These four do what the repository's do. None reloads: an override that has a cache does so afterwards.
    virtual HRESULT Commit(int = 0);
    virtual HRESULT Rollback();
    virtual HRESULT ResetToAdminValues(const char* const* keys = nullptr, int count = 0);
    virtual HRESULT SaveRepository(const char* path = nullptr);

    /// Where a subclass fills its cache from the repository. The base has no cache.
    virtual HRESULT Reload();

    /// Writes a line for each parameter that has a value.
    virtual HRESULT Dump(std::ostream& out);

    /// The number of values read or written; 0 on failure.
    template <QORSettingType T>
    int ReadAttr(const char* key, T* values, int capacity = 1) const {
        return std::max(m_repository.ReadSetting(key, values, capacity), 0);
    }
    template <QORSettingType T>
    int WriteAttr(const char* key, const T* values, int count = 1) {
        return std::max(m_repository.WriteSetting(key, values, count), 0);
    }

    HRESULT Lock(const char* key);
    HRESULT Unlock(const char* key);
    HRESULT GetInfo(const char* key, QORSettingInfo* info, int = 0);

    /// Through which the controller announces changes to those who subscribed to it.
    QORCallbackManager* GetDefaultCallbackManager() { return &QORCallbacksOf(*this); }

    void SetParamMap(const QORSysParamMap* head) { m_parameters = head; }

private:
    QORSettingRepository& m_repository;
    const QORSysParamMap* m_parameters = nullptr;
};
