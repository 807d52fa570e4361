#pragma once

#include "qor/input/QORManipulator.h"
#include "qor/input/QORViewerEvent.h"

#include <memory>

class QORViewpoint;
namespace qor {
class Trap;
}

/// The manipulator of empty space. As a viewer's background indicator it is elected wherever no other manipulator
/// is; as its foreground indicator it is elected everywhere. The data of its notifications is a `QORIndicateEvent`.
///
/// With multi-selection on, a drag draws a trap and ends in one `QORMultiSel` in place of the manipulate notifications.
class QOR_PLATFORM_API QORIndicator : public QORManipulator {
    QOR_DECLARE_CLASS(QORIndicator)

public:
    /// What a trap catches.
    enum TrapStyle { InsideTrap = 0, IntersectingTrap = 1 };

    /// `viewpoint` is not referenced. Without one, the indicator works in the viewpoint that each event comes from.
    QORIndicator(QORCommand* father, const QORString& name, QORViewpoint* viewpoint = nullptr,
                 QORVizBaseManipulatorMediator* mediator = nullptr);
    ~QORIndicator() override;

    void Destroy() override;

    QORViewpoint* GetViewpoint() const;
    void SetViewpoint(QORViewpoint* viewpoint);

    /// Off at first, but on in a viewer's default background indicator. Switching it off cancels a trap.
    void SetMultiSelBehavior(int on);
    int GetMultiSelBehavior() const { return m_multiSelection; }

    void SetTrapStyle(int style) { m_trapStyle = style; }
    int GetTrapStyle() const { return m_trapStyle; }

    /// Takes a trap that is being drawn off the screen; its drag then selects nothing.
    void CancelTrap();

    /// `event` with the pointer's ray. The answer belongs to the indicator and is overwritten by the next call.
    /// Null when `event` does not come from the mouse.
    QORIndicateEvent* GetIndicateEvent(QORNotification* event);

    MInfo Preactivate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo MoveOver(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo Move(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo EndPreactivate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo Activate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo BeginManipulate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo Manipulate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo EndManipulate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo Edit(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo Context(QORNotification* event, QORManipulator* other = nullptr) override;

    static const char* GetQORMultiSel();

private:
    QORNotification* Indicated(QORNotification* event);
    void SendCatch(const QORViewerEvent& event, const qor::Trap& trap);

    QORWeak<QORViewpoint> m_viewpoint;
    QORIndicateEvent m_indicateEvent;
    std::unique_ptr<qor::Trap> m_trap;
    int m_trapStyle = InsideTrap;
    bool m_multiSelection = false;
    bool m_dragIsTrap = false;
};

/// Its mediator answers `QOR2DIndication`.
class QOR_PLATFORM_API QOR2DIndicator : public QORIndicator {
    QOR_DECLARE_CLASS(QOR2DIndicator)

public:
    QOR2DIndicator(QORCommand* father, const QORString& name, QORViewpoint* viewpoint = nullptr);
};

/// Its mediator answers `QORIndicationSegment`.
class QOR_PLATFORM_API QOR3DIndicator : public QORIndicator {
    QOR_DECLARE_CLASS(QOR3DIndicator)

public:
    QOR3DIndicator(QORCommand* father, const QORString& name, QORViewpoint* viewpoint = nullptr);
};
