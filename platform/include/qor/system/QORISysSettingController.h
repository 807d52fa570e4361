#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

extern QOR_PLATFORM_API const IID IID_QORISysSettingController;

/// What an options page does with the settings of any controller. QORSysSettingController has these operations.
class QOR_PLATFORM_API QORISysSettingController : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORISysSettingController)

public:
    virtual HRESULT Commit(int = 0) = 0;
    virtual HRESULT Rollback() = 0;
    virtual HRESULT ResetToAdminValues(const char* const* keys = nullptr, int count = 0) = 0;
    virtual HRESULT SaveRepository(const char* path = nullptr) = 0;
};

using QORISysSettingController_var = QORHandle<QORISysSettingController>;

template <class Impl>
class QORISysSettingControllerAdapter : public QORAdapter<QORISysSettingController, Impl> {
    using Interface = QORISysSettingController;
    QOR_FORWARD(Commit, 1)
    QOR_FORWARD(Rollback, 0)
    QOR_FORWARD(ResetToAdminValues, 2)
    QOR_FORWARD(SaveRepository, 1)
};
