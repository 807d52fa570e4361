/*
 * Gives out and stores the default values of edges, lineic elements, meshes and points, one
 * repository key for each. The first getter or setter opens the repository and fills in missing
 * keys. Each getter then reads the repository afresh, so it sees the state after a rollback
 * without further steps.
 */
#include "qor/contract/QORDefaultColors.h"

#include <algorithm>
#include <utility>

#include "contract/defaults/CachedSetting.h"

namespace {

QORSettingRepository* repository = nullptr;
bool used = false;

// The last two are line type and thickness here and in `lineic`; the fourth is the opacity in
// `mesh` and the symbol in `point`.
qor::CachedSetting<5> edge{"Edge", {255, 255, 255, 1, 2}};
qor::CachedSetting<5> lineic{"Lineic", {255, 255, 255, 1, 1}};
qor::CachedSetting<4> mesh{"Mesh", {255, 255, 255, 255}};
qor::CachedSetting<4> point{"Point", {255, 255, 255, 1}};

QORSettingRepository& Repository() {
    // Marked as used before the call, so that initialization runs once from here.
    if (!std::exchange(used, true))
        QORInitializeDefaultColorsRepository();
    return *repository;
}

template <int count>
void Get(qor::CachedSetting<count>& setting, unsigned* values) {
    // If the repository holds too few values, the caller receives the factory ones.
    setting.Read(Repository());
    std::ranges::copy(setting.values, values);
}

template <int count>
void Set(qor::CachedSetting<count>& setting, const unsigned* values) {
    // Opened before the copy, because initialization reads the repository into `setting` and would
    // overwrite the new values.
    QORSettingRepository& opened = Repository();
    std::copy_n(values, count, setting.values.begin());
    setting.Write(opened);
}

}  // namespace

void QORInitializeDefaultColorsRepository() {
    repository = QORSettingRepository::GetRepository("DefaultColorsRepository");
    edge.Complete(*repository);
    lineic.Complete(*repository);
    mesh.Complete(*repository);
    point.Complete(*repository);
    repository->SaveRepository();
}

void QORSaveDefaultColorsRepository() {
    if (used)
        repository->SaveRepository();
}

void QORCommitDefaultColorsRepository() {
    if (repository)
        repository->Commit();
}

void QORRollbackDefaultColorsRepository() {
    if (repository)
        repository->Rollback();
}

void QORGetEdgeValues(unsigned* five) {
    Get(edge, five);
}

void QORSetEdgeValues(const unsigned* five) {
    Set(edge, five);
}

void QORGetLineicValues(unsigned* five) {
    Get(lineic, five);
}

void QORSetLineicValues(const unsigned* five) {
    Set(lineic, five);
}

void QORGetMeshValues(unsigned* four) {
    Get(mesh, four);
}

void QORSetMeshValues(const unsigned* four) {
    Set(mesh, four);
}

void QORGetPointValues(unsigned* four) {
    Get(point, four);
}

void QORSetPointValues(const unsigned* four) {
    Set(point, four);
}
