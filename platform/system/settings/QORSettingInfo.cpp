#include "qor/system/QORSettingInfo.h"

HRESULT QORSettingInfo::Refresh() {
    const auto getInfo = m_getInfo;  // The call runs SetFunc, which replaces the member.
    return getInfo ? getInfo(this) : E_FAIL;
}

HRESULT QORSettingInfo::SetLock(bool on) {
    const HRESULT result = m_setLock ? m_setLock(on) : E_FAIL;
    return FAILED(result) ? result : Refresh();
}
