/*
 * Forms a small library with a plain function and a component that a bound factory creates.
 */
#include "qor/system/QORICreateInstance.h"

// C linkage keeps the exported name unmangled, so it can be looked up as "Twice".
extern "C" QOR_EXPORT int Twice(int value) {
    return 2 * value;
}

class PluggedTool : public QORBaseUnknown {
    QOR_DECLARE_CLASS(PluggedTool)
};

class PluggedToolFactory : public QORInstanceFactory<PluggedTool> {
    QOR_DECLARE_CLASS(PluggedToolFactory)
};

QOR_IMPLEMENT_CLASS(PluggedTool, QORBaseUnknown)
QOR_IMPLEMENT_CODE_EXTENSION(PluggedToolFactory, QORBaseUnknown, PluggedTool)
QOR_BIND(QORICreateInstance, PluggedToolFactory)
