/*
 * Keeps one shared repository per settings file, in which the user's values lie over the
 * administrator's. A read takes the user's value unless the administrator has locked the key.
 * Writes, deletions and resets touch only the user's layer in memory and notify subscribers when
 * something changed. Commit takes a snapshot of that layer, Rollback returns to it, and
 * SaveRepository writes the layer to disk.
 */
#include "qor/system/QORSettingRepository.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/system/settings/SettingsFile.h"
#include "platform/system/text/Words.h"
#include "qor/system/QORErrorReport.h"
#include "qor/system/QORSettingInfo.h"
#include "qor/system/QORSettingNotif.h"
#include "qor/system/QORSysPreferenceRepository.h"

namespace {

/// The type in which values of type T are kept.
template <class T>
using Stored =
    std::conditional_t<std::integral<T>, std::int64_t, std::conditional_t<std::floating_point<T>, double, std::string>>;

template <class T>
Stored<T> ToStored(const T& value) {
    // The return converts without loss: int and unsigned int fit in 64 bits, so 4294967295 stays
    // positive, and a float fits in a double.
    if constexpr (std::is_arithmetic_v<T>)
        return value;
    else
        return value.Str();
}

// Besides its own kept type, only one mix can be read: stored integers as floating point. A stored
// double is not read as an integer.
template <class T, class From>
constexpr bool kCanRead = std::same_as<From, Stored<T>> || (std::integral<From> && std::floating_point<T>);

/// An int and an unsigned int are one kind in the file, and either reads what the other wrote: both take any value
/// of 32 bits.
template <class T>
bool Fits(std::int64_t value) {
    // The stored 4294967295 passes for an int too and is read as -1. Read as floating point, an
    // integer passes even if it is rounded: 16777217 becomes 16777216 as a float.
    if constexpr (std::integral<T>)
        return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::uint32_t>::max();
    else
        return true;
}

// Guards the narrowing to float: 1e39 is a finite double but lies above the float limit of about
// 3.4e38. A mere loss of digits is accepted.
template <class T>
bool Fits(double value) {
    return std::isfinite(value) && std::abs(value) <= std::numeric_limits<T>::max();
}

template <class T>
bool Fits(const std::string&) {
    return true;
}

// Text would fall into the last branch, but the name is used only with a misfit, and text has
// none.
template <class T>
std::string_view KindName() {
    if constexpr (std::same_as<T, int>)
        return "an int";
    else if constexpr (std::same_as<T, unsigned>)
        return "an unsigned int";
    else if constexpr (std::same_as<T, float>)
        return "a float";
    else
        return "a double";
}

/// Answers how many values were copied. A value that does not fit T is named in `misfit`, and nothing is copied.
template <class T, class From>
int CopyOut(const std::vector<From>& stored, T* values, int capacity, std::string& misfit) {
    if constexpr (kCanRead<T, From>) {
        const int count = std::min(int(stored.size()), capacity);
        // Only the values to be copied are checked. With three stored and a capacity of two, a
        // third that does not fit does no harm.
        const auto end = stored.begin() + count;
        if (const auto unfit = std::find_if_not(stored.begin(), end, [](const From& value) { return Fits<T>(value); });
            unfit != end) {
            if constexpr (std::is_arithmetic_v<From>)
                misfit = qor::Written(*unfit);
            return QORSettingRepository::kFailed;
        }
        std::transform(stored.begin(), end, values, [](const From& value) { return T(value); });
        return count;
    } else {
        // A stored kind that T cannot read fails without a misfit, so no report reaches the user.
        return QORSettingRepository::kFailed;
    }
}

// Fits refuses infinities and NaN on reading, so they are turned away before they are stored.
template <class T>
bool IsWritable(const T& value) {
    if constexpr (std::floating_point<T>)
        return std::isfinite(value);
    else
        return true;
}

std::map<std::string, QORSettingRepository*>& RepositoriesByFile() {
    static auto* repositories = new std::map<std::string, QORSettingRepository*>;
    return *repositories;
}

}  // namespace

// The user's layer is the working copy and committed the snapshot for Rollback. The
// administrator's layer changes only when Load reads it again.
struct QORSettingRepository::State {
    // Replaces the layers and the snapshot together, so changes that were not saved are gone
    // afterwards. No notification is sent.
    void Load(const std::string& fileName) {
        path = qor::UserSettingsPath(fileName);
        adminPath = qor::AdminSettingsPath(fileName);
        admin = qor::LoadAdminSettings(adminPath);
        user = committed = qor::LoadUserSettings(path);
        misfitsTold.clear();
    }

    // Reports a key once, however often it is read, until a write to that key or a reload clears
    // the mark.
    void TellMisfit(const char* key, const std::string& value, std::string_view kind) {
        if (!misfitsTold.insert(key).second)
            return;
        const std::string& file = UserValue(key) ? path : adminPath;
        QORReportError("The setting \"" + std::string(key) + "\" of " + file + " holds " + value + ", which " +
                       std::string(kind) + " cannot hold. The default is used.");
    }

    bool IsLocked(std::string_view key) const { return admin.locks.contains(key) || user.locks.contains(key); }

    // An administrator's lock hides the user's value without erasing it, so it is still part of
    // what SaveRepository writes. The user's own lock does not hide it.
    const qor::SettingValues* UserValue(std::string_view key) const {
        return admin.locks.contains(key) ? nullptr : user.Find(key);
    }

    const qor::SettingValues* Value(std::string_view key) const {
        const qor::SettingValues* values = UserValue(key);
        return values ? values : admin.Find(key);
    }

    std::string path;
    std::string adminPath;
    qor::Settings admin;
    qor::Settings user;
    qor::Settings committed;
    /// The keys whose values did not fit what they were read as, and of which the user has heard.
    std::set<std::string, std::less<>> misfitsTold;
};

QOR_IMPLEMENT_CLASS(QORSettingRepository, QORCallbackManager)
QOR_IMPLEMENT_CLASS(QORSysPreferenceRepository, QORSettingRepository)

QORSettingRepository::QORSettingRepository() : m_state(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it.
QORSettingRepository::~QORSettingRepository() = default;

QORSettingRepository* QORSettingRepository::GetRepository(const char* name, int, int, QORSysSettingController*) {
    return Open(name, ".settings", [] { return new QORSettingRepository; });
}

QORSysPreferenceRepository* QORSysPreferenceRepository::GetPreferenceRepository(const char* name) {
    const auto create = []() -> QORSettingRepository* { return new QORSysPreferenceRepository; };
    // The extension is part of the map's key, so a repository of the other kind is not found under
    // this one and the cast holds.
    return static_cast<QORSysPreferenceRepository*>(Open(name, ".preferences", create));
}

QORSettingRepository* QORSettingRepository::Open(const char* name, const char* extension,
                                                 QORSettingRepository* (*create)()) {
    if (!name || !qor::IsPlainFileName(name))
        return nullptr;
    const std::string fileName = std::string(name) + extension;
    // The first request for a file enters a null pointer here, which is filled below. Later
    // requests get the same repository, which stays owned by the map.
    QORSettingRepository*& repository = RepositoriesByFile()[fileName];
    if (!repository) {
        repository = create();
        repository->m_state->Load(fileName);
    }
    return repository;
}

void QORSettingRepository::ReloadAll() {
    for (const auto& [fileName, repository] : RepositoriesByFile())
        repository->m_state->Load(fileName);
}

QOR_IMPLEMENT_NAMED_EVENT(QORSettingRepository, Repository_Modified, "Repository_Modified")

template <QORSettingType T>
int QORSettingRepository::ReadSetting(const char* key, T* values, int capacity) const {
    // A capacity of 0 is allowed and gives 0 when the key holds a kind that T can read.
    const qor::SettingValues* stored = key && values && capacity >= 0 ? m_state->Value(key) : nullptr;
    if (!stored)
        return kFailed;
    std::string misfit;
    const int count = std::visit([&](const auto& array) { return CopyOut(array, values, capacity, misfit); }, *stored);
    if (!misfit.empty())
        m_state->TellMisfit(key, misfit, KindName<T>());
    return count;
}

template <QORSettingType T>
int QORSettingRepository::WriteSetting(const char* key, const T* values, int count, int) {
    // A null array with a count of 0 is valid and stores an empty array, which is not the same as
    // deleting the key.
    if (!key || count < 0 || (count > 0 && !values) || m_state->IsLocked(key))
        return kFailed;
    // Checked before anything is stored, so one bad value leaves the old setting whole.
    if (!std::all_of(values, values + count, IsWritable<T>))
        return kFailed;
    std::vector<Stored<T>> array;
    for (const T& value : std::span(values, count))
        array.push_back(ToStored(value));

    qor::SettingValues written = std::move(array);
    // Compared before the insertion, which may overwrite what old points to. The comparison is
    // with the value in force: writing what the administrator already gives stores a user's value
    // but sends no notification. Kinds count too, so the integer 1 in place of the double 1.0 is a
    // change.
    const qor::SettingValues* old = m_state->Value(key);
    const bool changes = !old || *old != written;
    m_state->user.values.insert_or_assign(key, std::move(written));
    m_state->misfitsTold.erase(key);
    if (changes)
        SendModified(key);
    return count;
}

// The templates are defined in this source file, so each type that callers elsewhere use has to be
// instantiated here.
#define QOR_INSTANTIATE_ACCESS(T)                                               \
    template int QORSettingRepository::ReadSetting(const char*, T*, int) const; \
    template int QORSettingRepository::WriteSetting(const char*, const T*, int, int);

QOR_INSTANTIATE_ACCESS(int)
QOR_INSTANTIATE_ACCESS(unsigned)
QOR_INSTANTIATE_ACCESS(float)
QOR_INSTANTIATE_ACCESS(double)
QOR_INSTANTIATE_ACCESS(QORUnicodeString)

HRESULT QORSettingRepository::DeleteSetting(const char* key) {
    if (!key || m_state->IsLocked(key))
        return E_FAIL;
    // Deleting a key without a user's value succeeds silently. After a deletion the
    // administrator's value, if there is one, is in force again.
    if (m_state->user.values.erase(key))
        SendModified(key);
    return S_OK;
}

// Null keys reset all settings that are not locked; otherwise only the listed ones, with null
// entries skipped and a negative count taken as 0. However many values go, one notification is
// sent, and it names no key.
HRESULT QORSettingRepository::ResetToAdminValues(const char* const* keys, int count) {
    const auto isListed = [&](const std::string& key) {
        return std::any_of(keys, keys + std::max(count, 0),
                           [&](const char* listed) { return listed && key == listed; });
    };
    const auto isReset = [&](const auto& entry) {
        return !m_state->IsLocked(entry.first) && (!keys || isListed(entry.first));
    };
    if (std::erase_if(m_state->user.values, isReset))
        SendModified();
    return S_OK;
}

HRESULT QORSettingRepository::Commit(int) {
    m_state->committed = m_state->user;
    return S_OK;
}

HRESULT QORSettingRepository::Rollback() {
    // Locks return to the snapshot as well, but only a difference in values is worth a
    // notification.
    const bool changes = m_state->user.values != m_state->committed.values;
    m_state->user = m_state->committed;
    if (changes)
        SendModified();
    return S_OK;
}

// With a path, a copy is written there and the snapshot stays as it was. Without one, the
// repository's own file is written and then committed, so Rollback returns to what was saved.
HRESULT QORSettingRepository::SaveRepository(const char* path) {
    const bool isCopy = path && *path;
    if (!qor::SaveSettings(isCopy ? path : m_state->path, m_state->user))
        return E_FAIL;
    return isCopy ? S_OK : Commit();
}

HRESULT QORSettingRepository::Lock(const char* key) {
    if (!key)
        return E_FAIL;
    // A key that the administrator has locked is not added to the user's locks, yet the call
    // succeeds.
    if (!m_state->IsLocked(key))
        m_state->user.locks.insert(key);
    return S_OK;
}

HRESULT QORSettingRepository::Unlock(const char* key) {
    // The user cannot lift an administrator's lock. Unlocking a key that is not locked succeeds.
    if (!key || m_state->admin.locks.contains(key))
        return E_FAIL;
    m_state->user.locks.erase(key);
    return S_OK;
}

HRESULT QORSettingRepository::GetInfo(const char* key, QORSettingInfo* info) const {
    using enum QORSettingInfo::Origin;
    using enum QORSettingInfo::Locked;
    if (!key || !info)
        return E_FAIL;
    info->name = key;
    info->origin = m_state->UserValue(key) ? User : m_state->admin.Find(key) ? Administrator : Default;
    // The administrator's lock is tested first, because IsLocked is true for either.
    info->locked = m_state->admin.locks.contains(key) ? ByAdministrator : m_state->IsLocked(key) ? ByUser : No;
    return S_OK;
}

std::string QORSettingRepository::Describe(const char* key) const {
    const qor::SettingValues* values = key ? m_state->Value(key) : nullptr;
    return values ? qor::SettingLine(key, *values) : std::string();
}

// Called once the change is in place, so a subscriber that reads the key gets the new value. The
// notification lives on the stack and is gone when the dispatch returns, so subscribers must not
// keep its address.
void QORSettingRepository::SendModified(const char* key) {
    QORSettingNotif notification(Repository_Modified(), key);
    DispatchCallbacks(Repository_Modified(), &notification);
}
