// Pictures of every dialog for a person to look at: written only when
// ROZ_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <initializer_list>
#include <string>

#include "about_dialog.h"
#include "graph_settings_dialog.h"
#include "help_window.h"
#include "main_window.h"
#include "methods_dialog.h"
#include "new_scenario_dialog.h"
#include "scenario_builder.h"
#include "scenario_file.h"
#include "story_dialog.h"
#include "variant_dialog.h"

namespace roz {
namespace {

// Puts the program's dialogs on screen one after another and saves a grab of each as a PNG. The
// test first gives a dialog its data, selection, ticks or scroll position and then calls Save, so
// a picture holds the state set just before it. Save leaves the widget shown, which is why the
// same dialog can be changed and saved again under another name. With the environment variable
// unset or empty the test skips itself and writes nothing.
void Save(QWidget& w, const char* name) {
    w.show();
    w.grab().save(QDir(qEnvironmentVariable("ROZ_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
}

TEST(ScreenshotTest, EveryDialog) {
    if (qEnvironmentVariableIsEmpty("ROZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "ROZ_SCREENSHOT_DIR not set";
    const Scenario none;
    NewScenarioDialog fresh(nullptr, none, false);
    Save(fresh, "new_fresh.png");
    const Scenario current = test::PositionCodedScenario();
    NewScenarioDialog copy(nullptr, current, true);
    copy.findChild<QListWidget*>(QStringLiteral("StatesList"))->setCurrentRow(1);
    copy.findChild<QScrollBar*>(QStringLiteral("ColorScroller"))->setValue(200);
    Save(copy, "new_copy.png");
    GraphSettingsDialog graph(nullptr, current, 12000, [] {});
    graph.findChild<QListWidget*>(QStringLiteral("StatesList"))->setCurrentRow(0);
    Save(graph, "edit_graph.png");
    StoryDialog story(nullptr, "Four regions of Finland\rMedium variant\r\rFertility as in 1990.");
    Save(story, "story.png");
    Scenario regions;
    // Fatal on failure, so the variant dialog is not pictured with a scenario that could not be
    // read.
    ASSERT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/four-regions.roz", regions).Ok);
    VariantDialog variant(nullptr, regions);
    Save(variant, "variant_fresh.png");
    // A click, unlike setChecked, also emits clicked, as a user's tick would.
    variant.findChild<QCheckBox*>(QStringLiteral("FertilityShift"))->click();
    variant.findChild<QCheckBox*>(QStringLiteral("MigrationFactor"))->click();
    Save(variant, "variant.png");
    // Grown, as on a small and a large screen maximised.
    for (const QSize screen : {QSize(1366, 740), QSize(1920, 1050)}) {
        // Names the screen and not the dialog: at 1366x740 the dialog is asked to be 683x370.
        const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        // The list's type is spelled out because the three pointers have different types, from
        // which no common one is deduced.
        for (QDialog* d : std::initializer_list<QDialog*>{&graph, &story, &variant}) {
            d->show();
            d->resize(screen.width() / 2, screen.height() / 2);
            Save(*d, (d->objectName().toStdString() + "_" + size + ".png").c_str());
        }
    }
    MethodsDialog methods(nullptr, QStringLiteral(ROZ_DATA_DIR "/"));
    Save(methods, "methods.png");
    methods.TextScroller()->setValue(30);
    Save(methods, "methods_30.png");
    HelpWindow help(nullptr, QStringLiteral(ROZ_DATA_DIR "/help/index.html"));
    Save(help, "help.png");
    // The about box as the main window shows it, on its StatusWindow's colour.
    MainWindow window;
    window.StartUp(QStringLiteral(ROZ_DATA_DIR "/"));
    const QColor status =
        window.findChild<QWidget*>(QStringLiteral("StatusWindow"))->palette().color(QPalette::Button);
    // Declared after its parent window, so it is destroyed first and the parent never tries to
    // delete an object on the stack.
    AboutDialog about(&window, status);
    Save(about, "about.png");
    window.close();
}

}  // namespace
}  // namespace roz
