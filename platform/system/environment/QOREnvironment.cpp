#include "qor/system/QOREnvironment.h"

#include <cstdlib>
#include <string_view>

namespace {

bool IsSwitchedOn(const char* name) {
    const char* value = QORGetEnv(name);
    return value && *value && std::string_view(value) != "0";
}

}  // namespace

const char* QORGetEnv(const char* name) {
    return name ? std::getenv(name) : nullptr;
}

int QORGetEnvValue(const char* name, std::string* value) {
    const char* found = QORGetEnv(name);
    if (!found)
        return 1;
    if (value)
        *value = found;
    return 0;
}

int QORDevelopmentStage(int) {
    return IsSwitchedOn("QOR_DEVELOPMENT_STAGE");
}

int ORVELDR4() {
    return IsSwitchedOn("QOR_ISOPARAMETRICS");
}
