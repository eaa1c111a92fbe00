#include "population_grid_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "arrays_edit.h"
#include "dialog_style.h"
#include "grid_view.h"
#include "prompts.h"
#include "twips.h"

namespace roz {

namespace {

// Twips to device-independent pixels (Qt scales those for the screen).
int Twips(int twips) {
    return TwipsToPixels(twips, 96);
}

}  // namespace

PopulationGridDialog::PopulationGridDialog(const Scenario& scenario, QWidget* parent)
    : QDialog(parent), feedback_(this), form_(std::make_unique<PopulationGridForm>(scenario, feedback_)) {
    setObjectName("ChangeGrid");
    setWindowTitle(QStringLiteral("Starting Population"));
    setFont(SansSerifFont(7.8, true));
    MakeResizableDialog(this);

    grid_ = new GridView(*form_, this);
    grid_->SetNames(QStringLiteral("PopGrid"));
    grid_->SetRowHeight(grid_->fontMetrics().height() + 4);
    // Every value column 1000 twips wide by default: with thousands of age
    // groups, setting each width (and hiding each in the frozen part) one by
    // one would take most of a second. The frozen part is exactly as wide as
    // the label columns and never scrolls sideways, so the value columns it
    // also holds stay out of sight.
    for (QTableView* view : {static_cast<QTableView*>(grid_), grid_->FrozenView()})
        view->horizontalHeader()->setDefaultSectionSize(Twips(1000));
    grid_->FrozenView()->setAutoScroll(false);
    for (int c = 0; c < PopulationGridForm::kLabelColumns && c < form_->ColumnCount(); ++c)
        grid_->SetColumnWidthBoth(c, Twips(c == 0 ? 2000 : 1000));
    grid_->UpdateFrozenGeometry();

    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName("PopCl");
    cancel_->setFixedSize(Twips(1200), Twips(315));
    connect(cancel_, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    ok_->setObjectName("PopOk");
    ok_->setFixedSize(Twips(1200), Twips(315));
    connect(ok_, &QPushButton::clicked, this, [this] {
        confirmed_ = form_->Edited();
        accept();
    });
    for (QPushButton* b : {ok_, cancel_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // The grid fills the window, the buttons keep the bottom right corner.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, Twips(75), Twips(96), Twips(63));
    buttons->setSpacing(Twips(150));
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    grid_->setMinimumSize(Twips(3000), Twips(1000));
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(OpeningSize(QSize(Twips(8136), Twips(3108)), screen ? screen->availableGeometry() : QRect()));

    grid_->Refresh();
    grid_->setFocus();
}

// The child widgets go first: the base class would delete them only after
// the form they show is gone, and hiding them moves the focus, which a grid
// answers with a cell entry.
PopulationGridDialog::~PopulationGridDialog() {
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// The grid has its size only once shown: from then on the first value
// cell is in view beside the label columns. The window asks for the
// keyboard (a desktop without a window manager leaves it where the pointer
// is), so that typing at once goes into that cell.
void PopulationGridDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    grid_->UpdateFrozenGeometry();
    grid_->horizontalScrollBar()->setValue(0);
    grid_->scrollTo(grid_->currentIndex());
    activateWindow();
    grid_->setFocus(Qt::ActiveWindowFocusReason);
}

void PopulationGridDialog::reject() {
    if (form_->HoldsChanges() && !AskDiscardChanges(this))
        return;
    QDialog::reject();
}

std::unique_ptr<ArraysEdit> RunStartingPopulationDialog(QWidget* parent, const Scenario& scenario) {
    PopulationGridDialog dialog(scenario, parent);
    CentreWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.Confirmed())
        return nullptr;
    return MakeStartingPopulationEdit(dialog.Form().Store(scenario.StartingPopulation));
}

}  // namespace roz
