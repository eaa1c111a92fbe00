#pragma once
// The fixture of the headless dialog tests over the four-region example: "." decimals with "," grouping,
// every prompt scripted, and a button pressed by its object name as the mouse presses it.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "scenario.h"
#include "scenario_file.h"
#include "scripted_prompts.h"
#include "separator_guard.h"
#include "widget_helpers.h"

namespace roz::test {

class ExampleDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/four-regions.roz", sc_).Ok);
    }
    static void Press(QWidget& dialog, const char* button) {
        QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
    }

    SeparatorGuard guard_{'.', ','};
    ScriptedPrompts prompts_;
    Scenario sc_;
};

}  // namespace roz::test
