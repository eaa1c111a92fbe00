// The hint line as the window's status bar: one writer for the hints, the
// commands' reports and the bands' status; a long text neither widens the
// window nor is lost (its tool tip holds it whole).

#include "hint_line.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace roz {
namespace {

class HintLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(400, 300);
        window.show();
    }
    QLabel* Label() { return window.findChild<QLabel*>(QStringLiteral("InfoLabel")); }
    QStatusBar* Bar() { return window.statusBar(); }

    QMainWindow window;
    HintLine line{&window};
};

TEST_F(HintLineTest, ALongTextKeepsTheWindowsWidthAndGoesIntoTheToolTip) {
    const int minimum = window.minimumSizeHint().width();
    const QString text =
        QStringLiteral("the reference has other age groups: not drawn in the pyramid; ").repeated(4);
    line.ShowHint(text);
    EXPECT_EQ(line.Text(), text);
    EXPECT_EQ(Label()->toolTip(), text);
    EXPECT_EQ(window.minimumSizeHint().width(), minimum);
    line.ShowHint(QStringLiteral("Open ROZ scenario"));
    EXPECT_TRUE(Label()->toolTip().isEmpty());
}

TEST_F(HintLineTest, AReportGoesWithTheNextChangeUnlessSomethingElseWasShown) {
    line.ShowReport(QStringLiteral("1,344 values imported"));
    EXPECT_EQ(line.Text(), "1,344 values imported");
    line.ForgetReport();
    EXPECT_EQ(line.Text(), "");
    line.ShowReport(QStringLiteral("written"));
    line.ShowHint(QStringLiteral("Edit graph"));
    line.ForgetReport();
    EXPECT_EQ(line.Text(), "Edit graph");
}

TEST_F(HintLineTest, TheBandsStatusTakesTheLineWhenNothingElseIsShown) {
    line.ShowBands(QStringLiteral("300 runs (seed 3)"));
    EXPECT_EQ(Bar()->currentMessage(), "300 runs (seed 3)");
    line.ShowHint(QStringLiteral("Print graph"));
    EXPECT_TRUE(Bar()->currentMessage().isEmpty());
    EXPECT_TRUE(Label()->isVisible());
    line.Clear();
    EXPECT_EQ(Bar()->currentMessage(), "300 runs (seed 3)");
    line.ShowBands({});
    EXPECT_TRUE(Bar()->currentMessage().isEmpty());
    EXPECT_TRUE(Bar()->isVisible());
}

}  // namespace
}  // namespace roz
