// What the object model and the scene graph must know of this library, told once while it is loaded. The library has
// no entry point of its own: one static object below runs Register, before the static objects of any other source of
// the library (CMake links this source first). The objects that the folders make on the way are destroyed in reverse
// order at unload.

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "contract/Registration.h"
#include "devices/Registration.h"
#include "manager/Registration.h"
#include "panels/Registration.h"
#include "reps/Registration.h"
#include "viewers/Registration.h"

namespace {

/// Makes the bindings of several folders together, in the order of their class names; rows of one class keep theirs.
void BindInNameOrder(std::initializer_list<std::span<const qor::BindingRow>> tables) {
    std::vector<const qor::BindingRow*> rows;
    for (const auto& table : tables)
        for (const qor::BindingRow& row : table)
            rows.push_back(&row);
    std::ranges::stable_sort(rows, [](const qor::BindingRow* left, const qor::BindingRow* right) {
        return std::strcmp(left->className, right->className) < 0;
    });
    for (const qor::BindingRow* row : rows)
        row->bind();
}

/// The object model records bindings and interfaces in the order they are made, and callers may list them, so this
/// order is part of the library. The interfaces come first because a binding enters its interface too, which would
/// upset their order.
void Register() {
    qor::EnterInterfaces();
    qor::RegisterPanels();
    qor::RegisterSceneGraphHooks();
    qor::RegisterLayouts();
    qor::RegisterDevices();
    qor::MakeLineTypeCache();
    qor::MakeManager();
    qor::MakeMediatorFactory();
    qor::RegisterVrmlSettings();
    qor::RegisterViewerAccess();
    BindInNameOrder({qor::ContractBindings(), qor::HandleBindings(), qor::PathBindings()});
}

struct Library {
    Library() { Register(); }
} const kLibrary;

}  // namespace
