/*
 * Implements two setting controller interfaces based on QORBaseUnknown, each under its own fixed
 * identifier.
 */
#include "qor/system/ORVELSettingController.h"
#include "qor/system/QORISysSettingController.h"

QOR_IMPLEMENT_INTERFACE(QORISysSettingController, QORBaseUnknown, "670B0889-BDC7-4F78-8F6A-6DDC078E8E91")
QOR_IMPLEMENT_INTERFACE(ORVELSettingController, QORBaseUnknown, "1B81178E-1422-4642-9E24-B8B14598DCD3")
