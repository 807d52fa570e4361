#pragma once

#include "qor/contract/QORModelForRep3D.h"

/// Stands for a whole tree of reps, such as one read from a file. Its paths name the reps inside it, down to one face.
class QOR_VIS_API QORModelForTesselatedRep3D : public QORModelForRep3D {
    QOR_DECLARE_CLASS(QORModelForTesselatedRep3D)
};
