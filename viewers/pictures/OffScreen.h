#pragma once

#include <array>

#include "qor/system/QORRef.h"

class QOR3DLightSourceRep;
class QORPixelImage;
class QORSupport;
class QORViewer;
class QORViewpoint;

namespace qor {

/// An RGBA picture of `viewpoint` with the size and the look of `support`; null for an impossible size.
QORRef<QORPixelImage> DrawOffScreen(QORSupport& support, QORViewpoint& viewpoint);

/// New reps like the viewer's two lights, for the caller to destroy or hand on; null where it has none.
std::array<QOR3DLightSourceRep*, 2> CopyLights(const QORViewer& viewer);

/// Gives `to` the view mode, the background colour, the ambient light and the lights of `from`.
void CopyAppearance(const QORViewer& from, QORViewer& to);

}  // namespace qor
