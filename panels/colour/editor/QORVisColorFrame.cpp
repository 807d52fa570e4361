/*
 * Provides what the colour frames have in common: replacing the former instance, placement in a
 * page, subscription to the manager's events and a 2D viewer set to a given area. A frame made
 * through MakeWayForNext starts under a document and moves into its page with PlaceIn.
 */
#include "qor/panels/QORVisColorFrame.h"

#include "panels/colour/editor/QORVisColorManager.h"
#include "qor/commands/QORApplication.h"
#include "qor/dialogs/QORDlgWindow.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/viewers/QOR2DViewer.h"

QORVisColorFrame::QORVisColorFrame(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDlgFrame(parent, name, style | QORDlgGridLayout), m_manager(QORVisColorManager::GetInstance()) {}

QORVisColorFrame::~QORVisColorFrame() = default;

// Detaches the former frame from its father at once, since its destruction comes later, and
// returns the parent for the next. The caller keeps the document, which is created while its
// pointer is null and reused afterwards.
QORDialog* QORVisColorFrame::MakeWayForNext(QORDialog* previous, QORDlgDocument*& document, const char* documentName) {
    if (previous) {
        previous->SetFather(nullptr);
        previous->RequestDelayedDestruction();
    }
    if (!document)
        document = new QORDlgDocument(QORApplication::MainApplication(), documentName);
    return document;
}

void QORVisColorFrame::PlaceIn(QORDialog& parent, const QORDlgCell& cell) {
    Reparent(&parent);
    SetVisibility(QORDlgShown);
    SetGridConstraints(cell);
}

void QORVisColorFrame::Follow(std::initializer_list<const char*> events, const QORSubscriberMethod& method) {
    for (const char* event : events)
        AddCallback(m_manager.Get(), event, method);
}

QOR2DViewer* QORVisColorFrame::AddViewer(const QORDlgCell& cell, const char* name, int x0, int x1, int y0, int y1) {
    // The size equals the extent of the area shown: x from -5 to 95 gives a width of 100.
    auto* viewer = AddAt<QOR2DViewer>(cell, name, QORDlgFramePlain, x1 - x0, y1 - y0);
    viewer->SetGraduatedBackground(0);
    viewer->GetMain2DViewpoint().SetTranslationBounds(float(x0), float(x1), float(y0), float(y1));
    viewer->ReframeOn(float(x0), float(x1), float(y0), float(y1));
    return viewer;
}
