/*
 * Registers each controller in a class-wide list for its lifetime, ties controllers to the reps
 * they show, and restores a controller from a marshalled file. Reps are reached through weak
 * references, so one that was destroyed elsewhere is seen as null instead of being touched again.
 * The static pointers to a controller are cleared when that controller dies.
 */
#include "qor/manager/QORVisuController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qor/os/QORLibraries.h"
#include "qor/scene/QORRep.h"
#include "qor/system/QORMarshalBuffer.h"
#include "qor/system/QORMarshallableCorba.h"

QOR_IMPLEMENT_CLASS(QORVisuController, QORBaseUnknown)

QORVisuController* QORVisuController::_CurrentCntl = nullptr;
QORVisuController* QORVisuController::_CntlUnmarshalling = nullptr;
list<QORVisuController> QORVisuController::_classList;
// The first RestoreFromFile swaps this to 0, so loading the library is tried once per process,
// whatever the outcome.
int QORVisuController::_LoadToCharge = 1;
bool QORVisuController::_lod_usage_mode = true;
bool QORVisuController::_texture_usage_mode = true;
bool QORVisuController::_edge_usage_mode = true;

namespace {

/// Empty when the file does not begin with one.
std::string ReadClassName(QORMarshalBuffer& buffer) {
    const int length = ImportMarshalBuffer(&buffer);
    if (length <= 0)
        return {};
    std::string name(length, '\0');
    // A short read counts as no name: a length of 12 followed by 10 bytes gives an empty string,
    // not a truncated one.
    return ImportMarshalBuffer(&buffer, name.data(), length) == length ? name : std::string();
}

}  // namespace

QORVisuController::QORVisuController() {
    _classList.Append(this);
}

QORVisuController::~QORVisuController() {
    _classList.Remove(this);
    if (_CurrentCntl == this)
        _CurrentCntl = nullptr;
    if (_CntlUnmarshalling == this)
        _CntlUnmarshalling = nullptr;

    // One may hang under another, and then goes with it.
    std::vector<QORRef<QORRepWeakRef>> reps;
    // Weak references to all owned reps are taken before the first Destroy. If rep A takes its
    // child B along, B's reference then yields null and the loop passes over it.
    for (const QORRep* rep : m_ownedReps)
        reps.push_back(QORAdopt(rep ? rep->GetRepWeakRef() : nullptr));
    reps.push_back(m_graphicModel);
    for (const auto& rep : reps)
        if (rep && rep->GetRep())
            rep->GetRep()->Destroy();
}

QORRep* QORVisuController::GetGraphicModel() const {
    return m_graphicModel ? m_graphicModel->GetRep() : nullptr;
}

void QORVisuController::SetGraphicModel(QORRep* rep) {
    m_graphicModel = QORAdopt(rep ? rep->GetRepWeakRef() : nullptr);
}

void QORVisuController::AddChild(QORRep& father, QORRep& child) {
    if (KeepsGraph())
        father.AddChild(child);
}

void QORVisuController::RemoveChild(QORRep& father, QORRep& child) {
    if (KeepsGraph())
        father.RemoveChild(child);
}

QORVisuController* QORVisuController::RestoreFromFile(const char* file) {
    // The library is optional: a class may also be bound by the application itself.
    if (std::exchange(_LoadToCharge, 0))
        QORGetEntryPoint("QORVisMarshalling.dll", nullptr, nullptr, 1, 1, 0);

    const std::unique_ptr<QORMarshalBuffer, void (*)(QORMarshalBuffer*)> buffer(
        file ? OpenMarshalBuffer(file, "rb") : nullptr, CloseMarshalBuffer);
    if (!buffer)
        return nullptr;
    const auto reader = QORMarshallableCorba::ForClass(ReadClassName(*buffer).c_str());
    const auto restored = QORAdopt(reader ? reader->UnMarshal(buffer.get(), _CntlUnmarshalling, 0) : nullptr);
    CleanMarshalling(buffer.get());
    CloseMarshalling(buffer.get());
    // The caller receives a reference of its own and must release it. An object that is not a
    // controller gives null, and the adopted reference in restored frees it.
    return QORRef(QORKindCast<QORVisuController>(restored.Get())).Detach();
}

void SetCntlIdToThis(QORVisuController* controller, QORRep* rep) {
    if (!rep)
        return;
    rep->SetControllerId(controller);
    // Walks the whole subtree, so a rep that hangs under two fathers ends with the controller
    // written last.
    if (const list<QORRep>* children = rep->GetChildren())
        for (QORRep* child : *children)
            SetCntlIdToThis(controller, child);
}
