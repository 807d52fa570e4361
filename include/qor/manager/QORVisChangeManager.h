#pragma once

#include "qor/QORExport.h"

class QORChangeManager;

/// Finds the developer's tool that is told what the library does, step by step.
class QOR_VIS_API QORVisChangeManager {
public:
    /// The one published as "QORSimpleChangeManager". Null when there is none, and unless the environment variable
    /// `QORVisChangeManager` was defined when the library was loaded.
    static QORChangeManager* GetChangeManager();
};
