#pragma once

namespace qor {

/// The serial number that the next model notification will be given. Each call takes one: it stands for a
/// notification that is not made after all, so that the numbers of those that follow do not change.
int TakeSerialNumber();

}  // namespace qor
