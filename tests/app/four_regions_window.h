#pragma once
// The main window started on the installation's data with the four-region
// example open: the fixture of the tests that drive its commands. The
// prompts are scripted, the decimal separator is fixed, and closing never
// stops at the save question.

#include <gtest/gtest.h>

#include <QAction>
#include <QString>
#include <string>

#include "main_window.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz::test {

inline const QString kData = QStringLiteral(ROZ_DATA_DIR "/");
inline const std::string kFourRegions = ROZ_DATA_DIR "/examples/four-regions.roz";

class FourRegionsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.StartUp(kData);
        ASSERT_TRUE(window.Commands().OpenPath(kFourRegions));
    }
    void TearDown() override {
        window.Document().MarkSaved();
        window.close();
    }
    QAction* Action(const char* name) { return window.findChild<QAction*>(QLatin1String(name)); }

    SeparatorGuard guard{'.', ','};
    ScriptedPrompts prompts;
    MainWindow window;
};

}  // namespace roz::test
