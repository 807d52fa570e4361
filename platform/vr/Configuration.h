#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "qor/maths/QORMathTransformation.h"
#include "qor/vr/QORIVrcInfo.h"

namespace qor {

/// What a VR configuration file says.
struct VRConfiguration {
    /// Takes in the lines of `text`. Answers what is wrong with the first bad one; empty when all are sound.
    std::string Parse(std::string_view text);

    QORListValQORUnicodeString daemons;
    std::optional<QORVREventEntry> hand, head, buttons;
    std::optional<std::array<double, 9>> screen;
    std::optional<std::array<double, 4>> camera;
    QORMathTransformation headFrame, handFrame;
    bool fixedStereo = false;
};

}  // namespace qor
