#pragma once

#include "qor/scene/QOROwnedRep.h"
#include "qor/scene/QORRep.h"

class QORPickPath;
class QORRepPath;

namespace qor {

/// A rep that draws the model element of `pick` in the preselection look, along `repPath`, which it fills and keeps.
/// Null when no object of the picked path has a rep.
QOROwnedRep<QORRep> PutInHighlight(const QORPickPath& pick, QORRepPath& repPath);

}  // namespace qor
