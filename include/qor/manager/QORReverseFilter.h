#pragma once

#include "qor/manager/QORFilter.h"
#include "qor/system/QORRef.h"

/// Accepts what another filter rejects, and the other way round. Without one it has no opinion.
class QOR_VIS_API QORReverseFilter : public QORFilter {
    QOR_DECLARE_CLASS(QORReverseFilter)

public:
    /// Takes over the caller's reference.
    explicit QORReverseFilter(QORFilter* filter) : m_filter(QORAdopt(filter)) {}

    QORFilter* GetFilter() const { return m_filter.Get(); }
    /// Around a `QORShowFilter`: the outermost shape that is being built although it is not shown; or null.
    QORBaseUnknown* GetMarkedObject() const { return m_marked; }

    QORFilter* Clone() const override;
    void BeforeRepBuild(QORBaseUnknown* object) override;
    Result ApplyOnObject(QORBaseUnknown* object) override;
    void AfterRepBuild(QORBaseUnknown* object) override;

private:
    QORRef<QORFilter> m_filter;
    QORBaseUnknown* m_marked = nullptr;
};
