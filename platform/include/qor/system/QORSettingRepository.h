#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "qor/QORExport.h"
#include "qor/system/QORCallbackManager.h"
#include "qor/system/QORString.h"

class QORSettingInfo;
class QORSysSettingController;

template <class T>
concept QORSettingType = std::same_as<T, int> || std::same_as<T, unsigned> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, QORUnicodeString>;

/// A named store of options that outlast the process. Under each case-sensitive key it holds an array of integers, of
/// reals or of texts. Reads and writes stay in memory until SaveRepository. User-interface thread only.
///
/// The user's values are in `<name>.settings` in `$QOR_SETTINGS_DIR`, else in `$XDG_CONFIG_HOME/qor`. A file of the
/// same name in `$QOR_ADMIN_SETTINGS_DIR`, else in `/etc/xdg/qor`, holds an administrator's values, which serve where
/// the user has none, and may lock keys so that nothing else serves:
///
///     "ExportBackgroundColor" = integer 0 0 255
///     "ImportCreaseAngle" = real 0.5
///     "CalibrationMode" = text "Manual"
///     lock "CalibrationMode"
///
/// A user's file that is damaged is reported and set aside under another name.
class QOR_PLATFORM_API QORSettingRepository : public QORCallbackManager {
    QOR_DECLARE_CLASS(QORSettingRepository)

public:
    /// What ReadSetting and WriteSetting answer when they do nothing.
    static constexpr int kFailed = -1;

    /// The one repository of that name; it is never destroyed, and the caller gets no reference. Null only when the
    /// name is not a plain file name. The other arguments have no meaning on this system.
    static QORSettingRepository* GetRepository(const char* name, int = 0, int = 1, QORSysSettingController* = nullptr);

    /// Puts every repository, preferences too, into the state that a new process would find. No event is sent.
    static void ReloadAll();

    /// Sent, with a QORSettingNotif, after values have changed.
    static const char* Repository_Modified();

    /// Reads at most `capacity` values and answers how many. kFailed, with `values` untouched, when the key is absent
    /// or holds another kind of value. Integers may be read as reals, and an int and an unsigned int as each other.
    /// A value that does not fit T (out of its range, or not finite) is damaged: kFailed too, and the user is told
    /// once for each key.
    template <QORSettingType T>
    int ReadSetting(const char* key, T* values, int capacity = 1) const;

    /// Replaces the key's values and answers `count`; kFailed when the key is locked or a real is not finite. The last
    /// argument has no meaning.
    template <QORSettingType T>
    int WriteSetting(const char* key, const T* values, int count = 1, int = 0);

    /// Drops the user's value, which uncovers the administrator's if there is one. E_FAIL when the key is locked.
    HRESULT DeleteSetting(const char* key);

    /// DeleteSetting for the given keys, or for all without a list. Locked keys are passed over.
    HRESULT ResetToAdminValues(const char* const* keys = nullptr, int count = 0);

    /// Makes the present values and locks those to which Rollback returns.
    HRESULT Commit(int = 0);
    HRESULT Rollback();

    /// Writes the user's file and commits. With a `path`, only writes a copy there. A failure is reported to the user.
    HRESULT SaveRepository(const char* path = nullptr);

    /// A locked key refuses writes. It need not have a value. An administrator's lock cannot be taken off.
    HRESULT Lock(const char* key);
    HRESULT Unlock(const char* key);

    /// Says where the key's value comes from and whether it is locked.
    HRESULT GetInfo(const char* key, QORSettingInfo* info) const;

    /// The key's line as it would stand in a file; empty when it has no value.
    std::string Describe(const char* key) const;

protected:
    /// The repository that is kept in `<name><extension>`; `create` makes it on first use.
    static QORSettingRepository* Open(const char* name, const char* extension, QORSettingRepository* (*create)());

    QORSettingRepository();
    ~QORSettingRepository() override;

private:
    struct State;

    void SendModified(const char* key = "");

    std::unique_ptr<State> m_state;
};
