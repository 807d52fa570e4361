/*
 * Binds QORVisAspect to its base QORVizBaseIUnknown for the class system.
 */
#include "qor/contract/QORVisAspect.h"

QOR_IMPLEMENT_CLASS(QORVisAspect, QORVizBaseIUnknown)
