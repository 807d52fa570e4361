#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

struct QORMarshalBuffer;

extern QOR_PLATFORM_API const IID IID_QORMarshallableCorba;

/// Restores stored objects of a class. A code extension on the class answers it, with no object behind it.
class QOR_PLATFORM_API QORMarshallableCorba : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORMarshallableCorba)

public:
    /// The one that is bound to the named class; empty when there is none.
    static QORRef<QORMarshallableCorba> ForClass(const char* className);

    /// Makes an object from what follows the class name in `buffer`, with one reference; null when that is unusable.
    /// `context` is the object on whose behalf the caller restores, or null.
    virtual QORBaseUnknown* UnMarshal(QORMarshalBuffer* buffer, QORBaseUnknown* context, int options) = 0;
};

template <class Impl>
class QORMarshallableCorbaAdapter : public QORAdapter<QORMarshallableCorba, Impl> {
    using Interface = QORMarshallableCorba;
    QOR_FORWARD(UnMarshal, 3)
};
