#pragma once

#include "qor/manager/QORSO.h"

/// What a command asks for, by this class's name, to get the paths that can be seen in a trap.
class QOR_VIS_API QORVisibleElement : public QORSO {
    QOR_DECLARE_CLASS(QORVisibleElement)
};

/// The same for the paths that lie wholly inside it.
class QOR_VIS_API QORInsideVisibleElement : public QORSO {
    QOR_DECLARE_CLASS(QORInsideVisibleElement)
};
