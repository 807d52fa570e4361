#pragma once

#include <vector>

#include "qor/scene/QORPathElement.h"

class QORRep;

/// A path stored as numbers: the `GetTKQId` of one rep for each level below a root, and some primitives of the last.
/// Fill it, call `InitDecode`, then `DecodeNext` until that fails. It is decoded once.
class QOR_VIS_API QORIdentPath : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORIdentPath)

public:
    void AddElem(unsigned id) { m_elementIds.push_back(id); }
    void AddGP(int number) { m_primitiveNumbers.push_back(number); }
    /// Forgets both kinds of numbers, but not how far the decoding is.
    HRESULT Empty();

    /// Looks for the elements below the leaf of `root`, which must have a 3D rep.
    HRESULT InitDecode(const QORPathElement* root);
    /// Appends the objects of the identifiers from `level` on, found below `rep`; reps between them are passed over.
    /// A failure leaves `path` as it was.
    HRESULT FillPath(QORPathElement& path, QORRep* rep, int level) const;
    /// Gives the decoded path with the object of the next primitive number. Without primitive numbers it gives the
    /// decoded path once, and even then answers `E_FAIL`.
    HRESULT DecodeNext(QORPathElement& path);

private:
    std::vector<unsigned> m_elementIds;
    std::vector<int> m_primitiveNumbers;
    int m_cursor = 0;
    QORRef<QORPathElement> m_decoded;
};
