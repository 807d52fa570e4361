#pragma once

#include <span>

namespace qor {

struct BindingRow;

/// Makes the visualization manager, which lasts until the library is unloaded.
void MakeManager();
/// The bindings through which path elements and selection sets answer the path interfaces: to be made in the order of
/// class names.
std::span<const BindingRow> PathBindings();

}  // namespace qor
