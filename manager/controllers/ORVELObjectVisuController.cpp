/*
 * Passes a controller's requests for reps, rep paths and pick decoding on to the manager in
 * m_manager. Without a manager the calls still succeed quietly: HRESULT methods answer S_OK and
 * rep methods answer null. Detaching, localization, the search for the next rep and pick decoding
 * first make this controller the current one, before the manager is asked.
 */
#include "qor/manager/ORVELObjectVisuController.h"

#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QOR3DViewer.h"

QOR_IMPLEMENT_CLASS(ORVELObjectVisuController, QORVisuController)

ORVELObjectVisuController::ORVELObjectVisuController(QORBaseUnknown* model, const char* /*interfaceName*/,
                                                     QORCommand* command, VisuType /*type*/, int /*lodMode*/,
                                                     QORFilter* /*filter*/, int /*displayType*/)
    : ORVELObjectVisuController(model, IID(), command) {}

// Keeps the command, interface id and model; the other arguments are accepted and have no effect.
// The shorter constructor ends up here with a default-constructed IID.
ORVELObjectVisuController::ORVELObjectVisuController(QORBaseUnknown* model, const IID& interfaceId, QORCommand* command,
                                                     VisuType /*type*/, int /*lodMode*/, QORFilter* /*filter*/,
                                                     int /*displayType*/)
    : m_command(command), m_interfaceId(interfaceId), m_model(model) {}

void ORVELObjectVisuController::DetachFromPSO(QORXSO* /*set*/) {
    SetCurrentController(this);
    if (!m_manager)
        return;
    // Stops at the first null that m_viewers yields, so a viewer behind a null entry is not
    // visited.
    for (int index = 0; QORViewer* viewer = m_viewers[index]; ++index) {
        if (QORKindCast<QOR3DViewer>(viewer))
            m_manager->DetachPSOFrom(&viewer->GetMain3DViewpoint());
        else
            m_manager->DetachPSOFrom(&viewer->GetMain2DViewpoint());
    }
}

HRESULT ORVELObjectVisuController::BuildHighlightLook(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) {
    // Without a manager repPath stays as the caller passed it, so S_OK alone does not prove that a
    // path was built. BuildRepPath behaves the same way.
    return m_manager ? m_manager->BuildHighlightLook(rep, path, repPath) : S_OK;
}

HRESULT ORVELObjectVisuController::BuildRepPath(QORRep& rep, const QORPathElement& path, QORRepPath& repPath) {
    return m_manager ? m_manager->BuildRepPath(rep, path, repPath) : S_OK;
}

QORPathElement ORVELObjectVisuController::GetModelLocalization(QORBaseUnknown* object) {
    SetCurrentController(this);
    const auto* path = QORKindCast<QORPathElement>(object);
    return path ? *path : QORPathElement(object);
}

QORRep* ORVELObjectVisuController::BuildRep(const QORModelIdentificator& model) {
    return m_manager ? m_manager->BuildRep(model) : nullptr;
}

QORRep* ORVELObjectVisuController::GetRep(const QORModelIdentificator& model) {
    // The qualified name binds the call to this class's BuildRep, even where a derived class
    // overrides it.
    return ORVELObjectVisuController::BuildRep(model);
}

QORRep* ORVELObjectVisuController::IsRepExisting(const QORModelIdentificator& model) {
    return ORVELObjectVisuController::BuildRep(model);
}

void ORVELObjectVisuController::UnreferenceRep(QORModelIdentificator& model) {
    if (m_manager)
        m_manager->UnreferenceRep(model, 0);
}

QORRep* ORVELObjectVisuController::FindNextRep(const QORPathElement& path, int& ok) {
    SetCurrentController(this);
    // Without a manager ok is not written; the caller must give it a value beforehand.
    return m_manager ? m_manager->FindNextRep(path, ok) : nullptr;
}

HRESULT ORVELObjectVisuController::DecodeGraphic(const QORPickPath& pick, QORPathElement& path) {
    SetCurrentController(this);
    return m_manager ? m_manager->GeneratePathElementFromPickPath(pick, path) : S_OK;
}
