#pragma once

#include <optional>

#include "qor/contract/QORModify.h"
#include "qor/scene/QORPathElement.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

enum QORVisuModeType : int {
    QORVisuModeAsStandard = 0,  ///< The mode replaces the way the object is shown.
    QORVisuModeAdd = 1,         ///< The object is also shown in that mode.
    QORVisuModeRemove = 2,
};

/// Changes the visualization interface, the mode, through which an object is shown.
class QOR_VIS_API QORModifyVisuMode : public QORModify {
    QOR_DECLARE_CLASS(QORModifyVisuMode)

public:
    /// `mode` and `path` are copied. Either pointer may be null.
    QORModifyVisuMode(QORBaseUnknown* object, const IID* mode, QORVisuModeType type, const QORPathElement* path);
    QORModifyVisuMode(QORBaseUnknown* object, const IID& mode, QORVisuModeType type, const QORPathElement* path)
        : QORModifyVisuMode(object, &mode, type, path) {}
    /// Has no object. The list is copied, and its paths are not.
    QORModifyVisuMode(const list<QORPathElement>& paths, const IID* mode, QORVisuModeType type);

    /// These three answer null for what was not given, and add no reference.
    const IID* GetVisuModeIID() const { return m_mode ? &*m_mode : nullptr; }
    QORPathElement* GetPath() const { return m_path.Get(); }
    const list<QORPathElement>* GetPathList() const { return m_paths.IsEmpty() ? nullptr : &m_paths; }
    const QORVisuModeType& GetVisuModeType() const { return m_type; }

    QORModelNotification* Clone() const override;

private:
    std::optional<IID> m_mode;
    QORRef<QORPathElement> m_path;
    QORVisuModeType m_type;
    list<QORPathElement> m_paths;
};
