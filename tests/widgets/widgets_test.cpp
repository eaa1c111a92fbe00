// The reusable widgets: centring and the table view with frozen columns.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

#include "dialog_style.h"
#include "frozen_column_table_view.h"
#include "prompts.h"

namespace roz {
namespace {

TEST(CentreWindow, PlacesADialogInTheMiddleOfTheScreen) {
    QWidget dialog;
    dialog.resize(300, 200);
    CentreWindow(&dialog);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Each half is rounded down on its own: a screen 800 wide and a frame 301 wide give 400 - 150
    // = 250, where half the difference would give 249.
    EXPECT_EQ(dialog.frameGeometry().left(),
              screen.left() + screen.width() / 2 - dialog.frameGeometry().width() / 2);
    EXPECT_EQ(dialog.frameGeometry().top(),
              screen.top() + screen.height() / 2 - dialog.frameGeometry().height() / 2);
}

TEST(CentreWindow, AWindowLargerThanTheScreenKeepsItsCornerOnIt) {
    QWidget window;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Half the excess is 200 by 150, so plain centring would put the corner at least that far off
    // the screen.
    window.setFixedSize(screen.width() + 400, screen.height() + 300);
    CentreWindow(&window);
    EXPECT_GE(window.frameGeometry().left(), screen.left());
    EXPECT_GE(window.frameGeometry().top(), screen.top());
}

TEST(FrozenColumnTableView, LabelColumnsStayWhileTheValuesScroll) {
    // At 60 a column the table is 1200 wide in a view of 400, and 30 rows overflow its height, so
    // both scroll bars have a range to move in.
    QStandardItemModel model(30, 20);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 20; ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c)));
    FrozenColumnTableView view(2);
    view.setModel(&model);
    for (int c = 0; c < 20; ++c)
        view.SetColumnWidthBoth(c, 60);
    view.resize(400, 300);
    view.show();
    // Called directly so that the checks below do not depend on which resize or show events have
    // arrived.
    view.UpdateFrozenGeometry();
    QTableView* frozen = view.FrozenView();
    EXPECT_EQ(frozen->model(), &model);
    // With one selection model for both views, a cell selected in either is selected in the other.
    EXPECT_EQ(frozen->selectionModel(), view.selectionModel());
    EXPECT_FALSE(frozen->isColumnHidden(1));
    EXPECT_TRUE(frozen->isColumnHidden(2));
    // Two frozen columns of 60 each.
    EXPECT_EQ(frozen->width(), 120);
    // Moving to a far value column scrolls sideways; the frozen overlay stays.
    view.setCurrentIndex(model.index(0, 19));
    view.scrollTo(model.index(0, 19));
    EXPECT_GT(view.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(frozen->x(), view.frameWidth());
    // A label cell follows its row only: the sideways position is kept.
    const int sideways = view.horizontalScrollBar()->value();
    // The last row forces a vertical scroll, while column 0 lies left of the scrolled area; a
    // plain table view would jump back sideways to show it.
    view.scrollTo(model.index(29, 0));
    EXPECT_EQ(view.horizontalScrollBar()->value(), sideways);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), view.verticalScrollBar()->value());
}

// The real save dialog: the proposed name, accepted as it stands, keeps its
// plain extension (a pattern such as "*.[cC][sS][vV]" once became the file's
// extension), and the patterns are shown.
TEST(Prompts, SaveDialogProposesThePlainExtension) {
    QTemporaryDir dir;
    FileDialogRequest request;
    request.title = QStringLiteral("Save ROZ Projection Results");
    request.filter = QStringLiteral("CSV files (*.csv *.CSV);;All Files (*)");
    request.defaultSuffix = QStringLiteral("csv");
    request.proposedPath = dir.filePath(QStringLiteral("one-state.csv"));
    QString proposed, shownFilter;
    // Queued before SaveFile, which blocks in the dialog's own event loop; the timer fires inside
    // that loop, while the captured locals are still alive.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            proposed = name->text();
        shownFilter = dialog->selectedNameFilter();
        // QFileDialog::accept is protected, so the slot is called by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> chosen = CurrentPrompts().SaveFile(nullptr, request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, dir.filePath(QStringLiteral("one-state.csv")));
    EXPECT_EQ(proposed, "one-state.csv");
    EXPECT_EQ(shownFilter, "CSV files (*.csv *.CSV)");
}

}  // namespace
}  // namespace roz
