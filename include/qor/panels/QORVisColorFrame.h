#pragma once

#include <initializer_list>

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgFrame.h"

class QOR2DViewer;
class QORDlgDocument;
class QORVisColorManager;

/// What the frames of the colour editor share. Each shows the colour manager's state, and each exists once: its getter
/// dooms the frame that it made before, and makes the next under a hidden document, for the caller to reparent.
class QOR_VIS_API QORVisColorFrame : public QORDlgFrame {
public:
    ~QORVisColorFrame() override;

    /// Moves this frame onto the grid of `parent`, and shows it.
    void PlaceIn(QORDialog& parent, const QORDlgCell& cell);

protected:
    static constexpr QORDlgStyle kFrameStyle = QORDlgFramePlain | QORDlgGridLayout;

    QORVisColorFrame(QORDialog* parent, const QORString& name, QORDlgStyle style);

    /// Dooms `previous`, which may be null, and answers `document`, made now if there is none.
    static QORDialog* MakeWayForNext(QORDialog* previous, QORDlgDocument*& document, const char* documentName);

    /// Calls `method` on each of these events of the manager.
    void Follow(std::initializer_list<const char*> events, const QORSubscriberMethod& method);

    /// A plain viewer that shows that rectangle of the model, a pixel for each unit.
    QOR2DViewer* AddViewer(const QORDlgCell& cell, const char* name, int x0, int x1, int y0, int y1);

private:
    // The implementation of the colour manager belongs to the library, and so do the frames that use it.
    friend class QORVisBasicColorFrame;
    friend class QORVisColorComponentFrame;
    friend class QORVisColorPreviewFrame;
    friend class QORVisColorSelectFrame;
    friend class QORVisFavoriteColorFrame;

    QORVisColorManager& Manager() const { return *m_manager; }

    QORRef<QORVisColorManager> m_manager;
};
