#pragma once

#include "qor/scene/QORRep.h"
#include "qor/scene/QORSceneSettings.h"

namespace qor {

/// Has `rep` impose the user's preselection colour and line type on all that it draws.
inline void GivePreselectionLook(QORRep& rep) {
    int red = 0, green = 0, blue = 0;
    QORGetPreselectedElementRGB(red, green, blue);
    rep.SetColorRGBA(red, green, blue);
    rep.SetLineType(QORGetPreselectedElement());
    rep.SetInheritanceMode(QORInheritance::Color | QORInheritance::LineType | QORInheritance::Opacity);
}

}  // namespace qor
