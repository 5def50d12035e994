#pragma once
#include <gtest/gtest.h>

#include "frontend/MainMenuController.h"
#include "platform/data/PreferenceStore.h"

// An empty preference store and slot 1 for each test; the previous slot comes back afterwards.
class SlotFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::shutdown();
        MainMenuController::slotvalue = 1;
    }
    void TearDown() override {
        engine::Prefs::shutdown();
        MainMenuController::slotvalue = savedSlot;
    }

private:
    int savedSlot = MainMenuController::slotvalue;
};
