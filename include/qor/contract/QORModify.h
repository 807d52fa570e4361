#pragma once

#include "qor/contract/QORModelEntityNotification.h"

/// An object has changed. Its `ModifyRep` may follow the change in place; otherwise its rep is rebuilt.
class QOR_VIS_API QORModify : public QORModelEntityNotification {
    QOR_DECLARE_CLASS(QORModify)

public:
    /// `interfaceId` names the interface through which it changed. It is not copied, so pass an `IID_` constant.
    QORModify(QORBaseUnknown* object, const IID& interfaceId, int repWillDie = 1)
        : QORModelEntityNotification(object), m_interfaceId(&interfaceId), m_repWillDie(repWillDie) {}
    explicit QORModify(void* modelId, int repWillDie = 1)
        : QORModelEntityNotification(modelId), m_interfaceId(&IID_QORBaseUnknown), m_repWillDie(repWillDie) {}

    const IID& GetInterfaceIID() const { return *m_interfaceId; }
    int IsRepWillDie() const { return m_repWillDie; }

    QORModelNotification* Clone() const override;

private:
    const IID* m_interfaceId;
    int m_repWillDie;
};
