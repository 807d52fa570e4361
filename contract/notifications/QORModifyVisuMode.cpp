/*
 * Announces a visualization mode for one object with an optional path, or for a list of paths.
 */
#include "qor/contract/QORModifyVisuMode.h"

QOR_IMPLEMENT_CLASS(QORModifyVisuMode, QORModify)

QORModifyVisuMode::QORModifyVisuMode(QORBaseUnknown* object, const IID* mode, QORVisuModeType type,
                                     const QORPathElement* path)
    : QORModify(object, IID_QORBaseUnknown), m_path(QORAdopt(path ? path->Clone() : nullptr)), m_type(type) {
    if (mode)
        m_mode = *mode;
}

QORModifyVisuMode::QORModifyVisuMode(const list<QORPathElement>& paths, const IID* mode, QORVisuModeType type)
    : QORModifyVisuMode(nullptr, mode, type, nullptr) {
    m_paths = paths;
}

QORModelNotification* QORModifyVisuMode::Clone() const {
    // A non-empty list marks the second form, whose object and single path are null, so the
    // constructor below would lose the paths.
    if (!m_paths.IsEmpty())
        return new QORModifyVisuMode(m_paths, GetVisuModeIID(), m_type);
    return new QORModifyVisuMode(GetObject(), GetVisuModeIID(), m_type, GetPath());
}
