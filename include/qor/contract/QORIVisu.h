#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORNotification;
class QORPathElement;
class QORPickPath;
class QORRep;
class QORRepPath;
class QORVisRepContext;

extern QOR_VIS_API const IID IID_QORIVisu;

/// How a model object is shown. Objects answer QORI3DGeoVisu, QORI2DGeoVisu or an interface of the application's that
/// derives from this one, usually through a subclass of QORExtIVisu.
class QOR_VIS_API QORIVisu : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIVisu)

public:
    /// Makes a new rep. Everybody but the extension itself calls `GetRep` instead.
    virtual QORRep* BuildRep() = 0;
    /// The rep if it is there and up to date, else null. Builds nothing.
    virtual QORRep* GiveRep() = 0;
    virtual HRESULT GiveContextualRep(QORVisRepContext& context, QORRep*& rep) = 0;
    /// 1 when the rep has been brought up to date in place; 0 has it rebuilt.
    virtual int ModifyRep(const QORNotification& notification) = 0;
    /// Forgets the rep without destroying it.
    virtual void UnreferenceRep() = 0;

    /// Appends the object's rep to `repPath`, then those of the elements of `path` after its cursor.
    virtual HRESULT BuildRepPath(const QORPathElement& path, QORRepPath& repPath) = 0;
    /// As `BuildRepPath`, for the reps that show the path highlighted.
    virtual HRESULT BuildHighlightLook(const QORPathElement& path, QORRepPath& repPath) = 0;
    /// Appends the object to `path`, then the objects of the reps of `pickPath` after its cursor.
    virtual HRESULT DecodeGraphic(const QORPickPath& pickPath, QORPathElement& path) = 0;

    /// The rep, built or rebuilt if need be; null when the object shows nothing. It stays the object's.
    virtual QORRep* GetRep() = 0;
    /// `S_OK` when the object and the elements of `path` after its cursor can be highlighted.
    virtual HRESULT IsHighlightValid(QORPathElement& path) = 0;
    /// Offers a ready-made rep; `E_FAIL` when the object does not take it.
    virtual HRESULT SetVisuRep(QORRep* rep) = 0;
    /// Makes the next `GetRep` rebuild.
    virtual void SetRepNotUpToDate() = 0;
    virtual int IsRepUpToDate() = 0;
};

using QORIVisu_var = QORHandle<QORIVisu>;

/// Serves QORIVisu and the interfaces that derive from it.
template <class Interface, class Impl>
class QORVisuForwarder : public QORAdapter<Interface, Impl> {
    QOR_FORWARD(BuildRep, 0)
    QOR_FORWARD(GiveRep, 0)
    QOR_FORWARD(GiveContextualRep, 2)
    QOR_FORWARD(ModifyRep, 1)
    QOR_FORWARD(UnreferenceRep, 0)
    QOR_FORWARD(BuildRepPath, 2)
    QOR_FORWARD(BuildHighlightLook, 2)
    QOR_FORWARD(DecodeGraphic, 2)
    QOR_FORWARD(GetRep, 0)
    QOR_FORWARD(IsHighlightValid, 1)
    QOR_FORWARD(SetVisuRep, 1)
    QOR_FORWARD(SetRepNotUpToDate, 0)
    QOR_FORWARD(IsRepUpToDate, 0)
};

template <class Impl>
using QORIVisuAdapter = QORVisuForwarder<QORIVisu, Impl>;
