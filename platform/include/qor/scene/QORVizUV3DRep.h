#pragma once

#include "qor/scene/QOR3DRep.h"

/// The base of application reps that number their sub-elements themselves, without a primitive for each.
class QOR_PLATFORM_API QORVizUV3DRep : public QOR3DRep {
    QOR_DECLARE_CLASS(QORVizUV3DRep)

public:
    using QOR3DRep::QOR3DRep;

    /// Fails when no sub-element has that identifier.
    virtual HRESULT GetSubElementIndex(unsigned id, int& index) const = 0;
};
