#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

extern QOR_VIS_API const IID IID_QORIPermanentShow;

/// Marks an object that is meant to stay shown. The library leaves this interface to applications.
class QOR_VIS_API QORIPermanentShow : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIPermanentShow)
};

using QORIPermanentShow_var = QORHandle<QORIPermanentShow>;

template <class Impl>
class QORIPermanentShowAdapter : public QORAdapter<QORIPermanentShow, Impl> {};
