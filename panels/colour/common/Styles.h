#pragma once

#include "qor/dialogs/QORDlgConstants.h"

namespace qor {

/// What every colour dialog adds to its caller's style.
inline constexpr QORDlgStyle kColorDialogStyle = 0x1441000 | QORDlgWithOK | QORDlgWithCancel;
/// Of the labels in the frames of the colour editor.
inline constexpr QORDlgStyle kFrameLabelStyle = 0x100000;

}  // namespace qor
