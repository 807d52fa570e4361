#pragma once

#include <functional>
#include <string>

#include "qor/QORExport.h"
#include "qor/system/QORResult.h"

/// What a generic settings editor needs to know of one setting, and its means of locking it.
class QOR_PLATFORM_API QORSettingInfo {
public:
    enum class Origin { Default, Administrator, User };
    enum class Locked { No, ByUser, ByAdministrator };

    /// Ties `info` to the two operations that `controller` has for the setting `name`. The controller must outlive it.
    template <class Controller>
    static void SetFunc(QORSettingInfo* info, HRESULT (Controller::*getInfo)(QORSettingInfo*),
                        HRESULT (Controller::*setLock)(unsigned char), Controller* controller, const char* name) {
        if (!info)
            return;
        info->name = name;
        info->m_getInfo = std::bind_front(getInfo, controller);
        info->m_setLock = std::bind_front(setLock, controller);
    }

    /// Asks the controller again. E_FAIL before SetFunc.
    HRESULT Refresh();

    /// Locks or unlocks the setting through its controller, then refreshes. E_FAIL before SetFunc.
    HRESULT SetLock(bool on);

    std::string name;
    Origin origin = Origin::Default;
    Locked locked = Locked::No;

private:
    std::function<HRESULT(QORSettingInfo*)> m_getInfo;
    std::function<HRESULT(unsigned char)> m_setLock;
};
