#pragma once

#include "qor/scene/QORModelForRep.h"

/// Lets a ready-made 2D rep be attached and picked like a model object.
class QOR_VIS_API QORModelForRep2D : public QORModelForRep {
    QOR_DECLARE_CLASS(QORModelForRep2D)

public:
    /// Null is ignored.
    void SetRep(QORRep* rep) override;
};
