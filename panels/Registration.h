#pragma once

namespace qor {

/// Binds the colour chooser of the colour editor panel.
void RegisterPanels();

}  // namespace qor
