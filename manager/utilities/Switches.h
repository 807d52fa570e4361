#pragma once

namespace qor {

/// Sets the switches of "qor/manager/QORVisSwitches.h" from the environment.
void ReadSwitches();

}  // namespace qor
