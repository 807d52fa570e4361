/*
 * Reads, checks and rewrites serialised scenes, mainly to give them levels of detail and to learn
 * their sag. A buffer is read into a scene that lives only for the call, then questioned or
 * written out anew. QORTransformMbxBufferForPart brings a buffer into the form the session asks
 * for, once SuitsSession has accepted it. That check depends on transformContext, which
 * QORVisSetTransformMBXContext sets for all later calls.
 */
#include "qor/reps/QORVisLodTools.h"

#include <cstdlib>
#include <iterator>

#include "qor/manager/QORVisMode.h"
#include "qor/reps/QORVisMapping.h"
#include "qor/scene/QORComputeLODs.h"
#include "qor/scene/QOROwnedRep.h"
#include "qor/scene/QORRepSearch.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/scene/QORSurfacicRep.h"

namespace {

constexpr double kLevelRatios[] = {0.5, 0.75, 0.875, 0.937, 0.968, 0.984, 0.992};
constexpr int kFixedAccuracyMode = 1;
constexpr int kContextNeedingLevels = 1;

int transformContext = 0;

void ComputeLevels(QORRep* scene) {
    QORComputeLODs(scene, std::size(kLevelRatios), kLevelRatios);
}

QOROwnedRep<QORRep> Read(const char* buffer, int size) {
    return QOROwnedRep<QORRep>(QORReadMbx(buffer, size));
}

template <class Answer>
Answer* AskEach(char** buffers, int count, Answer (*ask)(QORRep*)) {
    if (!buffers || count < 1)
        return nullptr;
    // Comes from malloc, so the caller must release it with free; the answer is null when there is
    // nothing to ask or no memory.
    auto* const answers = static_cast<Answer*>(std::malloc(count * sizeof(Answer)));
    // One at a time, so that only one scene is in memory.
    for (int index = 0; answers && index < count; ++index)
        answers[index] = ask(QOROwnedRep<QORRep>(QORReadMbx(buffers + index, 1).front()).get());
    return answers;
}

bool SuitsSession(QORRep& scene, const QORMbxHeader& header) {
    const int version = header.GetVersionNumber();
    // Headers older than kVersionWithLevelsBit count as having no levels, whatever their setting
    // holds.
    const bool hasLevels = version >= QORMbxHeader::kVersionWithLevelsBit && (header.GetSetting() & QORMbxHasLevelsBit);
    if (transformContext == kContextNeedingLevels && !hasLevels)
        return false;
    if (version >= QORMbxHeader::kVersionWithSag)
        return !FAILED(CompareMbxHeaderWithSession(&header));
    const float sag = QORVisGetSag(&scene);
    // The header carries no sag to compare, so the scene's own is used: it must equal the
    // session's if that is fixed, and a sag of 0 passes.
    return QORGet3DAccuracyMode() != kFixedAccuracyMode || sag == 0 || sag == QORGet3DFixedAccuracy();
}

}  // namespace

QORSettingMbx QORGetVisuToolsMbxSettings(MBXSettingContext context) {
    if (context != MBXContextSession)
        return context == MBXContextStorage ? QORMbxLineic : QORMbxPlain;
    if (QORGetLineicMbxMode())
        return QORVisGetLODMode() ? QORMbxLineicWithLevels : QORMbxLineic;
    return QORVisGetLODMode() ? QORMbxPlainWithLevels : QORMbxPlain;
}

void QORVisGenerateLod(QORRep* rep) {
    QORForEachSurfacicRep(rep, [](QORSurfacicRep& body) {
        // Levels already there are kept, and a body without faces has nothing to simplify.
        if (body.NumberOfLODs() > 0 || body.GeomNumberOfFaces() == 0)
            return;
        const int mode = body.EditMode();
        // Edit mode is set to 1 just while the levels are made; the body then gets its former mode
        // back.
        body.SetEditMode(1);
        QORVisMapping::_generateLevelOfDetail(&body);
        body.SetEditMode(mode);
    });
}

int QORVisGenerateLod(char* buffer, int size, char*& out, int& outSize) {
    const auto scene = Read(buffer, size);
    ComputeLevels(scene.get());
    return QORWriteMbx(scene.get(), out, outSize, QORMbxEverything);
}

int QORVisGenerateMbx(char* buffer, int size, char*& out, int& outSize, QORSettingMbx setting) {
    return QORWriteMbx(Read(buffer, size).get(), out, outSize, setting);
}

int QORVisIsLod(QORRep* rep) {
    return QORFindSurfacicRep(rep, [](const QORSurfacicRep& body) { return body.NumberOfLODs() > 0; }) != nullptr;
}

int QORVisIsLod(char* buffer, int size) {
    return QORVisIsLod(Read(buffer, size).get());
}

void QORVisIsLod(char** buffers, int count, int*& results) {
    results = AskEach<int>(buffers, count, QORVisIsLod);
}

float QORVisGetSag(QORRep* rep) {
    // Takes the first positive sag the search meets, not the greatest; 0 means that no body has
    // one.
    const auto* const body = QORFindSurfacicRep(rep, [](const QORSurfacicRep& each) { return each.GeomSag() > 0; });
    return body ? body->GeomSag() : 0;
}

float QORVisGetSag(char* buffer, int size) {
    return QORVisGetSag(Read(buffer, size).get());
}

void QORVisGetSag(char** buffers, int count, float*& sags) {
    sags = AskEach<float>(buffers, count, QORVisGetSag);
}

HRESULT QORVisSetTransformMBXContext(int context) {
    transformContext = context;
    return S_OK;
}

HRESULT QORTransformMbxBufferForPart(char* buffer, int size, char*& out, int& outSize, QORSettingMbx& setting) {
    if (!buffer || size < 1)
        return E_FAIL;
    // Filled in before the checks that follow, so the caller learns the session's setting even
    // when one of them fails.
    setting = QORGetVisuToolsMbxSettings(MBXContextSession);
    if (QORGetMBXAdhesionCurrentlyRequested() > 0)
        return E_FAIL;

    out = nullptr;
    outSize = 0;
    QORRef<QORMbxHeader> header;
    const QOROwnedRep<QORRep> scene(QORReadMbxWithHeader(buffer, size, header));
    if (!scene || !SuitsSession(*scene, *header))
        return E_FAIL;

    if (setting == QORMbxLineic) {
        // Nothing is rewritten for this setting: out is the caller's own buffer, not a copy, so
        // releasing both would release it twice.
        out = buffer;
        outSize = size;
        return S_OK;
    }
    if (setting & QORMbxLevelsBit)
        ComputeLevels(scene.get());
    return QORWriteMbx(scene.get(), out, outSize, setting) == 0 ? S_OK : E_FAIL;
}
