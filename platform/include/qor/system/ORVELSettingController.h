#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORString.h"

extern QOR_PLATFORM_API const IID IID_ORVELSettingController;

/// The face that a setting controller shows to an application's scripts. Nothing in the library answers it; where an
/// application binds it to a controller, the library goes through it.
class QOR_PLATFORM_API ORVELSettingController : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(ORVELSettingController)

public:
    virtual HRESULT SaveRepository() = 0;
    virtual HRESULT Commit() = 0;
    virtual HRESULT Rollback() = 0;
    virtual HRESULT ResetToAdminValuesByName(const QORListValQORString& keys) = 0;
};

template <class Impl>
class ORVELSettingControllerAdapter : public QORAdapter<ORVELSettingController, Impl> {
    using Interface = ORVELSettingController;
    QOR_FORWARD(SaveRepository, 0)
    QOR_FORWARD(Commit, 0)
    QOR_FORWARD(Rollback, 0)
    QOR_FORWARD(ResetToAdminValuesByName, 1)
};
