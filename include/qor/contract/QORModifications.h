#pragma once

#include "qor/contract/QORModify.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORRef.h"

/// An object's shape has changed. The pointer is kept as given, also by clones: pass the implementation.
class QOR_VIS_API QORModifyGeometry : public QORModify {
    QOR_DECLARE_CLASS(QORModifyGeometry)

public:
    explicit QORModifyGeometry(void* modelId) : QORModify(modelId) {}

    QORModelNotification* Clone() const override;
};

/// An object has moved to another layer.
class QOR_VIS_API QORModifyLayer : public QORModify {
    QOR_DECLARE_CLASS(QORModifyLayer)

public:
    QORModifyLayer(QORBaseUnknown* object, const IID& interfaceId, const unsigned& layer)
        : QORModify(object, interfaceId), m_layer(layer) {}

    unsigned GetLayer() const { return m_layer; }

    QORModelNotification* Clone() const override;

private:
    unsigned m_layer;
};

/// The visible layers have changed: the object and everything below it are filtered again.
class QOR_VIS_API QORModifyLayerFilter : public QORModify {
    QOR_DECLARE_CLASS(QORModifyLayerFilter)

public:
    QORModifyLayerFilter(QORBaseUnknown* object, const IID& interfaceId) : QORModify(object, interfaceId) {}

    QORModelNotification* Clone() const override;
};

/// Makes an object and everything below it pickable or not.
class QOR_VIS_API QORModifyPickAttribut : public QORModify {
    QOR_DECLARE_CLASS(QORModifyPickAttribut)

public:
    QORModifyPickAttribut(QORBaseUnknown* object, QORPickAttribut pick)
        : QORModify(object, IID_QORBaseUnknown), m_pick(pick) {}

    QORPickAttribut GetPickAttribut() const { return m_pick; }

    QORModelNotification* Clone() const override;

private:
    QORPickAttribut m_pick;
};

/// Has an object's visual properties applied to its rep again. A clone reloads all of them.
class QOR_VIS_API QORModifyReloadVisProperties : public QORModify {
    QOR_DECLARE_CLASS(QORModifyReloadVisProperties)

public:
    static constexpr int kAll = -1;
    static constexpr int kShow = 1;

    explicit QORModifyReloadVisProperties(QORBaseUnknown* object, int type = kAll)
        : QORModify(object, IID_QORBaseUnknown), m_type(type) {}

    int GetType() const { return m_type; }

    QORModelNotification* Clone() const override;

private:
    int m_type;
};

/// Asks an object's `ModifyRep` to take out of its rep what shows `data`, on which a reference is held.
class QOR_VIS_API QORModifyRemoveRep : public QORModify {
    QOR_DECLARE_CLASS(QORModifyRemoveRep)

public:
    QORModifyRemoveRep(QORBaseUnknown* object, QORBaseUnknown* data)
        : QORModify(object, IID_QORBaseUnknown), m_data(data) {}

    /// With one reference for the caller; or null.
    QORBaseUnknown* GetDataToRemove() const { return QORRef(m_data).Detach(); }

    QORModelNotification* Clone() const override;

private:
    QORRef<QORBaseUnknown> m_data;
};

/// Shows or hides an object.
class QOR_VIS_API QORModifyShowAttribut : public QORModify {
    QOR_DECLARE_CLASS(QORModifyShowAttribut)

public:
    /// With `writingForced` the value is also stored in the object's properties; with `undo` the stored value is
    /// applied instead. Only the lowest bit of each counts.
    QORModifyShowAttribut(QORBaseUnknown* object, QORShowAttribut show, unsigned writingForced = 1, unsigned undo = 0)
        : QORModify(object, IID_QORBaseUnknown), m_show(show), m_writingForced(writingForced & 1), m_undo(undo & 1) {}

    QORShowAttribut GetShowAttribut() const { return m_show; }
    unsigned IsWrittingForced() const { return m_writingForced; }
    unsigned IsUndo() const { return m_undo; }

    QORModelNotification* Clone() const override;

private:
    QORShowAttribut m_show;
    bool m_writingForced;
    bool m_undo;
};

/// An object has been recomputed. The interface is always `IID_QORBaseUnknown`.
class QOR_VIS_API QORModifyUpdate : public QORModify {
    QOR_DECLARE_CLASS(QORModifyUpdate)

public:
    explicit QORModifyUpdate(void* modelId) : QORModify(modelId) {}
    QORModifyUpdate(QORBaseUnknown* object, const IID& /*interfaceId*/) : QORModify(object, IID_QORBaseUnknown) {}

    QORModelNotification* Clone() const override;
};

/// An object has changed, and its highlight must follow. A clone always searches the selection sets.
class QOR_VIS_API QORModifyWithHighlight : public QORModify {
    QOR_DECLARE_CLASS(QORModifyWithHighlight)

public:
    explicit QORModifyWithHighlight(QORBaseUnknown* object, int searchInSets = 1)
        : QORModify(object, IID_QORBaseUnknown), m_searchInSets(searchInSets) {}

    int IsToBeSearchedInXSO() const { return m_searchInSets; }

    QORModelNotification* Clone() const override;

private:
    int m_searchInSets;
};
