// A fifth view is one class and one row of the View menu: a test view that
// counts its redraws is added to the window, shown from its menu item, fed
// the same inputs as the others, printed and exported, and left by the
// third view button as the indicators are.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "chart_view.h"
#include "four_regions_window.h"
#include "run_program.h"
#include "surface.h"

namespace roz {
namespace {

class CountingView final : public ChartView {
  public:
    QWidget* Widget() const override { return label_; }
    void Redraw(const ChartInputs& inputs) override {
        ++redraws;
        year = inputs.Year;
        allStates = inputs.Selection.AllStates;
    }
    ChartDrawing Page(const ChartInputs&) const override {
        return [](Surface& surface) { surface.Line(0, 0, 10, 10, RgbColor{0}, 1); };
    }
    ChartDrawing Screen(const ChartInputs& inputs, int, int) const override { return Page(inputs); }
    std::string ExportName(const ChartInputs&) const override { return "counting-view.png"; }
    QSize ExportSize() const override { return {40, 30}; }

    int redraws = 0;
    int year = 0;
    bool allStates = false;

  private:
    QLabel* label_ = new QLabel(QStringLiteral("counting"));
};

class AddedViewTest : public test::FourRegionsWindowTest {
  protected:
    QWidget* Widget(const char* name) { return window.findChild<QWidget*>(QLatin1String(name)); }
};

TEST_F(AddedViewTest, OneClassAndOneRowMakeAViewOfTheWindow) {
    auto* view = new CountingView;
    const ViewKind kind = window.AddView(std::unique_ptr<ChartView>(view), "ViewCounting", "&Counting");
    EXPECT_GT(int(kind), int(ViewKind::Indicators));
    QAction* item = Action("ViewCounting");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(view->Widget()->isVisible());

    item->trigger();
    EXPECT_EQ(window.View().CurrentView(), kind);
    EXPECT_TRUE(view->Widget()->isVisible());
    EXPECT_FALSE(Widget("ROZPicture")->isVisible());
    EXPECT_EQ(view->redraws, 1);
    EXPECT_EQ(view->year, window.View().DisplayedYear());
    EXPECT_TRUE(view->allStates);
    // The third button leads back to the view it came from.
    EXPECT_EQ(window.View().Button3Tag(), ViewKind::Pyramid);
    EXPECT_TRUE(Action("FilePrint")->isEnabled());
    EXPECT_TRUE(Action("FileExportChart")->isEnabled());

    // A change of the selection redraws it as the other views.
    QListWidget* list = window.findChild<QListWidget*>(QStringLiteral("PresentList"));
    list->item(0)->setSelected(false);
    list->item(2)->setSelected(true);
    EXPECT_GE(view->redraws, 2);
    EXPECT_FALSE(view->allStates);

    // Exported under its own name, through the one export command.
    test::ScratchFolder folder;
    const std::string file = folder / "view.png";
    prompts.ChooseFile(QString::fromStdString(file));
    Action("FileExportChart")->trigger();
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(QFileInfo(prompts.saveRequests[0].ProposedPath).fileName(), "counting-view.png");
    EXPECT_FALSE(test::FileBytes(file).empty());

    // From it to the indicators and back: the way back stays the pyramid.
    Action("ViewIndicators")->trigger();
    EXPECT_FALSE(view->Widget()->isVisible());
    EXPECT_TRUE(Widget("IndicatorsView")->isVisible());
    item->trigger();
    EXPECT_TRUE(view->Widget()->isVisible());
    EXPECT_FALSE(Widget("IndicatorsView")->isVisible());
    window.findChild<QToolButton*>(QStringLiteral("ButtonE3"))->click();
    EXPECT_FALSE(view->Widget()->isVisible());
    EXPECT_TRUE(Widget("ROZPicture")->isVisible());
    EXPECT_EQ(window.View().CurrentView(), ViewKind::Pyramid);

    // A step of the year goes to the pyramid from it too.
    item->trigger();
    window.findChild<QToolButton*>(QStringLiteral("ButtonStep"))->click();
    EXPECT_FALSE(view->Widget()->isVisible());
    EXPECT_EQ(window.View().CurrentView(), ViewKind::Pyramid);
    EXPECT_TRUE(prompts.AllUsed());
}

// The views are drawn once per change: Make Variant, which also sets the
// scenario before it as the reference, redraws the shown view once.
TEST_F(AddedViewTest, MakeVariantRedrawsOnce) {
    auto* view = new CountingView;
    window.AddView(std::unique_ptr<ChartView>(view), "ViewCounting", "&Counting");
    Action("ViewCounting")->trigger();
    const int before = view->redraws;
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        seen = true;
        dialog->findChild<QCheckBox*>(QStringLiteral("MigrationFactor"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("VariantOk"))->click();
    });
    Action("EditVariant")->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(window.Document().UndoName(), "Variant");
    EXPECT_NE(window.Comparison().Reference(), nullptr);
    EXPECT_EQ(view->redraws, before + 1);
    EXPECT_TRUE(Action("FileStopComparing")->isEnabled());
}

}  // namespace
}  // namespace roz
