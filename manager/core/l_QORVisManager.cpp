/*
 * Builds the helpers that do the visualization work, publishes the manager to the rest of the
 * process, and takes it down again in a controlled order. Models can call back during teardown, so
 * detaching happens while the manager is still complete and published. Notices of dying objects
 * end in the matching detach or unreference call.
 */
#include "qor/manager/l_QORVisManager.h"

#include "manager/attachments/Attachments.h"
#include "manager/decoding/PickDecoder.h"
#include "manager/diagnostics/CrashInformation.h"
#include "manager/diagnostics/DiagnosticView.h"
#include "manager/diagnostics/Traces.h"
#include "manager/furtive/FurtiveDrawing.h"
#include "manager/highlight/Highlighting.h"
#include "manager/queue/CommitQueue.h"
#include "manager/utilities/Switches.h"
#include "qor/manager/QORFifoViewpoints.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "qor/manager/QORSO.h"
#include "qor/manager/QORShowNotif.h"
#include "qor/manager/QORVisChangeManager.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/system/QOREnvironment.h"

QOR_IMPLEMENT_CLASS(l_QORVisManager, QORVizBaseAbstractManager)

l_QORVisManager* l_QORVisManager::_letterVisManager = nullptr;

namespace {

// Needs static storage, because QORVisIAmInDevStage points at it while a manager lives.
int g_developmentStage = 0;

/// These read the environment once, and that must be now.
void OpenDiagnostics() {
    for (auto open : {qor::EventTrace, qor::HighlightTrace, qor::PreselectionTrace, qor::UnreferenceTrace})
        open();
    QORVisChangeManager::GetChangeManager();
    g_developmentStage = QORDevelopmentStage();
    QORVisIAmInDevStage = &g_developmentStage;
    qor::OpenCrashInformation();
    qor::EventRecord::RegisterProducer();
}

}  // namespace

// The helpers receive *this before construction has finished. Their constructors may keep the
// reference but must not use members that are not built yet.
l_QORVisManager::l_QORVisManager()
    : m_attachments(std::make_unique<qor::Attachments>(*this)),
      m_decoder(std::make_unique<qor::PickDecoder>(*this)),
      m_table(std::make_unique<QORVisManagerTable>()),
      m_currentState(QORVisBaseEnv::HasRZLNoShow() ? QORCellShownOnly : QORCellComplete),
      m_commit(std::make_unique<qor::CommitQueue>(*this)),
      m_furtive(std::make_unique<qor::FurtiveDrawing>(*this)),
      m_highlighting(std::make_unique<qor::Highlighting>(*this)),
      m_tableView(std::make_unique<qor::DiagnosticView>()) {
    _letterVisManager = this;
    qor::ReadSwitches();
    OpenDiagnostics();
    sSetVizBaseManager(this);
}

l_QORVisManager::~l_QORVisManager() {
    m_tableView->MoveTo(nullptr, 0.f, 0.f);
    // Runs before diagnostics close and the global pointers are cleared, since models may answer
    // the detach with calls to the manager.
    m_attachments->DetachAll();

    qor::EventRecord::UnregisterProducer();
    qor::CloseCrashInformation();
    QORVisIAmInDevStage = nullptr;
    // The members may hold the last references on models, which must not find a half-destroyed manager.
    _letterVisManager = nullptr;
    sSetVizBaseManager(nullptr);
}

HRESULT l_QORVisManager::RepIsDying(QORRep*, QORModelIdentificator& model, int use2D) {
    return UnreferenceRep(model, use2D);
}

HRESULT l_QORVisManager::ViewpointIsDying(QORViewpoint* viewpoint) {
    const HRESULT result = DetachFrom(viewpoint, 1);
    // Comes after the detach, so that a redraw queued for this viewpoint during the detach is
    // dropped too and no entry outlives it.
    m_commit->ForgetStaledViewpoint(viewpoint);
    return result;
}

void l_QORVisManager::ManipulatorIsDying(QORManipulator* manipulator) {
    UnreferenceManipulator(manipulator);
}

// Weak copies let a caller walk the cells while handlers destroy some of them. A null list gives
// an empty vector.
std::vector<QORWeakCell> l_QORVisManager::Watch(const list<Cell>* cells) {
    return cells ? std::vector<QORWeakCell>(cells->begin(), cells->end()) : std::vector<QORWeakCell>();
}

QORViewer* l_QORVisManager::GetCurrentViewer() const {
    return m_currentCell ? m_currentCell->GetViewer() : nullptr;
}

// A null cell leaves the previous state in force.
void l_QORVisManager::SetState(const Cell* cell) {
    if (cell)
        m_currentState = cell->GetState();
}

void l_QORVisManager::SetPSOFaceZ(int on) {
    m_decoder->SetPreselectionFaceZ(on != 0);
}
