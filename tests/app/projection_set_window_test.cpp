// The projection set in the window, headless: several references through
// "Compare &With..." (several files at once, and once more), Make Variant's
// scenario before, the "Re&ferences" submenu removing one and "Stop
// Co&mparing" ending all; the fifth view drawing every scenario, with the
// bands of a run and the choice of indicator; the indicators view with rows
// per reference; and "Export Report as &HTML or PDF...".

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <charconv>
#include <string>
#include <system_error>

#include "four_regions_window.h"
#include "indicators_grid.h"
#include "projection_set_view.h"
#include "scenario_file.h"
#include "scenario_variant.h"
#include "uncertainty_run.h"

namespace roz {
namespace {

class ProjectionSetWindowTest : public test::FourRegionsWindowTest {
  protected:
    // The open scenario with its TFR shifted by `shift`, written to the
    // folder under `name`.
    QString Variant(const char* name, double shift) {
        Scenario variant = window.Document().Data();
        VariantOptions options;
        options.FertilityShift = shift;
        ScenarioVariant made = MakeVariant(variant, options);
        EXPECT_TRUE(made.Ok());
        variant.FertilityRates = made.Arrays.FertilityRates;
        variant.Header.SmallHeader =
            SmallHeaderWithNote(variant.Header.SmallHeader, shift > 0 ? "high fertility" : "low fertility");
        const QString path = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(WriteScenarioFile(path.toStdString(), variant).Ok);
        return path;
    }
    // The data the set view drew last.
    SetChartData ShownData() {
        auto* view = dynamic_cast<ProjectionSetView*>(&window.ViewOf(window.SetViewKind()));
        EXPECT_NE(view, nullptr);
        setView = view;
        return view && view->Shown() ? *view->Shown() : SetChartData{};
    }
    void RunBands(const char* runs) { test::RunUncertaintyDialog(Action("EditUncertainty"), runs); }
    QStringList ReferenceItems() {
        auto* menu = window.findChild<QMenu*>(QStringLiteral("ReferencesMenu"));
        EXPECT_NE(menu, nullptr);
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QStringList items;
        for (QAction* a : menu->actions())
            items << a->text();
        return items;
    }

    QTemporaryDir dir;
    ProjectionSetView* setView = nullptr;
};

TEST_F(ProjectionSetWindowTest, SeveralReferencesAreAddedAndRemovedOneByOne) {
    const QString high = Variant("high.roz", 0.5), low = Variant("low.roz", -0.5);
    prompts.ChooseFiles({high, low});
    Action("FileCompareWith")->trigger();
    ASSERT_EQ(window.Comparison().Count(), 2);
    EXPECT_TRUE(Action("FileReferences")->isEnabled());
    // Named by what they add to the open scenario's small header.
    EXPECT_EQ(ReferenceItems(), (QStringList{"&1 Remove: high fertility", "&2 Remove: low fertility"}));

    // A third file: the set grows; the pyramid keeps drawing the first. The
    // first once more is read again in its place.
    prompts.ChooseFiles({Variant("higher.roz", 1.0), high});
    Action("FileCompareWith")->trigger();
    EXPECT_EQ(window.Comparison().Count(), 3);
    EXPECT_EQ(window.Comparison().Reference()->Data().Header.SmallHeader,
              window.Document().Data().Header.SmallHeader + " - high fertility");

    // Make Variant's scenario before joins the set too.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QCheckBox*>(QStringLiteral("MigrationFactor"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("VariantOk"))->click();
    });
    Action("EditVariant")->trigger();
    ASSERT_EQ(window.Comparison().Count(), 4);

    // The submenu removes the one chosen.
    window.findChild<QAction*>(QStringLiteral("RemoveReference2"))->trigger();
    ASSERT_EQ(window.Comparison().Count(), 3);
    // What is left: high, higher (its rates not high's) and the scenario before.
    EXPECT_NE(window.Comparison().References()[1]->Data().FertilityRates,
              window.Comparison().References()[0]->Data().FertilityRates);
    Action("FileStopComparing")->trigger();
    EXPECT_FALSE(window.Comparison().Comparing());
    EXPECT_FALSE(Action("FileReferences")->isEnabled());
    EXPECT_TRUE(prompts.AllUsed());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ProjectionSetWindowTest, TheSetViewDrawsEveryScenarioWithTheBandsAndTheChosenIndicator) {
    QAction* item = Action("ViewProjectionSet");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+5"))));
    prompts.ChooseFiles({Variant("high.roz", 0.5), Variant("low.roz", -0.5)});
    Action("FileCompareWith")->trigger();
    item->trigger();
    EXPECT_EQ(window.View().CurrentView(), window.SetViewKind());
    SetChartData data = ShownData();
    ASSERT_NE(setView, nullptr);
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(setView->Widget()->isVisible());
    ASSERT_EQ(data.Series.size(), 3u);
    EXPECT_EQ(data.Series[1].Label, "high fertility");
    EXPECT_EQ(data.Title, "Population, all states");
    EXPECT_TRUE(data.Bands.empty());
    // The high variant ends above the open scenario, the low one below.
    EXPECT_GT(*data.Series[1].Values.back(), *data.Series[0].Values.back());
    EXPECT_LT(*data.Series[2].Values.back(), *data.Series[0].Values.back());
    EXPECT_TRUE(Action("FilePrint")->isEnabled());

    // A run of random paths: the open scenario's intervals, also of the TFR.
    RunBands("200");
    ASSERT_TRUE(window.Uncertainty().Shown());
    data = ShownData();
    ASSERT_EQ(data.Bands.size(), data.Series[0].Years.size());
    EXPECT_EQ(data.BandsNote, "200 runs, seed 3");
    for (const SetBand& b : data.Bands)
        EXPECT_TRUE(b.Q025 <= b.Q10 && b.Q10 <= b.Q50 && b.Q50 <= b.Q90 && b.Q90 <= b.Q975) << b.Year;
    setView->IndicatorChoice()->setCurrentText(QStringLiteral("Total fertility rate"));
    data = ShownData();
    EXPECT_EQ(data.Title, "Total fertility rate, all states");
    EXPECT_EQ(data.Bands.size(), data.Series[0].Years.size());
    EXPECT_EQ(data.Bands.front().Year, data.Series[0].Years.front());
    setView->IndicatorChoice()->setCurrentText(QStringLiteral("Births"));
    data = ShownData();
    EXPECT_TRUE(data.Bands.empty());
    EXPECT_EQ(data.Series.size(), 3u);

    // Exported as shown, under its own name.
    const QString svg = dir.filePath(QStringLiteral("set.svg"));
    prompts.ChooseFile(svg);
    Action("FileExportChart")->trigger();
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_TRUE(prompts.saveRequests[0].ProposedPath.endsWith("four-regions-set.png"));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("Births")) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains("low fertility"));
    EXPECT_TRUE(prompts.AllUsed());
}

TEST_F(ProjectionSetWindowTest, TheIndicatorsTableHasTheRowsOfEveryReference) {
    prompts.ChooseFiles({Variant("high.roz", 0.5), Variant("low.roz", -0.5)});
    Action("FileCompareWith")->trigger();
    Action("ViewIndicators")->trigger();
    const IndicatorsTableForm& form =
        window.findChild<IndicatorsGrid*>(QStringLiteral("IndicatorsGrid"))->Form();
    QStringList labels;
    for (int row = 0; row < form.RowCount() && labels.size() < 4; ++row)
        if (form.RowKind(row) == IndicatorsRowKind::Detail)
            labels << QString::fromStdString(form.CellText(row, 1));
    EXPECT_EQ(labels, (QStringList{"reference: high fertility", "difference (this \u2212 high fertility)",
                                   "reference: low fertility", "difference (this \u2212 low fertility)"}));
    // Each difference is the open scenario's value minus that reference's.
    const auto number = [&form](int row, int column) {
        const std::string text = form.PlainCellText(row, column);
        double value = 0;
        EXPECT_EQ(std::from_chars(text.data(), text.data() + text.size(), value).ec, std::errc()) << text;
        return value;
    };
    int births = 0;
    while (form.RowKind(births) != IndicatorsRowKind::Value)
        ++births;
    const int column = IndicatorsTableForm::kLabelColumns + 2;
    for (const int reference : {births + 1, births + 3})
        EXPECT_NEAR(number(births, column) - number(reference, column), number(reference + 1, column), 1.0);
    EXPECT_LT(number(births + 2, column), 0);  // the high variant has more births
    EXPECT_GT(number(births + 4, column), 0);
}

TEST_F(ProjectionSetWindowTest, TheReportIsWrittenAsHtmlOrPdfByTheTypeChosen) {
    prompts.ChooseFiles({Variant("high.roz", 0.5)});
    Action("FileCompareWith")->trigger();
    ASSERT_TRUE(Action("FileExportReport")->isEnabled());
    const QString html = dir.filePath(QStringLiteral("report.html"));
    prompts.ChooseFile(html);
    Action("FileExportReport")->trigger();
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].Title, "Export Report");
    EXPECT_TRUE(prompts.saveRequests[0].ProposedPath.endsWith("four-regions-report.html"));
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray text = page.readAll();
    EXPECT_TRUE(text.startsWith("<!DOCTYPE html>")) << text.left(100).toStdString();
    EXPECT_TRUE(text.contains("high fertility"));
    EXPECT_TRUE(text.contains("<svg"));

    const QString pdf = dir.filePath(QStringLiteral("report-as-pdf"));
    prompts.ChooseFileOfType(pdf, QStringLiteral("PDF files (*.pdf)"));
    Action("FileExportReport")->trigger();
    QFile pages(pdf);
    ASSERT_TRUE(pages.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pages.read(5) == "%PDF-");
    EXPECT_TRUE(prompts.AllUsed());
    EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace roz
