// The main of the test programs that use the kit: the process is named as the game names itself before any
// test runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/AppIdentity.h"
#include "framework/GameIdentity.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::AppIdentity::Install(courtrover::GameIdentity());
    return RUN_ALL_TESTS();
}
