#pragma once

#include "qor/system/QORCallbackManager.h"

/// Publishes the begin and the end of a batch of graphic-property changes. There is one for the process, and only while
/// somebody holds it: its subscriptions end with the last reference.
class QOR_VIS_API QORGraphicPropertiesTransactionManager : public QORCallbackManager {
    QOR_DECLARE_CLASS(QORGraphicPropertiesTransactionManager)

public:
    /// With one reference for the caller.
    static QORGraphicPropertiesTransactionManager* Get();
    unsigned Release() override;

    static const char* GRAPHICPROPERTIES_BEGIN_TRANSACTION();
    static const char* GRAPHICPROPERTIES_END_TRANSACTION();

    /// The events come with no notification.
    static void DispatchBeginTransaction();
    static void DispatchEndTransaction();

private:
    QORGraphicPropertiesTransactionManager() = default;
    ~QORGraphicPropertiesTransactionManager() override = default;
};
