#pragma once

#include <cstdint>
#include <memory>

#include "qor/scene/QORExtent.h"
#include "qor/scene/QORGraphicAttributeSet.h"
#include "qor/scene/QORModelIdentificator.h"
#include "qor/scene/QORRepWeakRef.h"
#include "qor/scene/QORVizBaseIUnknown.h"
#include "qor/system/QORList.h"

class QOR3DBoundingSphere;
class QOR4x4Matrix;
class QORGraphicMaterial;
class QORGraphicPrimitive;
class QORManipulator;
class QORMappingOperator;
class QORPathElement;
class QORRender;
class QORRep;
class QORRepChildren;
class QORRepPath;
class QORVisLayerFilter;
class QORVisuController;

/// Hears of the end of reps, whether by `Destroy` or by their destructor. It must be removed before it dies itself.
class QOR_PLATFORM_API QORRepObserver {
public:
    /// Comes once. Only the `QORRep` part of `rep` is sure to be whole.
    virtual void OnRepDying(QORRep& rep) = 0;

protected:
    ~QORRepObserver() = default;
};

/// A node of the scene graph. A rep may hang under any number of parents; the graph never holds a cycle.
///
/// A rep on the heap ends by `Destroy`. Its destructor alone (a member, a local) unlinks it and destroys no child.
class QOR_PLATFORM_API QORRep : public QORVizBaseIUnknown {
    QOR_DECLARE_CLASS(QORRep)

public:
    ~QORRep() override;

    /// Tells the manager and the observers, leaves every parent, destroys the children that no other parent holds, and
    /// gives up the creator's reference. Calling it again meanwhile does nothing.
    virtual void Destroy();
    bool IsDestroyed() const { return m_dying; }

    virtual int IsA3DRep() const = 0;

    // Children

    /// The live list; null for a rep that cannot have children. A caller may reorder it, and may append to it if it
    /// then calls the child's `AddParent`. Children are removed by `RemoveChild` only. Nobody changes the children of a
    /// rep while it is being drawn.
    list<QORRep>* GetChildren() const;
    /// For drawing the children without this rep; null where `GetChildren` is.
    const QORRepChildren* GetMembers() const { return m_children; }
    /// Appends. Ignored for a child that is there already, one that would close a cycle, and by a leaf.
    void AddChild(QORRep& child);
    void AddChild(QORRep* child);
    /// Keeps the order of the others and destroys nothing. Null and absent children are ignored.
    void RemoveChild(QORRep& child);
    void RemoveChild(QORRep* child);
    bool HasChild(const QORRep& child) const { return child.FindLink(*this); }
    /// Destroys nothing.
    void RemoveAllChildren();
    /// Removes all children, before a rebuild. Those of a model object and those with another parent live on; the rest
    /// are emptied and destroyed.
    void Empty();

    // Parents

    int GetNbParents() const;
    /// Null past the end.
    QORRep* GetRepParents(int index) const;
    list<QORRep> GetParents() const;
    /// As `GetParents`, for the caller to delete.
    list<QORRep>* GetParentListCopy() const;
    /// Completes the link after this rep was appended to `parent`'s list by hand. A known parent is ignored.
    void AddParent(QORRep& parent);
    void AddParent(QORRep* parent);

    // Identity

    /// The model side raises and lowers this number as it likes; it starts at 1 and frees nothing.
    int GetRefNbr() const { return m_refNbr; }
    void AddRefNbr() { ++m_refNbr; }
    void SubRefNbr() { --m_refNbr; }

    /// Never null; empty for a new rep.
    QORModelIdentificator* GetIdentificator() const { return &m_identificator; }
    void SetNewId(const QORModelIdentificator& identificator) { m_identificator = identificator; }

    /// The application's two names for this rep; 0 is none.
    unsigned GetTKQId() const;
    void SetTKQId(unsigned id);
    int GetNamingContext() const;
    void SetNamingContext(int context);

    QORVisuController* GetControllerId() const;
    void SetControllerId(QORVisuController* controller);

    /// The caller releases the result.
    QORRepWeakRef* GetRepWeakRef() const;

    /// Only a note: the manipulator sets and clears it, and observes the rep.
    QORManipulator* GetManipulator() const;
    void SetManipulator(QORManipulator* manipulator);

    /// An observer is added once, however often it asks.
    void AddObserver(QORRepObserver& observer);
    void RemoveObserver(QORRepObserver& observer);
    /// For an observer of every rep, which must last as long as the process.
    static void AddGlobalObserver(QORRepObserver& observer);

    /// For a rep that is its own model object: appends this rep to `repPath`, then the reps that the rest of `path`
    /// stands for, from its cursor on. `E_FAIL`, with `repPath` emptied, when one of those is not found below this rep.
    virtual HRESULT BuildRepPath(const QORPathElement& path, QORRepPath& repPath);
    virtual HRESULT BuildHightlightLook(const QORPathElement& path, QORRepPath& repPath);

    // Look. Being hidden, unpickable, highlighted or low-lit holds for everything below a rep, so the `propagate`
    // arguments make no difference.

    QORGraphicAttributeSet& GetGraphicAttributeSet() { return m_attributes; }
    const QORGraphicAttributeSet& GetGraphicAttributeSet() const { return m_attributes; }
    void SetGraphicAttributeSet(const QORGraphicAttributeSet& attributes);

    void SetColor(unsigned index) { m_attributes.SetColor(index); }
    /// Also selects the true colour.
    void SetColorRGBA(int red, int green, int blue, int alpha = 255);
    void SetTransparentMode(int on) { m_attributes.SetTransparentMode(on); }
    void SetLineType(unsigned lineType) { m_attributes.SetLineType(lineType); }
    void SetThickness(unsigned thickness) { m_attributes.SetThickness(thickness); }
    /// Cumulative: see `QORInheritance`. Where several ancestors impose a value, the outermost wins.
    void SetInheritanceMode(int mode) { m_attributes.SetInheritanceMode(mode); }
    int GetInheritanceMode() const { return m_attributes.GetInheritanceMode(); }

    void SetShowMode(int hidden, int propagate = 0);
    int IsHidden() const { return m_attributes.IsHidden(); }
    void SetShowFreeMode(int on) { m_attributes.SetShowFreeMode(on); }
    int IsShowFree() const { return m_attributes.IsShowFree(); }
    /// 1 (`QORRepUnpickable`) keeps the rep out of picks.
    void SetPickMode(int unpickable) { m_attributes.SetPickMode(unpickable); }
    int GetPickMode() const { return m_attributes.GetPickMode(); }
    void SetHighlightMode(int on, [[maybe_unused]] int propagate = 0) { m_attributes.SetHighlightMode(on); }
    int GetHighlightMode() const { return m_attributes.GetHighlightMode(); }
    void SetLowlightMode(int on) { m_attributes.SetLowlightMode(on); }
    int GetLowlightMode() const { return m_attributes.GetLowlightMode(); }

    /// A number past the last layer means none.
    void SetLayerNumber(unsigned layer);
    unsigned GetLayerNumber() const { return m_layer; }
    /// The filter that decides which layers show below this rep, or null.
    virtual const QORVisLayerFilter* GetVisLayerFilter() const { return nullptr; }

    /// Turns the `QORViewMode` bits of `mask` on or off for this rep and those below it. With `asStyle` they are the
    /// rep's rendering style, which counts only in the `PerObject` view mode and while it has a bit on.
    void SetViewMode(int mask, int on, int asStyle = 0);
    /// The bits that `SetViewMode` has turned on.
    int GetViewMode() const;
    /// The view mode of this rep where `inherited` holds around it.
    int ApplyViewMode(int inherited) const { return m_hasViewMode ? OverrideViewMode(inherited) : inherited; }

    /// Keeps the material alive; null removes it. With inheritance it also replaces the materials below this rep.
    void SetGraphicMaterial(QORGraphicMaterial* material);
    QORGraphicMaterial* GetGraphicMaterial() const { return m_hasMaterial ? FindMaterial() : nullptr; }
    void SetMaterialInheritance(int on) { m_imposesMaterial = on; }
    int GetMaterialInheritance() const { return m_imposesMaterial; }

    /// Whether the texture coordinates fit the material. `UpdateTextureCoordinates` computes those of the rep's own
    /// faces.
    void SetIsValidTC(int valid) { m_validTextureCoordinates = valid; }
    int IsValidTC() const { return m_validTextureCoordinates; }
    virtual void UpdateTextureCoordinates(QORMappingOperator* mapping);

    // Elements: the rep's own primitives, numbered from 0 as picks number them.

    /// Null past the end.
    virtual QORGraphicPrimitive* GetGeomElement(int index) const;
    /// The set of that element, to be edited in place; null when it shows in the rep's own set.
    virtual QORGraphicAttributeSet* GetGraphicAttribut(int index);
    /// The element's dimension, or -1 when there is no such element.
    int GetGPDimension(int index) const;

    /// Whether parts of this rep may be hidden while the rep itself is not.
    virtual bool HasParts() const { return m_children || GetGeomElement(0); }

    // Bounds

    /// Says that the geometry has changed. The bounds of this rep and its ancestors are refitted when next needed.
    void SetInvalid();
    int IsInvalid() const { return m_staleBoundingElement; }
    /// In the coordinates of the rep's parents, hidden parts included.
    const QORExtent& GetExtent() const {
        if (m_staleExtent)
            RefitExtent();
        return m_extent;
    }
    /// The bounding element of what the given space shows (1 the usual space, 0 the other), as a sphere; that of a 2D
    /// rep lies around its box.
    virtual QOR3DBoundingSphere GetVisibleSphere(int showSpace) const = 0;
    /// Refits the bounding element now.
    virtual void ComputeBoundingElement(int showSpace = 1) = 0;

    /// False when the rep has no matrix. Otherwise gives the one that moves its children, 2D ones in the plane z = 0.
    virtual bool GetPlacement(QOR4x4Matrix& placement) const;

    // Traversal. `inside` is non-zero when the rep is known to lie wholly in view.

    /// Calls the render's `DrawRepresentation`; unless that refuses, `DrawShading` between the render's `PushReference`
    /// and `PopReference`; and then, always, `EndDrawRepresentation`.
    virtual void Draw(QORRender& render, int inside = 0);
    /// After `OkToDraw`, draws every element. Overrides open with `OkToDraw` too.
    virtual void DrawShading(QORRender& render, int inside);
    /// Asks the render's `IsDrawable`, makes the rep's set current, and asks `IsToSmall`.
    virtual int OkToDraw(QORRender& render, int* inside) = 0;
    /// Draws one element if the render's `IsDrawable` accepts its set. False when there is no such element.
    bool DrawGeomElement(QORRender& render, int index);

protected:
    QORRep();
    /// Copies the look and the names; not the links, the identificator or the manipulator.
    QORRep(const QORRep& other);
    QORRep& operator=(const QORRep& other);

    /// The extent of the elements. A rep without any is unbounded, since nobody knows what it draws.
    virtual QORExtent ComputeExtent() const;
    void DrawPrimitive(QORRender& render, QORGraphicPrimitive& primitive, const QORGraphicAttributeSet& attributes,
                       int index);
    void SetBoundingElementFitted() const { m_staleBoundingElement = false; }
    /// Makes the weak references to this rep designate `successor`.
    void HandWeakRefTo(QORRep& successor);

private:
    friend class QORRepChildren;

    /// Where this rep stands in one parent.
    struct Link {
        QORRep* parent = nullptr;
        std::uint32_t listSlot = 0;  ///< A hint: the list may have been reordered or closed up since.
        std::uint32_t treeSlot = 0;
    };
    struct Rare;
    struct FurtherLinks;

    FurtherLinks* GetFurtherLinks() const;
    Link* FindLink(const QORRep& parent) const;
    Link& GetLink(int index) const;
    Link& AddLink(QORRep& parent);
    void RemoveLink(const QORRep& parent);
    bool IsAtOrBelow(const QORRep& ancestor) const;
    void Unhook();
    void DropWeakRefs();
    void VisibilityChanged();
    void CopyProperties(const QORRep& other);
    void RefitExtent() const;
    Rare& GetRare();
    int OverrideViewMode(int inherited) const;
    QORGraphicMaterial* FindMaterial() const;

    QORGraphicAttributeSet m_attributes;
    std::uint16_t m_layer = QORLayerNumber::GetNoneLayerNumber();
    mutable bool m_staleExtent : 1 = true;
    mutable bool m_staleBoundingElement : 1 = true;
    bool m_hasViewMode : 1 = false;
    bool m_hasMaterial : 1 = false;
    bool m_imposesMaterial : 1 = false;
    bool m_validTextureCoordinates : 1 = false;
    bool m_dying : 1 = false;
    bool m_unhooked : 1 = false;
    int m_refNbr = 1;
    mutable QORExtent m_extent;
    QORRepChildren* m_children = nullptr;
    mutable Link m_firstLink;
    mutable QORModelIdentificator m_identificator;
    mutable QORRepWeakRef* m_weakRef = nullptr;
    std::unique_ptr<Rare> m_rare;
};
