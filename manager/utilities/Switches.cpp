#include "manager/utilities/Switches.h"

#include "qor/manager/QORVisSwitches.h"
#include "qor/system/QOREnvironment.h"

int QORVisTrapSelectionOptim = 0;
int QORVisTrapSelectionHLOptim = 1;
int QORVisTrapSelectionGraphOptim = 0;
int QORVisCode51 = 1;
int _QORVisShowOptimStep1 = 0;
int _QORVisShowOptimStep2 = 0;
int _QORVisShowOptimStep3 = 0;
int _QORVisShowOptimStep4 = 0;
int _QORVisUseQuickSort = 0;

void qor::ReadSwitches() {
    const struct {
        const char* variable;
        int& value;
        int whenDefined;
    } switches[] = {
        {"QORVisTrapSelectionOptim", QORVisTrapSelectionOptim, 1},
        {"QORVisTrapSelectionHLOptim", QORVisTrapSelectionHLOptim, 0},
        {"QORVisTrapSelectionGraphOptim", QORVisTrapSelectionGraphOptim, 1},
        {"QORVisCode51", QORVisCode51, 0},
        {"QORVisShowOptimStep1", _QORVisShowOptimStep1, 1},
        {"QORVisShowOptimStep2", _QORVisShowOptimStep2, 1},
        {"QORVisShowOptimStep3", _QORVisShowOptimStep3, 1},
        {"QORVisShowOptimStep4", _QORVisShowOptimStep4, 1},
        {"QORVisUseQuickSort", _QORVisUseQuickSort, 1},
    };
    for (const auto& each : switches)
        if (QORGetEnv(each.variable))
            each.value = each.whenDefined;
}

int QORVizLayerAction() {
    static const bool on = !QORGetEnv("QORVizLayerAction");
    return on;
}

int QORVizFilterAction() {
    static const bool on = !QORGetEnv("QORVizFilterAction");
    return on;
}
