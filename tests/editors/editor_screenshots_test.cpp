// Pictures of the parameter editor for a person to look at: written only
// when ROZ_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QScrollBar>

#include "editor_window_helpers.h"
#include "parameter_editor_dialog.h"
#include "scenario_builder.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "value_grid_dialog.h"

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
    const struct {
        ParameterKind kind;
        const char* name;
    } kinds[] = {{ParameterKind::Fertility, "fertility"},
                 {ParameterKind::Mortality, "mortality"},
                 {ParameterKind::Migration, "migration"},
                 {ParameterKind::Transitions, "transitions"}};
    for (const auto& k : kinds) {
        ParameterEditorDialog dialog(nullptr, sc, k.kind);
        Save(dialog, QStringLiteral("editor_%1.png").arg(QLatin1String(k.name)));
        // A later period of another state (or pair), females.
        dialog.findChild<QComboBox*>(QStringLiteral("StatesList"))->setCurrentIndex(3);
        dialog.findChild<QRadioButton*>(QStringLiteral("Females"))->click();
        dialog.findChild<QScrollBar*>(QStringLiteral("PeriodsScroller"))->setValue(2010);
        dialog.findChild<QRadioButton*>(QStringLiteral("IntoSelected"))->click();
        Save(dialog, QStringLiteral("editor_%1_later.png").arg(QLatin1String(k.name)));
        // "a" on every schedule: all states (pairs) and both sexes.
        dialog.findChild<QRadioButton*>(QStringLiteral("CopyAll"))->click();
        dialog.findChild<QRadioButton*>(QStringLiteral("IntoAll"))->click();
        dialog.findChild<QRadioButton*>(QStringLiteral("CBoth"))->click();
        Save(dialog, QStringLiteral("editor_%1_all.png").arg(QLatin1String(k.name)));
    }
    // A point dragged above the axis top, which grows; then "&Undo".
    {
        ParameterEditorDialog dialog(nullptr, sc, ParameterKind::Fertility);
        dialog.show();
        test::Drag(dialog, 4, -10);
        Save(dialog, QStringLiteral("editor_fertility_dragged.png"));
        test::Click(&dialog, "EditUndo");
        Save(dialog, QStringLiteral("editor_fertility_undone.png"));
    }
    // One-year age groups: the age scroll bar.
    Scenario years;
    ASSERT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/finland-1990.roz", years).Ok);
    ParameterEditorDialog dialog(nullptr, years, ParameterKind::Mortality);
    dialog.show();
    dialog.findChild<QScrollBar*>(QStringLiteral("ValuesScroller"))->setValue(60);
    Save(dialog, QStringLiteral("editor_mortality_one_year.png"));
    // On the log scale, from the youngest.
    dialog.findChild<QCheckBox*>(QStringLiteral("LogScale"))->click();
    dialog.findChild<QScrollBar*>(QStringLiteral("ValuesScroller"))->setValue(0);
    Save(dialog, QStringLiteral("editor_mortality_one_year_log.png"));
    dialog.findChild<QScrollBar*>(QStringLiteral("ValuesScroller"))->setValue(70);
    Save(dialog, QStringLiteral("editor_mortality_one_year_log_old.png"));
    // Fertility opens where the curve is; the value grid names what it edits.
    ParameterEditorDialog fertility(nullptr, years, ParameterKind::Fertility);
    Save(fertility, QStringLiteral("editor_fertility_one_year.png"));
    fertility.findChild<QComboBox*>(QStringLiteral("PeriodsList"))->setCurrentIndex(9);
    Save(fertility, QStringLiteral("editor_fertility_one_year_period10.png"));
    ValueGridDialog grid(fertility.Edits().CurveForValueGrid(), &fertility);
    Save(grid, QStringLiteral("value_grid_caption.png"));
    ParameterEditorDialog mortality(nullptr, years, ParameterKind::Mortality);
    mortality.show();
    mortality.findChild<QRadioButton*>(QStringLiteral("Females"))->click();
    ValueGridDialog mortalityGrid(mortality.Edits().CurveForValueGrid(), &mortality);
    Save(mortalityGrid, QStringLiteral("value_grid_caption_mortality.png"));
}

// The editor and the value grid grown to a small and a large screen, as
// maximised.
TEST(EditorScreenshotTest, GrownToTheScreen) {
    if (qEnvironmentVariableIsEmpty("ROZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "ROZ_SCREENSHOT_DIR not set";
    Scenario sc;
    ASSERT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/four-regions.roz", sc).Ok);
    for (const QSize screen : {QSize(1366, 740), QSize(1920, 1050)}) {
        const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        ParameterEditorDialog dialog(nullptr, sc, ParameterKind::Fertility);
        dialog.show();
        dialog.resize(screen);
        Save(dialog, QStringLiteral("editor_fertility_%1.png").arg(size));
        ValueGridDialog grid(dialog.Edits().CurveForValueGrid(), &dialog);
        grid.show();
        grid.resize(screen.width() / 4, screen.height());
        Save(grid, QStringLiteral("value_grid_%1.png").arg(size));
    }
}

}  // namespace
}  // namespace roz
