#pragma once

#include <vector>

#include "qor/manager/QORFilter.h"

class QORVisLayerFilter;

/// Accepts the objects whose layer is visible. It has no opinion on those that do not answer `QORILayerFilter`.
class QOR_VIS_API QORLayerFilter : public QORFilter {
    QOR_DECLARE_CLASS(QORLayerFilter)

public:
    enum Mode : int {
        UseObjectTable = 0,  ///< Rejects a layer beyond the table.
        UseOwnTable = 1,     ///< Has no opinion on a layer beyond the table.
    };

    /// Copies `table`, `size` bytes that are non-zero for the visible layers. It may be null.
    QORLayerFilter(const unsigned char* table, int size, int mode);

    QORFilter* Clone() const override;
    Result ApplyOnObject(QORBaseUnknown* object) override;

    /// Keeps a reference on `filter` (may be null) for the whole process, and answers the one before it, which it has
    /// released.
    static QORVisLayerFilter* ChangeCurrentVisFilter(QORVisLayerFilter* filter);

private:
    std::vector<unsigned char> m_table;
    int m_mode;
};
