#pragma once

#include <cstdint>

#include "qor/contract/QORIVisProperties.h"
#include "qor/contract/QORIVisu.h"
#include "qor/scene/QORRepWeakRef.h"
#include "qor/system/QORList.h"

class QORIAsmGraphicProperties;
class QORIGraphicProperties;
class QORModifyAttribut;
class QORModifyLayer;
class QORModifyLayerFilter;
class QORModifyPickAttribut;
class QORModifyReloadVisProperties;
class QORModifyShowAttribut;
class QORModifyVisProperties;

enum QORVisBuildingState : int { QORVisBuildRep = 0, QORVisKeepRep = 1 };

/// The base of an application's visualization extension. The subclass writes `BuildRep`; this class keeps the rep,
/// rebuilds it in place, gives it the object's graphic properties, and destroys it with the object.
///
///     class PartVisu : public QORExtIVisu {
///         QOR_DECLARE_CLASS(PartVisu)
///     public:
///         QORRep* BuildRep() override;
///     };
///     QOR_IMPLEMENT_DATA_EXTENSION(PartVisu, QORExtIVisu, Part)
///     QOR_BIND(QORI3DGeoVisu, PartVisu)
///
/// The operations that QORIVisu also has are described there.
class QOR_VIS_API QORExtIVisu : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORExtIVisu)

public:
    /// Serves the interface that the object is being asked for.
    QORExtIVisu();
    /// Children and path elements are asked for `interfaceId`. It is not copied, so pass an `IID_` constant.
    explicit QORExtIVisu(const IID& interfaceId) : m_interfaceId(&interfaceId) {}
    QORExtIVisu(const QORExtIVisu&) = delete;
    QORExtIVisu& operator=(const QORExtIVisu&) = delete;
    ~QORExtIVisu() override;

    /// Deletion sends a QORDelete and withholds the rep until it is undone; going away destroys the rep.
    HRESULT ChangeComponentState(int from, int to, const void* context = nullptr) override;

    /// A new rep, which this extension then owns; or null, to be asked again next time.
    virtual QORRep* BuildRep() = 0;
    virtual QORRep* GiveRep();
    /// Follows changes of graphic properties in place, and answers 0 to everything else.
    virtual int ModifyRep(const QORNotification& notification);
    virtual void UnreferenceRep();
    virtual HRESULT BuildRepPath(const QORPathElement& path, QORRepPath& repPath);
    virtual HRESULT BuildHighlightLook(const QORPathElement& path, QORRepPath& repPath);
    virtual HRESULT DecodeGraphic(const QORPickPath& pickPath, QORPathElement& path);
    /// Applies all of the object's graphic properties to the rep.
    virtual void SetGraphicAttribut();
    /// Applies the top of the object's QORIGraphicMaterial to the rep.
    virtual void SetGraphicMaterial();
    virtual QORRep* GetRep();
    /// The model objects of the rep's children, in a list for the caller to delete; null when it has no children.
    virtual list<QORBaseUnknown>* GetChildrenList();
    virtual HRESULT IsHighlightValid(QORPathElement& path);
    virtual HRESULT GiveContextualRep(QORVisRepContext& context, QORRep*& rep);
    /// Refuses `rep`, and raises the reference number of the present one.
    virtual HRESULT SetVisuRep(QORRep* rep);
    virtual void SetRepNotUpToDate() { m_upToDate = false; }
    virtual int IsRepUpToDate() { return m_upToDate; }
    /// Opens every `GetRep`. It spares the building of hidden objects for a view that would not show them.
    virtual QORVisBuildingState PreProcess();
    /// The same as `GiveRep`.
    virtual QORRep* IsRepOK();

    /// Hands `attribute` to the objects of the rep's children. 0 when the rep has no children.
    virtual int PropagateAttribut(QORBaseUnknown_var attribute, const IID& interfaceId);
    virtual int ModifyAttribute(const QORModifyVisProperties& notification);
    /// 0 when the notification names none of the per-geometry interfaces, nor QORIGraphicMaterial.
    int OldModifyAttribut(const QORModifyAttribut& notification);

    /// Whether the object's look comes from QORIVisProperties rather than from the per-geometry interfaces. Asks the
    /// object, and keeps the answer.
    int IsAppliMigrated();
    void SetAppliMigrated() { m_migration = Migration::Done; }

protected:
    /// The rep, even one that is out of date or withheld; null once it has been destroyed, by whomever.
    QORRep* GetStoredRep() const { return m_rep ? m_rep->GetRep() : nullptr; }
    /// Replaces the rep and does nothing to either.
    void StoreRep(QORRep* rep);
    /// The answer of `object` to the interface that this extension serves.
    QORRef<QORIVisu> VisuOf(const QORBaseUnknown* object) const;

    // For each geometry, the first form reads all its properties and hands them to the second, which applies one type,
    // or all, to a rep. A null rep and a property that is not set change nothing.

    virtual void SetMeshGraphicAttribute(QORIVisProperties* properties);
    virtual void SetMeshGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values);
    virtual void SetPointGraphicAttribute(QORIVisProperties* properties);
    virtual void SetPointGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values);
    virtual void SetLineGraphicAttribute(QORIVisProperties* properties);
    virtual void SetLineGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values);
    virtual void SetEdgeGraphicAttribute(QORIVisProperties* properties);
    virtual void SetEdgeGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values);
    virtual void SetAsmGraphicAttribute(QORIVisProperties* properties);
    virtual void SetAsmGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values);
    virtual void SetGlobalGraphicAttribute(QORIVisProperties* properties);
    virtual void SetGlobalGraphicAttribute(QORRep* rep, QORVisPropertyType type, QORVisPropertiesValues& values);

    virtual void SetShowGraphicAttribute(QORRep* rep, QORVisPropertiesValues& values);
    /// Needs a QORIVisuFilter on the visualization manager.
    virtual void SetLayerGraphicAttribute(QORRep* rep, QORVisPropertiesValues& values);
    virtual void SetPickGraphicAttribute(QORRep* rep, QORVisPropertiesValues& values);
    virtual void SetLowIntGraphicAttribute(QORRep* rep, QORVisPropertiesValues& values);
    virtual void SetRenderingGraphicAttribute(QORRep* rep, QORVisPropertiesValues& values);

    /// For an application's own geometry types.
    virtual void SetOtherGeomTypeGraphicAttribute(QORIVisProperties* /*properties*/) {}
    virtual void SetOtherGeomTypeGraphicAttribute(QORRep* /*rep*/, int /*geometryType*/, QORVisPropertyType /*type*/,
                                                  QORVisPropertiesValues& /*values*/) {}

    virtual void GetMeshGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values);
    virtual void GetPointGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values);
    virtual void GetLineGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values);
    virtual void GetEdgeGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values);
    virtual void GetAsmGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values);
    virtual void GetGlobalGraphicAttribute(QORIVisProperties* properties, QORVisPropertiesValues& values);

    /// Calls the operation of `geometryType`.
    void SetGraphicAttribute(QORRep* rep, int geometryType, QORVisPropertyType type, QORVisPropertiesValues& values);
    /// Applies a colour, an opacity, a line type or a width.
    static void SetGraphicAttributeSet(QORGraphicAttributeSet* attributes, QORVisPropertyType type,
                                       const QORVisPropertiesValues& values);
    /// Also tells the listeners of the manager's current attachment, by a QORShowNotif.
    void SetShowGraphicAttributeAndNotif(QORRep* rep, QORVisPropertiesValues& values);

private:
    enum class Migration : std::uint8_t { Unknown, NotDone, Done };
    enum class PathKind { Reps, HighlightLook };

    QORRep* LetRepGo();
    void DestroyRep();
    HRESULT ExtendRepPath(const QORPathElement& path, QORRepPath& repPath, PathKind kind);
    bool IsMigrated();
    /// The verdict of `IsAppliMigrated` on what the object answered.
    bool DecideMigration(QORIVisProperties* properties);

    template <class Factory>
    void TellChildren(Factory notificationFor);
    void ReloadProperties(const QORModifyReloadVisProperties& notification);
    void ModifyShow(const QORModifyShowAttribut& notification);
    void ModifyOldShow(QORShowAttribut show);
    void ModifyPick(const QORModifyPickAttribut& notification);
    void ModifyLayer(const QORModifyLayer& notification);
    /// Any change of the layer filter has the rep filtered again.
    void FilterLayersAgain(const QORModifyLayerFilter&);
    template <class Interface, class... SameShow>
    bool ModifyThrough(const QORModifyAttribut& notification);
    bool ModifySurfacic(const QORModifyAttribut& notification);
    bool ModifyAssembly(const QORModifyAttribut& notification);
    bool ModifyMaterial(const QORModifyAttribut& notification);

    bool ApplyVisProperties(QORIVisProperties& properties);
    bool ApplyOldProperties(QORIVisProperties* visProperties, QORIAsmGraphicProperties* assembly,
                            QORIGraphicProperties* properties);
    template <class Interface>
    bool ApplyOldInterface(void (*apply)(Interface&, QORRep&));

    QORRef<QORRepWeakRef> m_rep;
    const IID* m_interfaceId;
    bool m_deleted = false;
    bool m_upToDate = true;
    Migration m_migration = Migration::Unknown;
};
