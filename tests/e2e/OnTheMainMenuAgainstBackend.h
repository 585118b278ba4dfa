#pragma once

// The set-up of the tests that drive a main-menu popup against the local back end: a new guest who finished
// the tutorial, signed in again and on the main menu of the menu scene.

#include "GameAgainstBackend.h"
#include "ui/screens/MenuManager.h"

namespace e2e {

class OnTheMainMenuAgainstBackend : public GameAgainstBackend {
protected:
    void SetUp() override {
        GameAgainstBackend::SetUp();
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        ASSERT_NO_FATAL_FAILURE(CompleteTutorial());
        ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
        manager = courtrover::MenuManager::Current();
    }

    courtrover::MenuManager* manager = nullptr;
};

}  // namespace e2e
