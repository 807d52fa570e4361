/*
 * Makes a component by class name: the binding for QORICreateInstance yields a factory, the
 * factory makes the object, and the object is queried for the interface wanted.
 */
#include "qor/system/QORICreateInstance.h"

#include "qor/os/QORLibraries.h"

QOR_IMPLEMENT_INTERFACE(QORICreateInstance, QORBaseUnknown, "51A7B0C3-6E1D-4F38-9A04-3C5D7E1F2B60")

HRESULT QORInstantiateComponent(const char* className, const IID& id, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    const QORBinding* binding = QORDictionary::FindBinding(className, IID_QORICreateInstance);
    if (!binding || !binding->implementation->IsExtension())
        return E_FAIL;

    const auto factory = QORAdopt(static_cast<QORICreateInstance*>(binding->createAdapter(nullptr, nullptr)));
    void* made = nullptr;
    const HRESULT result = factory->CreateInstance(&made);
    // A factory that reports success but hands back null counts as failed and gives E_FAIL.
    if (FAILED(result) || !made)
        return FAILED(result) ? result : E_FAIL;
    return QORAdopt(static_cast<QORBaseUnknown*>(made))->QueryInterface(id, object);
}

QORBaseUnknown* QORCreateExternalObject(const char* className, const char*, const char* library, void*) {
    // The library is asked for only while the class has no binding for QORICreateInstance.
    if (library && !QORDictionary::FindBinding(className, IID_QORICreateInstance))
        QORGetEntryPoint(library);  // Its classes bind themselves as it loads.
    return QORInstantiate<QORBaseUnknown>(className).Detach();
}
