#pragma once

#include <span>

namespace qor {

struct BindingRow;

/// Binds the multi-viewpoint interface of the 3D navigation viewer.
void RegisterLayouts();
/// Gives the scene graph the factory of manipulator mediators, which lasts until the library is unloaded.
void MakeMediatorFactory();
/// The bindings through which visu handles are model objects: to be made in the order of class names.
std::span<const BindingRow> HandleBindings();

}  // namespace qor
