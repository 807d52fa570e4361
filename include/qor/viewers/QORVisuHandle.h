#pragma once

#include <optional>
#include <vector>

#include "qor/QORExport.h"
#include "qor/commands/QORCommand.h"
#include "qor/input/QORDragManipulator.h"
#include "qor/system/QORRef.h"

class QOR4x4Matrix;
class QORRep;
namespace qor {
class HandleVisu;
}

/// What QOR2DVisuHandle and QOR3DVisuHandle share. A handle is a command with a small rep that the user drags. Show it
/// by adding `GetRep()` to a viewpoint, or attach it to the manager like any model object; its father command gets all
/// the manipulator's notifications, with the handle as their sender.
///
/// A handle made under a handle of its own dimension hangs under that one's rep, drags the whole group, and dies with
/// its father. End a handle by `RequestDelayedDestruction`. A rep given to it stays the caller's, unless the handle's
/// own rep is destroyed from outside, as at a detachment.
class QOR_VIS_API QORVisuHandle : public QORCommand {
    QOR_DECLARE_CLASS(QORVisuHandle)

public:
    using ManipulationStyle = QORManipulationStyle;

    /// What moves the handle. Through model events the manager applies each move, so the handle must be attached, and
    /// `SetPosition` is relative. With hidden children, these appear when the pointer comes onto the handle, until
    /// another handle of its dimension shows its own.
    enum UpdateFlag : int {
        NoUpdate = 0,
        OnManipulation = 1,
        OnSetPosition = 2,
        OnBoth = 3,
        OnBothThroughEvents = 4,
        OnBothThroughEventsHidingChildren = 5,
        OnSetPositionThroughEvents = 6,
        OnSetPositionThroughEventsHidingChildren = 7,
    };
    enum RangeStyle : int { FirstStyle = 0, SecondStyle = 1 };

    QORVisuHandle(QORCommand* father, const QORString& name);
    ~QORVisuHandle() override;

    int LogicalDeath() override;
    /// The manipulator's answer; null once there is none.
    void* SendCommandSpecificObject(const char* key, QORNotification* notification) override;

    /// Destroys the handle's own reps and lets go of the caller's.
    virtual void CleanRep();
    /// The bag whose matrix is the handle's position; null once it is gone.
    virtual QORRep* GetRep() const { return m_mainBag.Get(); }
    /// The bag under which children hang.
    virtual QORRep* GetVisibleRep() const;
    virtual void UnreferenceHandledRep() { m_mainBag = nullptr; }

    /// Null after the logical death.
    QORManipulator* GetManipulator() const { return m_manipulator.Get(); }

    /// Show and hide the children at once. Only for a handle that works through model events; its visualization
    /// extension calls them.
    void SwitchRepOn();
    void SwitchRepOff();
    /// Show and hide the children in the handle's own way.
    void SwitchVisibilityOn(QORCommand* sender = nullptr, QORNotification* notification = nullptr,
                            void* data = nullptr);
    void SwitchVisibilityOff();

protected:
    struct Behaviour {
        bool followsDrags = false;
        bool followsSetPosition = false;
        bool throughModelEvents = false;
        bool hidesChildren = false;

        /// Any value that is no UpdateFlag gives a handle that nothing moves.
        static Behaviour Of(int updateFlag);
    };
    enum class Dimension { Two, Three };

    /// Takes over `manipulator`.
    void Start(Dimension dimension, const Behaviour& behaviour, QORManipulator* manipulator);
    /// The three ways to go on from `Start`: a handle on its own, one that may be a child, and one whose manipulator
    /// lies on a rep that the caller shows elsewhere.
    void BuildAlone(QORRep* rep);
    void BuildStyled(ManipulationStyle style, QORRep* rep);
    void BuildOnForeignRep(QORRep* rep);
    /// Makes a child one that its father moves, and that `SetPosition` places within the group.
    void LeaveDragsToFather();

    virtual void AddChild(QORVisuHandle* child);
    virtual void RemoveChild(QORVisuHandle* child);
    /// Gets the notifications of the manipulator and of the children: follows drags, and sends everything on.
    virtual void InterpretNotification(QORCommand* sender, QORNotification* notification, void* data);
    /// A new marker for that style; null for a style that has none.
    virtual QORRep* BuildDefaultRepStyle(ManipulationStyle style);

    /// A 2D position lies in the plane z = 0. The identity without a rep.
    QOR4x4Matrix GetMatrix() const;
    void SetMatrix(const QOR4x4Matrix& position);

private:
    friend class qor::HandleVisu;

    QORRep* NewBag() const;
    void Show(QORRep* rep);
    void Listen(QORCommand& sender);
    QORVisuHandle* FatherOfOwnDimension() const;
    bool FollowDrag(QORNotification& drag);
    void Move(const QOR4x4Matrix& matrix, bool relative);
    void Announce(QORNotification&& notification);
    void AnnounceSwitch();
    void SetChildrenShown(bool shown);

    Dimension m_dimension = Dimension::Three;
    Behaviour m_behaviour;
    QORWeak<QORManipulator> m_manipulator;
    std::vector<QORWeak<QORVisuHandle>> m_children;

    QORWeak<QORRep> m_mainBag;
    QORWeak<QORRep> m_shownRep;     ///< What the main bag holds while the children are hidden.
    QORWeak<QORRep> m_childrenBag;  ///< Holds the shown rep and the children, and takes its place while they show.
    QORWeak<QORRep> m_styleBag;
    QORWeak<QORRep> m_defaultRep;
    QORWeak<QORRep> m_callersRep;
    bool m_childrenShown = false;
    std::optional<bool> m_switchUnderWay;  ///< While a switch is being announced: whether the children are to show.
};
