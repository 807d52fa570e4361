#pragma once

#include "qor/system/QORBaseUnknown.h"

/// Decides, object by object, what an application builds reps for. The library itself applies none.
class QOR_VIS_API QORFilter : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORFilter)

public:
    enum Result : int { Reject = 0, Undetermined = 1, Accept = 2 };

    /// For the caller to release; null from a filter that cannot be copied.
    virtual QORFilter* Clone() const { return nullptr; }
    virtual void BeforeRepBuild(QORBaseUnknown* /*object*/) {}
    virtual Result ApplyOnObject(QORBaseUnknown* object) = 0;
    virtual void AfterRepBuild(QORBaseUnknown* /*object*/) {}

    /// One pointer for the whole process; no reference is taken.
    static void SetCurrentFilter(QORFilter* filter);
    static QORFilter* GetCurrentFilter();
};
