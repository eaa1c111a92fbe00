// The Make Variant, Edit Graph and Story windows can grow (and be
// maximised) but not shrink below what their controls need; what they gain
// goes to the text boxes, and the buttons keep to the bottom.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "graph_settings_dialog.h"
#include "scenario_builder.h"
#include "story_dialog.h"
#include "variant_dialog.h"

namespace roz {
namespace {

struct GrowCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(const Scenario&)> make;
    const char* text;    // the text box that takes the room
    bool tallerText;     // it also takes the height
    const char* button;  // a button at the bottom
};

const GrowCase kCases[] = {
    {"Make Variant", [](const Scenario& s) { return std::make_unique<VariantDialog>(nullptr, s); },
     "NoteText", false, "VariantOk"},
    {"Edit Graph",
     [](const Scenario& s) { return std::make_unique<GraphSettingsDialog>(nullptr, s, 12000, [] {}); },
     "Header2Text", false, "InfoOk"},
    {"Story", [](const Scenario&) { return std::make_unique<StoryDialog>(nullptr, "Four regions\rMedium"); },
     "InforText", true, "InforOk"},
};

TEST(ResizableDialogs, AGrownWindowGivesItsTextBoxesTheRoom) {
    const Scenario scenario = test::PositionCodedScenario();
    for (const GrowCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make(scenario);
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        dialog->show();
        QApplication::processEvents();
        const QSize opened = dialog->size();
        EXPECT_GE(opened.width(), dialog->minimumSize().width());
        auto* text = dialog->findChild<QWidget*>(QLatin1String(c.text));
        auto* button = dialog->findChild<QPushButton*>(QLatin1String(c.button));
        ASSERT_NE(text, nullptr);
        ASSERT_NE(button, nullptr);
        const QRect textBefore = text->geometry(), buttonBefore = button->geometry();

        dialog->resize(opened + QSize(300, 200));
        QApplication::processEvents();
        EXPECT_EQ(text->width(), textBefore.width() + 300);
        if (c.tallerText) {
            EXPECT_EQ(text->height(), textBefore.height() + 200);
        }
        EXPECT_EQ(button->geometry().bottom(), buttonBefore.bottom() + 200);
        EXPECT_TRUE(dialog->rect().contains(button->geometry()));

        // Not smaller than what the controls need.
        dialog->resize(100, 100);
        QApplication::processEvents();
        EXPECT_GE(dialog->width(), dialog->minimumSizeHint().width());
        EXPECT_GE(text->width(), textBefore.width() - 1);
    }
}

}  // namespace
}  // namespace roz
