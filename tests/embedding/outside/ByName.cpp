// A host that reaches the library only by the names of its components, as one that loads its modules by name does.
#include <cstdio>

#include "qor/system/QORICreateInstance.h"

int main() {
    const auto settings = QORInstantiate<QORBaseUnknown>("QORVisVrmlSettingCtrl");
    if (!settings)
        std::puts("The library's components are not registered.");
    return settings ? 0 : 1;
}
