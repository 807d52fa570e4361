#pragma once

#include "qor/manager/QORFilter.h"

/// Says by its class alone that show modes count. It has no opinion on any object.
class QOR_VIS_API QORShowFilter : public QORFilter {
    QOR_DECLARE_CLASS(QORShowFilter)

public:
    QORFilter* Clone() const override { return new QORShowFilter; }
    Result ApplyOnObject(QORBaseUnknown* /*object*/) override { return Undetermined; }
};
