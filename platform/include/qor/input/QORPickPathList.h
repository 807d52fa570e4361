#pragma once

#include <limits>
#include <vector>

#include "qor/input/QORPickPath.h"

/// The result of a pick. It holds one reference on each path; a copy shares the paths.
class QOR_PLATFORM_API QORPickPathList {
public:
    QORPickPathList() = default;
    QORPickPathList(const QORPickPathList& other);
    QORPickPathList& operator=(QORPickPathList other);
    ~QORPickPathList() { Reset(); }

    /// Takes over the caller's reference. Null is ignored; an empty path is not.
    QORPickPathList& operator+=(QORPickPath* path);
    /// Takes over one reference on each of `paths`, and releases those that then lie past the limit.
    void PutInFront(const std::vector<QORPickPath*>& paths);
    /// Releases the paths and keeps the limit.
    void Reset();

    int Size() const { return m_paths.Size(); }
    bool IsEmpty() const { return m_paths.IsEmpty(); }
    /// Null out of range.
    QORPickPath* operator[](int index) const { return m_paths[index]; }
    auto begin() const { return m_paths.begin(); }
    auto end() const { return m_paths.end(); }

    /// The list's own cursor. `Next` answers null at the end.
    void Rewind() const { m_paths.Rewind(); }
    QORPickPath* Next() const { return m_paths.Next(); }

    /// A pick keeps only its first paths, that many; there is no limit at first. Appending knows none.
    /// With a limit of 1 a pick is faster, as it does not look behind what it has met.
    void SetMaximumPickLimit(int limit) { m_limit = limit > 0 ? limit : kNoLimit; }
    int GetMaximumPickLimit() const { return m_limit; }

    /// Within each viewpoint, brings the paths of higher drawing priority to the front, or with `lowestFirst` to the
    /// back. Paths of one priority keep their order.
    void SortGraphicAttributeSet(int lowestFirst);

private:
    static constexpr int kNoLimit = std::numeric_limits<int>::max();

    list<QORPickPath> m_paths;
    int m_limit = kNoLimit;
};
