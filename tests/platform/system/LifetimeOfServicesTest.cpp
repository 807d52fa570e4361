#include <gtest/gtest.h>

#include "qor/system/QORAbendInfo.h"
#include "qor/system/QORChangeManager.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/system/QORSysAllocator.h"
#include "tests/support/Capture.h"

namespace qor::test {
namespace {

std::string UseTheServices() {
    const TraceCapture capture("Lifetime");
    traprint(traopen("Lifetime"), 1, "%s",
             QORMsgCatalog("QORViewer").BuildMessage("MotifObject.FullScreen.Title").Str());
    QORSpecializedDelete(QORSpecializedNew(24));
    QORChangeManager::Find("Nobody");
    return capture.Text() + QORAbendInfo::Report();
}

/// Completed before any service is first used, so it is destroyed after all that they could own.
const struct UserAtExit {
    ~UserAtExit() { UseTheServices(); }
} kUserAtExit;

const std::string kBeforeMain = UseTheServices();

TEST(Services, WorkBeforeAndAfterMain) {
    EXPECT_EQ(kBeforeMain, "Full Screen");
}

}  // namespace
}  // namespace qor::test
