#pragma once

#include <vector>

#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRepWeakRef.h"
#include "qor/system/QORCallbackManager.h"

class QOR3x3Matrix;
class QOR4x4Matrix;
class QORColorMap;
class QORManipulator;
class QORModelIdentificator;
class QORNotificationDispatcher;
class QORPickPath;
class QORRep;
class QORRepPath;
class QORViewer;
class QORXSO;

/// The base for an application that keeps the reps of a model in step by itself, in place of `QORVisManager`. The
/// library makes no controller and calls no hook; unless said otherwise, a hook here does nothing and answers 0.
class QOR_VIS_API QORVisuController : public QOREventSubscriber {
    QOR_DECLARE_CLASS(QORVisuController)

public:
    /// Only the first two keep a graph of reps.
    enum VisuType : int { SingleBag = 0, Tree = 1, Unstructured = 2 };

    QORVisuController();
    QORVisuController(const QORVisuController&) = delete;
    QORVisuController& operator=(const QORVisuController&) = delete;
    /// Destroys the graphic model and the reps that it owns.
    ~QORVisuController() override;

    virtual void SetType(VisuType type) { m_type = type; }
    virtual VisuType GetType() const { return m_type; }

    // Selection sets

    virtual void AttachToPSO(QORXSO* /*set*/) {}
    virtual void DetachFromPSO(QORXSO* /*set*/) {}
    virtual void AttachToHSO(QORXSO* /*set*/) {}
    virtual void DetachFromHSO(QORXSO* /*set*/) {}
    virtual void SomethingHappensInPSO(QORNotification* /*notification*/) {}
    virtual void SomethingHappensInHSO(QORNotification* /*notification*/) {}
    virtual void CsoAddElement(QORPathElement* /*path*/) {}
    virtual void CsoAddElements(const list<QORPathElement>& /*paths*/) {}
    virtual void CsoRemoveElement(QORPathElement* /*path*/) {}
    virtual void CsoRemoveElements(const list<QORPathElement>& /*paths*/) {}
    virtual HRESULT BuildHighlightLook(QORRep&, const QORPathElement&, QORRepPath&) { return S_OK; }
    virtual HRESULT BuildRepPath(QORRep&, const QORPathElement&, QORRepPath&) { return S_OK; }
    virtual QORPathElement GetModelLocalization(QORBaseUnknown* /*object*/) { return {}; }
    virtual QORRepPath* CreateOperationElementRepresentation(QORPathElement* /*path*/) { return nullptr; }

    // Reps

    /// The top rep, which the controller owns; setting another does not destroy it.
    virtual QORRep* GetGraphicModel() const;
    virtual void SetGraphicModel(QORRep* rep);
    virtual QORRep* BuildRep(const QORModelIdentificator& /*model*/) { return nullptr; }
    virtual void UnreferenceRep(QORModelIdentificator& /*model*/) {}
    virtual QORRep* GetRep(const QORModelIdentificator& /*model*/) { return nullptr; }
    virtual QORRep* IsRepExisting(const QORModelIdentificator& /*model*/) { return nullptr; }
    virtual void AddRep(QORRep* /*rep*/) {}
    virtual void RemoveRep(QORRep* /*rep*/) {}
    virtual QORRep* GetRepFromGraphicTable(const QORModelIdentificator& /*model*/) { return nullptr; }
    virtual void SetRepInGraphicTable(const QORModelIdentificator& /*model*/, QORRep* /*rep*/) {}

    // Changes of the model

    virtual void AttachToModelDispatcher(QORNotificationDispatcher* /*dispatcher*/) {}
    virtual void DetachFromModelDispatcher() {}
    virtual void SomethingHappens(QORNotification* /*notification*/) {}
    virtual void BeginModify() {}
    virtual void EndModify() {}
    virtual void New(const QORModelIdentificator& /*model*/) {}
    virtual void Modify(const QORModelIdentificator& /*model*/) {}
    virtual void Delete(const QORModelIdentificator& /*model*/) {}
    virtual void ModifyColor(const QORModelIdentificator& /*model*/, unsigned /*color*/) {}
    virtual void ModifyMatrix(const QORModelIdentificator& /*model*/, const QOR3x3Matrix& /*matrix*/) {}
    virtual void ModifyMatrix(const QORModelIdentificator& /*model*/, const QOR4x4Matrix& /*matrix*/) {}
    virtual void SetShowMode(const QORModelIdentificator& /*model*/, QORShowMode /*mode*/) {}
    virtual void SetHighlightMode(const QORModelIdentificator& /*model*/, int /*on*/) {}
    virtual int Display(const QORModelIdentificator& /*model*/) { return 0; }
    /// These two link and unlink the reps, for the types that keep a graph.
    virtual void AddChild(QORRep& father, QORRep& child);
    virtual void RemoveChild(QORRep& father, QORRep& child);

    // Identifiers

    virtual void ChangeAllId() {}
    virtual void SetNewIdentificator(const QORModelIdentificator& /*from*/, const QORModelIdentificator& /*to*/) {}
    virtual void SetPersistentId(QORRep* /*rep*/) {}
    virtual int ComputePersistentIntId(const QORModelIdentificator& /*model*/) { return 0; }
    virtual list<QORModelIdentificator>* GetIdentificators() { return nullptr; }
    virtual QORRep* FindNextRep(const QORPathElement& /*path*/, int& /*ok*/) { return nullptr; }

    // Manipulators

    virtual void AddManip(const QORModelIdentificator& /*model*/, QORManipulator* /*manipulator*/) {}
    virtual void RemoveManip(const QORModelIdentificator& /*model*/, QORManipulator* /*manipulator*/) {}
    virtual void AddManipOnPath(QORPathElement* /*path*/, QORManipulator* /*manipulator*/) {}
    virtual void RemoveManipOnPath(QORPathElement* /*path*/, QORManipulator* /*manipulator*/) {}
    virtual void FlushManipulators() {}
    virtual void UnreferenceManipulator(QORManipulator* /*manipulator*/) {}

    // Viewers

    virtual HRESULT DecodeGraphic(const QORPickPath& /*pick*/, QORPathElement& /*path*/) { return S_OK; }
    static HRESULT DecodeNextGraphicElement(const QORPickPath& /*pick*/, QORPathElement& /*path*/) { return S_OK; }
    virtual void AddViewer(QORViewer* /*viewer*/) {}
    virtual void RemoveViewer(QORViewer* /*viewer*/) {}
    virtual void DisconnectFromViewers() {}
    virtual void DrawElement(const QORRepPath& /*path*/) {}
    virtual void DrawElements(const list<QORRepPath>& /*paths*/) {}
    virtual void UndrawElement(const QORRepPath& /*path*/) {}
    virtual void UndrawElements(const list<QORRepPath>& /*paths*/) {}
    virtual void SetColorMap(QORColorMap* /*colorMap*/) {}
    virtual QORColorMap* GetColorMap() { return nullptr; }
    virtual QORBaseUnknown* GetHLRPlaneView() { return nullptr; }
    virtual QORBaseUnknown* GetHLRVisuOutputMaker() { return nullptr; }

    /// Null at the end.
    void InitViewerList() const { m_viewers.Rewind(); }
    QORViewer* GetNextViewer() const { return m_viewers.Next(); }

    // For the whole process. No controller is referenced, and one that dies is forgotten.

    static void SetCurrentController(QORVisuController* controller) { _CurrentCntl = controller; }
    static QORVisuController* GetCurrentController() { return _CurrentCntl; }
    /// The one on whose behalf `RestoreFromFile` works.
    static void SetUnmarshallingController(QORVisuController* controller) { _CntlUnmarshalling = controller; }
    static QORVisuController* GetUnmarshallingController() { return _CntlUnmarshalling; }

    /// Whether controllers are to build levels of detail, textures and edges. All are on at first.
    static void SetLODUsageMode(int on) { _lod_usage_mode = on != 0; }
    static int GetLODUsageMode() { return _lod_usage_mode; }
    static void SetTextureUsageMode(int on) { _texture_usage_mode = on != 0; }
    static int GetTextureUsageMode() { return _texture_usage_mode; }
    static void SetEdgeUsageMode(int on) { _edge_usage_mode = on != 0; }
    static int GetEdgeUsageMode() { return _edge_usage_mode; }

    /// The living controllers, oldest first; null at the end.
    static void InitClassList() { _classList.Rewind(); }
    static QORVisuController* GetNextClassElement() { return _classList.Next(); }

    /// The controller stored in `file`, for the caller to release. Null when the file is missing or damaged, or its
    /// class is no controller that answers `QORMarshallableCorba`.
    static QORVisuController* RestoreFromFile(const char* file);

    // What the operations above work on.

    static QORVisuController* _CurrentCntl;
    static QORVisuController* _CntlUnmarshalling;
    static list<QORVisuController> _classList;
    static bool _lod_usage_mode;
    static bool _texture_usage_mode;
    static bool _edge_usage_mode;
    /// 1 until `RestoreFromFile` has asked for the marshalling library.
    static int _LoadToCharge;
    /// Of the stored form.
    static constexpr int _Version = 1000100;

protected:
    // For subclasses to fill.
    list<QORViewer> m_viewers;
    list<QORRep> m_ownedReps;
    std::vector<QORRef<QORBaseUnknown>> m_references;

private:
    bool KeepsGraph() const { return m_type == SingleBag || m_type == Tree; }

    VisuType m_type = Tree;
    QORRef<QORRepWeakRef> m_graphicModel;
};

/// Makes `controller` that of `rep` (may be null) and of all below it.
QOR_VIS_API void SetCntlIdToThis(QORVisuController* controller, QORRep* rep);
