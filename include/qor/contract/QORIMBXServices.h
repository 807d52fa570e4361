/*
 * Declares reading, writing and querying the sag of tessellated files named by a string, plus the
 * adapter that forwards these calls to an implementation class.
 */
#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORString.h"

class QORRep;

extern QOR_VIS_API const IID IID_QORIMBXServices;

/// Reads and writes tessellated files. The library leaves this interface to applications.
class QOR_VIS_API QORIMBXServices : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIMBXServices)

public:
    // The pointer is passed by reference, so the caller's own variable receives the rep, whereas
    // WriteRep takes its pointer by value.
    virtual HRESULT ReadRep(const QORUnicodeString& file, QORRep*& rep) = 0;
    virtual HRESULT WriteRep(const QORUnicodeString& file, QORRep* rep) = 0;
    virtual HRESULT GetSag(const QORUnicodeString& file, float& sag) = 0;
};

using QORIMBXServices_var = QORHandle<QORIMBXServices>;

template <class Impl>
class QORIMBXServicesAdapter : public QORAdapter<QORIMBXServices, Impl> {
    using Interface = QORIMBXServices;
    QOR_FORWARD(ReadRep, 2)
    QOR_FORWARD(WriteRep, 2)
    QOR_FORWARD(GetSag, 2)
};
