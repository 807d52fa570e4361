#pragma once

#include <vector>

#include "qor/system/QORRef.h"

class QORPathElement;
class QORPickPath;
class QORPickPathList;
struct QORPickingRecord;

/// Everything under the pointer. A mediator makes one record for each pick; a command then says which paths it offers
/// for each record, and the viewer turns these back into picks.
class QOR_VIS_API QORSOWithPickingData : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORSOWithPickingData)

public:
    QORSOWithPickingData();
    ~QORSOWithPickingData() override;

    /// Appends a record, which references both, also for a path that has one already. `E_FAIL` for a null.
    HRESULT AddInitialElement(QORPathElement* path, QORPickPath* pick);
    /// The path of that record; null out of range.
    QORPathElement* operator[](int index) const;

    /// Offers `element` for the record `index`. Null and unknown records are ignored.
    void AddElement(QORBaseUnknown* element, int index);
    /// Keeps the first of equal elements, over all records.
    void EndAddElements();
    /// The number of elements at the last `EndAddElements`, not that of the records.
    unsigned GetSize() const { return m_size; }

    /// Replaces the content of `picks` by one pick for each offered path that is shown, hit where its record was.
    void FillPickPathList(QORPickPathList& picks) const;

    static unsigned GetKey(const QORPathElement* path);
    static int Compare(const QORPathElement* first, const QORPathElement* second);

private:
    std::vector<QORPickingRecord> m_records;
    unsigned m_size = 0;
};
