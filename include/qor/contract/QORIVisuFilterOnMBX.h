#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORRep;

extern QOR_VIS_API const IID IID_QORIVisuFilterOnMBX;

/// Filters the reps of tessellated files. The library leaves this interface to applications.
class QOR_VIS_API QORIVisuFilterOnMBX : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIVisuFilterOnMBX)

public:
    /// `S_OK` when `rep` is to be shown.
    virtual HRESULT FilterRep(QORRep* rep) = 0;
};

template <class Impl>
class QORIVisuFilterOnMBXAdapter : public QORAdapter<QORIVisuFilterOnMBX, Impl> {
    using Interface = QORIVisuFilterOnMBX;
    QOR_FORWARD(FilterRep, 1)
};
