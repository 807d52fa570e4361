#pragma once

#include "qor/manager/QORFilter.h"
#include "qor/system/QORList.h"

/// Rejects what any of its filters rejects, and accepts what all of them, one at least, accept.
class QOR_VIS_API QORAndFilter : public QORFilter {
    QOR_DECLARE_CLASS(QORAndFilter)

public:
    /// As by `AddFilter`.
    explicit QORAndFilter(QORFilter* first = nullptr, QORFilter* second = nullptr);
    QORAndFilter(const QORAndFilter&) = delete;
    QORAndFilter& operator=(const QORAndFilter&) = delete;
    ~QORAndFilter() override;

    /// Takes over the caller's reference. Null and listed filters are ignored.
    void AddFilter(QORFilter* filter);
    /// Hands that reference back.
    void RemoveFilter(QORFilter* filter) { m_filters.Remove(filter); }
    list<QORFilter> GetFilters() const { return m_filters; }

    /// Leaves out the filters that cannot be copied.
    QORFilter* Clone() const override;
    void BeforeRepBuild(QORBaseUnknown* object) override;
    Result ApplyOnObject(QORBaseUnknown* object) override;
    void AfterRepBuild(QORBaseUnknown* object) override;

private:
    list<QORFilter> m_filters;
};
