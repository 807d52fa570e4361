#pragma once

namespace qor {

/// Binds the daemons and drivers of the VR devices, each with its creation extension.
void RegisterDevices();

}  // namespace qor
