#pragma once
// Runs the window's uncertainty dialog from its menu item with `runs` paths
// and seed 3, as a user would: the fields typed, "&Run" clicked.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace roz::test {

inline void RunUncertaintyDialog(QAction* item, const char* runs) {
    QTimer::singleShot(0, [runs] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("RunsText"))->setText(QLatin1String(runs));
        dialog->findChild<QLineEdit*>(QStringLiteral("SeedText"))->setText(QStringLiteral("3"));
        dialog->findChild<QPushButton*>(QStringLiteral("RunButton"))->click();
    });
    item->trigger();
}

}  // namespace roz::test
