// Pictures of the parameter editor for a person to look at: written only
// when ROZ_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QScrollBar>

#include "parameter_editor_dialog.h"
#include "scenario_builder.h"
#include "scenario_file.h"
#include "scenario_projection.h"

namespace roz {
namespace {

void Save(QWidget& w, const QString& name) {
    w.show();
    w.grab().save(QDir(qEnvironmentVariable("ROZ_SCREENSHOT_DIR")).filePath(name));
}

TEST(EditorScreenshotTest, EveryKindOnTheFourRegions) {
    if (qEnvironmentVariableIsEmpty("ROZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "ROZ_SCREENSHOT_DIR not set";
    Scenario sc;
    ASSERT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/four-regions.roz", sc).Ok);
    ProjectScenario(sc);
    const struct {
        ParameterKind kind;
        const char* name;
    } kinds[] = {{ParameterKind::Fertility, "fertility"},
                 {ParameterKind::Mortality, "mortality"},
                 {ParameterKind::Migration, "migration"},
                 {ParameterKind::Transit, "transitions"}};
    for (const auto& k : kinds) {
        ParameterEditorDialog dialog(nullptr, sc, k.kind);
        Save(dialog, QStringLiteral("editor_%1.png").arg(QLatin1String(k.name)));
        // A later period of another state (or pair), females.
        dialog.findChild<QComboBox*>(QStringLiteral("StatesList"))->setCurrentIndex(3);
        dialog.findChild<QRadioButton*>(QStringLiteral("Females"))->click();
        dialog.findChild<QScrollBar*>(QStringLiteral("PeriodsScroller"))->setValue(2010);
        dialog.findChild<QRadioButton*>(QStringLiteral("IntoSelected"))->click();
        Save(dialog, QStringLiteral("editor_%1_later.png").arg(QLatin1String(k.name)));
    }
    // One-year age groups: the age scroll bar.
    Scenario years;
    ASSERT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/finland-1990.roz", years).Ok);
    ProjectScenario(years);
    ParameterEditorDialog dialog(nullptr, years, ParameterKind::Mortality);
    dialog.show();
    dialog.findChild<QScrollBar*>(QStringLiteral("ValuesScroller"))->setValue(60);
    Save(dialog, QStringLiteral("editor_mortality_one_year.png"));
}

}  // namespace
}  // namespace roz
