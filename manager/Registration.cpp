/*
 * Makes the manager's holder at the first call, and expands one list of rows twice, into the
 * adapters and into the table of their bindings.
 */
#include "manager/Registration.h"

#include "contract/Registration.h"
#include "manager/core/QORVisManagerHolder.h"
#include "manager/paths/ObjectAdapters.h"

void qor::MakeManager() {
    static const QORVisManagerHolder holder;
}

// clang-format off
#define QOR_PATH_BINDINGS(Row) \
    Row(EXPORTED, QORIObjectPath, QORIObjectPathImpl) \
    Row(EXPORTED, QORIObjectSet, QORIObjectSetXSO) \
    Row(EXPORTED, QORIConnectionPointContainerInit, QORXSOEvents)
// clang-format on

QOR_PATH_BINDINGS(QOR_DEFINE_ADAPTER)

std::span<const qor::BindingRow> qor::PathBindings() {
    // Static, because the span that is returned points into it.
    static const BindingRow rows[] = {QOR_PATH_BINDINGS(QOR_BINDING_ROW)};
    return rows;
}
