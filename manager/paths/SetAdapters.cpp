/*
 * Connects a QORXSO to two interfaces: one reads and changes its members as lists of paths, the
 * other names its single connection point. AddPaths and RemovePaths share SendBatch, which passes
 * the paths to the set one by one and then closes the batch with one end call.
 */
#include "manager/paths/ObjectAdapters.h"
#include "qor/manager/QORIObjectPathListImpl.h"
#include "qor/manager/QORXSO.h"

QOR_IMPLEMENT_INTERFACE(QORIObjectSet, QORBaseUnknown, "8D29ADC9-28CB-0000-0280-020F32000000")
QOR_IMPLEMENT_INTERFACE(QORIConnectionPointContainerInit, QORBaseUnknown, "3FE589A8-3EBD-11D3-B802-0008C70FC870")
QOR_IMPLEMENT_CODE_EXTENSION(QORIObjectSetXSO, QORBaseUnknown, QORXSO)
QOR_IMPLEMENT_CODE_EXTENSION(QORXSOEvents, QORBaseUnknown, QORXSO)

namespace {

constexpr IID kOutgoingInterface = QORMakeIID("8D29AB1B-111F-0000-0280-020F32000000");

QORXSO* SetOf(const QORBaseUnknown& extension) {
    return QORKindCast<QORXSO>(extension.GetImpl());
}

void SendBatch(QORXSO* set, QORIObjectPathListImpl* paths, void (QORXSO::*put)(QORBaseUnknown*),
               void (QORXSO::*end)()) {
    unsigned count = 0;
    if (!set || !paths || FAILED(paths->Count(&count)))
        return;
    bool begun = false;
    for (unsigned index = 0; index < count; ++index) {
        QORIObjectPath* item = nullptr;
        paths->Item(index, &item);
        // Item gave a reference, which is adopted and so released at the end of each turn. An
        // entry that could not be fetched stays null and is skipped.
        if (const auto path = QORAdopt(item)) {
            (set->*put)(path->GetImpl());
            begun = true;
        }
    }
    // The end call is made only if something was sent, so an empty list does not reach the set at
    // all.
    if (begun)
        (set->*end)();
}

}  // namespace

HRESULT QORIObjectSetXSO::GetPaths(QORIObjectPathListImpl** paths) {
    if (!paths)
        return E_POINTER;
    const QORXSO* set = SetOf(*this);
    if (!set)
        return E_FAIL;
    *paths = new QORIObjectPathListImpl;
    // Counts the paths found, not the members passed, because Add refuses an index beyond the
    // list's size. For a path, another object and a path, the indices are 0 and 1.
    unsigned count = 0;
    for (const QORBaseUnknown* member : *set)
        if (const auto path = Query<QORIObjectPath>(member))
            (*paths)->Add(count++, path.Get());
    return S_OK;
}

HRESULT QORIObjectSetXSO::AddPaths(QORIObjectPathListImpl* paths) {
    // The result is S_OK even when the set or the list is null and nothing was sent.
    SendBatch(SetOf(*this), paths, &QORXSO::AddElements, &QORXSO::EndAddElements);
    return S_OK;
}

HRESULT QORIObjectSetXSO::RemovePaths(QORIObjectPathListImpl* paths) {
    SendBatch(SetOf(*this), paths, &QORXSO::RemoveElements, &QORXSO::EndRemoveElements);
    return S_OK;
}

HRESULT QORIObjectSetXSO::Empty() {
    if (QORXSO* set = SetOf(*this))
        set->Empty();
    return S_OK;
}

HRESULT QORXSOEvents::GetConnectionPointCount(int* count) {
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT QORXSOEvents::GetConnectionPointId(int index, _GUID* id) {
    if (!id)
        return E_POINTER;
    // Must agree with the count of 1 above: index 0 is the only one.
    if (index != 0)
        return E_FAIL;
    *id = kOutgoingInterface;
    return S_OK;
}
