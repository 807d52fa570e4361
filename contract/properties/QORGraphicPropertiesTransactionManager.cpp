/*
 * Shares one reference-counted dispatcher that tells its subscribers when a transaction on graphic
 * properties begins and ends. Get creates it or adds a reference, so each Get needs its Release.
 * While nobody holds it, the two Dispatch methods do nothing.
 */
#include "qor/contract/QORGraphicPropertiesTransactionManager.h"

QOR_IMPLEMENT_CLASS(QORGraphicPropertiesTransactionManager, QORCallbackManager)
QOR_IMPLEMENT_EVENT(QORGraphicPropertiesTransactionManager, GRAPHICPROPERTIES_BEGIN_TRANSACTION)
QOR_IMPLEMENT_EVENT(QORGraphicPropertiesTransactionManager, GRAPHICPROPERTIES_END_TRANSACTION)

namespace {
QORGraphicPropertiesTransactionManager* instance = nullptr;
}

QORGraphicPropertiesTransactionManager* QORGraphicPropertiesTransactionManager::Get() {
    if (instance)
        instance->AddRef();
    else
        instance = new QORGraphicPropertiesTransactionManager;
    return instance;
}

unsigned QORGraphicPropertiesTransactionManager::Release() {
    // Must come before the base Release, which can end this object's life; the next Get then
    // creates a new one.
    if (GetRefCount() == 1 && instance == this)
        instance = nullptr;
    return QORCallbackManager::Release();
}

void QORGraphicPropertiesTransactionManager::DispatchBeginTransaction() {
    if (instance)
        instance->DispatchCallbacks(GRAPHICPROPERTIES_BEGIN_TRANSACTION());
}

void QORGraphicPropertiesTransactionManager::DispatchEndTransaction() {
    if (instance)
        instance->DispatchCallbacks(GRAPHICPROPERTIES_END_TRANSACTION());
}
