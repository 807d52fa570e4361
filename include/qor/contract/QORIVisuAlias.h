#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORString.h"

extern QOR_VIS_API const IID IID_QORIVisuAlias;

/// Names a path for the user.
class QOR_VIS_API QORIVisuAlias : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIVisuAlias)

public:
    virtual QORUnicodeString GetAlias() = 0;
    virtual QORUnicodeString GetShortAlias() = 0;
    /// The text of row `index` in a list of `total` stacked elements.
    virtual QORUnicodeString GetAliasInList(unsigned index, unsigned total) = 0;
};

using QORIVisuAlias_var = QORHandle<QORIVisuAlias>;

template <class Impl>
class QORIVisuAliasAdapter : public QORAdapter<QORIVisuAlias, Impl> {
    using Interface = QORIVisuAlias;
    QOR_FORWARD(GetAlias, 0)
    QOR_FORWARD(GetShortAlias, 0)
    QOR_FORWARD(GetAliasInList, 2)
};
