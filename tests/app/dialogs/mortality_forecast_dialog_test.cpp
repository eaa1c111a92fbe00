// Forecast Mortality, as a form and as a dialog: a history opened through
// the prompts is fitted at once, a changed choice refits, "&Ok" gives the
// edit that roz-cli forecast applies (the same mortality and small header),
// a refused history is shown with its reasons, and the backtest reports its
// coverage. ROZ_SCREENSHOTS=folder writes the dialog as PNG.

#include "mortality_forecast_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "chart_picture.h"
#include "history_fits.h"
#include "mortality_forecast.h"
#include "scenario_document.h"
#include "scenario_file.h"
#include "scripted_prompts.h"
#include "uncertainty_dialog.h"
#include "widget_helpers.h"

namespace roz {
namespace {

using test::Child;
using test::ScriptedPrompts;

// The file's base name matters too: the forecast writes it into the small header, where a test
// below looks for it.
const std::string kHistory = ROZ_FINLAND_DIR "/popmort_fi.csv";

// Uses EXPECT because ASSERT returns without a value and does not compile in a function that
// returns a Scenario. After a failed read the test therefore goes on with whatever was filled in.
Scenario FinlandExample() {
    Scenario scenario;
    EXPECT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/finland-1990.roz", scenario).Ok);
    return scenario;
}

// The history is optional data: a test that needs it asks here first and skips itself instead of
// failing.
bool HistoryHere() {
    return QFile::exists(QString::fromStdString(kHistory));
}

TEST(MortalityForecastForm, OkGivesTheForecastOfTheCommandLine) {
    if (!HistoryHere())
        GTEST_SKIP() << "the Finnish history is not beside the project";
    const Scenario scenario = FinlandExample();
    MortalityForecastForm form(scenario);
    EXPECT_FALSE(form.OkOffered());
    // LoadHistory and Choose return an empty string on success and otherwise the reason, so
    // comparing with "" also prints the reason on failure.
    ASSERT_EQ(form.LoadHistory(kHistory), "");
    ASSERT_TRUE(form.OkOffered());
    EXPECT_EQ(form.Fits().size(), 2u);
    EXPECT_NE(form.Summary().find("males 1951-2013: drift -1.914"), std::string::npos) << form.Summary();
    // The choices are copied, changed in one field and handed back whole, so the other settings
    // keep the form's defaults. The expected forecast below depends on that.
    MortalityForecastChoices choices = form.Choices();
    choices.To = 1989;
    ASSERT_EQ(form.Choose(choices), "");
    EXPECT_EQ(form.Fits().front().Fit.LastYear, 1989);

    std::string problem;
    std::unique_ptr<DocumentEdit> edit = form.MakeEdit(problem);
    ASSERT_TRUE(edit) << problem;
    ScenarioDocument document;
    document.Replace(scenario, false);
    // Apply takes ownership of the edit. The document holds the same scenario that the form was
    // built from, so the outcome can be compared with the engine's.
    ASSERT_TRUE(document.Apply(std::move(edit)));
    // The same as the command's forecast, computed here from the engine.
    MortalityHistoryRead read;
    ASSERT_EQ(LoadHistoryFile(kHistory, read), "");
    HistoryChoice choice;
    // Has to repeat the last year chosen in the form; the first year is left open in both and
    // comes out as 1951.
    choice.Fit.To = 1989;
    std::vector<LeeCarterSeries> fits;
    ASSERT_EQ(FitHistorySeries(read.History, choice, kHistory, fits), "");
    std::vector<ForecastSeries> series;
    ASSERT_EQ(ForecastSeriesOf(scenario, read.History, fits, -1, kHistory, series), "");
    const MortalityForecast forecast =
        ForecastScenarioMortality(scenario, read.History, series, LeeCarterJumpOff::Observed, kHistory);
    // Compared without a tolerance: the form and the engine calls must use the same years,
    // jump-off and history, or this fails.
    EXPECT_EQ(document.Data().MortalityRates, forecast.MortalityRates);
    EXPECT_NE(document.Data().Header.SmallHeader.find("Lee-Carter forecast from popmort_fi.csv 1951-1989"),
              std::string::npos);
    EXPECT_NE(document.UndoName().find("Mortality Forecast"), std::string::npos) << document.UndoName();

    // A window that the history cannot fill is refused and offers no Ok.
    choices.From = 2012;
    choices.To = 2013;
    // 2012 to 2013 gives two years, one short of the minimum of three. The refusal also withdraws
    // the Ok that the earlier, good fit had offered.
    EXPECT_NE(form.Choose(choices).find("fewer than three years"), std::string::npos);
    EXPECT_FALSE(form.OkOffered());
}

TEST(MortalityForecastDialog, OpensFitsRefitsBacktestsAndApplies) {
    if (!HistoryHere())
        GTEST_SKIP() << "the Finnish history is not beside the project";
    const Scenario scenario = FinlandExample();
    ScriptedPrompts prompts;
    MortalityForecastDialog dialog(nullptr, scenario);
    auto* ok = Child<QPushButton>(dialog, "ForecastOk");
    EXPECT_FALSE(ok->isEnabled()) << "nothing to apply before a history";

    QTemporaryDir folder;
    const QString bad = folder.filePath("bad.csv");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("year,age,sex,value\n2000,0,male,-1\n");
    // Closing flushes the buffered text, so the dialog finds the whole file when it opens it.
    file.close();
    // The file answer must be scripted before the click, because the click asks for the file
    // before it returns.
    prompts.ChooseFile(bad);
    QTest::mouseClick(Child<QPushButton>(dialog, "OpenHistoryButton"), Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].Details.contains("bad.csv:2: the rate \"-1\" is negative"));
    EXPECT_FALSE(ok->isEnabled());

    prompts.ChooseFile(QString::fromStdString(kHistory));
    QTest::mouseClick(Child<QPushButton>(dialog, "OpenHistoryButton"), Qt::LeftButton);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(Child<QLabel>(dialog, "FitSummary")->text().contains("females 1951-2013"));
    // Shown at a definite size, with the pending events processed, so that the chart has been laid
    // out and painted before its image is checked.
    dialog.resize(900, 600);
    dialog.show();
    QApplication::processEvents();
    EXPECT_FALSE(dialog.Chart(2).Image().isNull());

    auto* to = Child<QSpinBox>(dialog, "ToYearText");
    to->setValue(1990);
    // setValue() does not send editingFinished, which a user causes with Enter or by leaving the
    // box, so the test sends it to bring about the refit.
    emit to->editingFinished();
    EXPECT_EQ(dialog.Form().Fits().front().Fit.LastYear, 1990);
    // The check starts in the year after the last fitted one: 1990 + 1 = 1991. The backtest thus
    // compares the forecast with years that the fit did not use.
    EXPECT_EQ(Child<QSpinBox>(dialog, "CheckFromText")->value(), 1991);
    QTest::mouseClick(Child<QPushButton>(dialog, "BacktestButton"), Qt::LeftButton);
    EXPECT_TRUE(Child<QLabel>(dialog, "BacktestText")->text().contains("the 95 % interval"))
        << Child<QLabel>(dialog, "BacktestText")->text().toStdString();
    Child<QComboBox>(dialog, "JumpOffList")->setCurrentIndex(1);
    EXPECT_EQ(dialog.Form().Choices().JumpOff, LeeCarterJumpOff::Fitted);

    if (const char* shots = std::getenv("ROZ_SCREENSHOTS"))
        dialog.grab().save(QDir(QString::fromLocal8Bit(shots)).filePath("forecast-mortality.png"));

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The edit is collected from the dialog after Ok has closed it; the dialog itself does not
    // change the scenario, which it was given as const.
    EXPECT_TRUE(dialog.TakeEdit());
    EXPECT_TRUE(prompts.AllUsed());
}

// The uncertainty dialog's mortality from the history: the file is asked for
// when the choice is made, the e0 width is not used, a cancelled file
// dialog leaves the width, and the run carries the history's name.
TEST(UncertaintyFromHistory, TheChoiceAsksForTheFileAndTheRunUsesIt) {
    if (!HistoryHere())
        GTEST_SKIP() << "the Finnish history is not beside the project";
    const Scenario scenario = FinlandExample();
    ScriptedPrompts prompts;
    SimulationSettings settings;
    settings.Runs = 50;
    UncertaintyDialog dialog(nullptr, scenario, settings);
    // An empty optional stands for a cancelled file dialog.
    prompts.ChooseFile(std::nullopt);
    dialog.MortalityChoice()->setCurrentIndex(1);
    EXPECT_EQ(dialog.MortalityChoice()->currentIndex(), 0) << "a cancelled file dialog keeps the width";
    EXPECT_TRUE(dialog.Box(UncertaintyBox::E0Width)->isEnabled());
    prompts.ChooseFile(QString::fromStdString(kHistory));
    // This counts as a change, and so asks for the file again, only because the cancelled attempt
    // put the index back to 0. A combo box sends no change signal when the index it is given is
    // already current.
    dialog.MortalityChoice()->setCurrentIndex(1);
    EXPECT_FALSE(dialog.Box(UncertaintyBox::E0Width)->isEnabled());
    if (const char* shots = std::getenv("ROZ_SCREENSHOTS")) {
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(QDir(QString::fromLocal8Bit(shots)).filePath("uncertainty-history.png"));
    }
    // Queued before exec(), whose event loop fires it. With the dialog as context object, the
    // timer is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.RunButton()->click(); });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.Settings().MortalityHistoryFile, kHistory);
    ASSERT_TRUE(dialog.Settings().HistoryMortality);
    ASSERT_TRUE(dialog.Result());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.AllUsed());
    // Kept for the next opening, which shows it chosen.
    UncertaintyDialog again(nullptr, scenario, dialog.Settings());
    // Built from the settings of the first dialog, with no file answer scripted for it.
    EXPECT_EQ(again.MortalityChoice()->currentIndex(), 1);
}

}  // namespace
}  // namespace roz
