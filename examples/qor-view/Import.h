#pragma once

#include <string>

#include "Model.h"

/// A model of a VRML file, whose groups and shapes are numbered as they come. Null when it cannot be read, once one
/// line on standard error has named the file and said why.
QORRef<Group> Import(const std::string& path);

/// What keeps `path` from being read, in one line that names it, as far as the host can tell before the readers try.
std::string RefusalOf(const std::string& path);
