#include "population_grid_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "arrays_edit.h"
#include "dialog_style.h"
#include "grid_keys.h"
#include "prompts.h"
#include "selection_bounds.h"
#include "twips.h"

namespace roz {

namespace {

// Twips to device-independent pixels (Qt scales those for the screen).
int Twips(int twips) {
    return TwipsToPixels(twips, 96);
}

constexpr int kFirstValueColumn = PopulationGridForm::kLabelColumns;

}  // namespace

// ----- Model -----

int PopulationGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : form_.RowCount() - 1;
}

int PopulationGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : form_.ColumnCount();
}

QVariant PopulationGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(form_.CellText(index.row() + 1, index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() < kFirstValueColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                                      : Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ForegroundRole && index.column() < kFirstValueColumn)
        return QApplication::palette().color(QPalette::Active, QPalette::Text);  // labels, not greyed
    return {};
}

QVariant PopulationGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(form_.CellText(0, section));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(section < kFirstValueColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                               : Qt::AlignCenter);
    return {};
}

// The label columns cannot become current: nothing typed there is stored.
Qt::ItemFlags PopulationGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.column() < kFirstValueColumn)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void PopulationGridModel::CellsChanged() {
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

// ----- View -----

PopulationGridView::PopulationGridView(PopulationGridForm& form, QWidget* parent)
    : FrozenColumnTableView(PopulationGridForm::kLabelColumns, parent), form_(form) {
    setObjectName("PopGrid");
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    FrozenView()->setObjectName("PopGridFrozen");
}

void PopulationGridView::FollowForm() {
    if (!model() || model()->rowCount() == 0)
        return;
    const QModelIndex index = model()->index(form_.CurrentRow() - 1, form_.CurrentColumn());
    if (currentIndex() == index)
        return;
    following_ = true;
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
    following_ = false;
}

void PopulationGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    FrozenColumnTableView::currentChanged(current, previous);
    if (following_ || !current.isValid())
        return;
    form_.EnterCell(current.row() + 1, current.column());
    emit FormChanged();
}

void PopulationGridView::focusInEvent(QFocusEvent* event) {
    FrozenColumnTableView::focusInEvent(event);
    if (!following_) {
        form_.EnterCell(form_.CurrentRow(), form_.CurrentColumn());
        emit FormChanged();
    }
}

void PopulationGridView::keyPressEvent(QKeyEvent* event) {
    const GridKeyActions actions{
        [this] {
            // The form's rows count the heading row; the model's do not.
            std::optional<CellBlock> block;
            if (const std::optional<QRect> b = SelectionBounds(selectionModel()))
                block = CellBlock{b->top() + 1, b->left(), b->bottom() + 1, b->right()};
            return form_.CopyText(block);
        },
        [this](const std::string& text) { form_.Paste(text); },
        [this] { return form_.Undo(); },
        [this](int code) { form_.KeyTyped(code); },
    };
    bool changed = false;
    const bool handled = HandleGridKey(*event, actions, changed);
    if (changed)
        emit FormChanged();
    if (!handled)
        FrozenColumnTableView::keyPressEvent(event);
}

// ----- Dialog -----

PopulationGridDialog::PopulationGridDialog(const Scenario& scenario, QWidget* parent)
    : QDialog(parent), feedback_(this), form_(std::make_unique<PopulationGridForm>(scenario, feedback_)) {
    setObjectName("ChangeGrid");
    setWindowTitle(QStringLiteral("Starting Population"));
    setFont(SansSerifFont(7.8, true));
    MakeResizableDialog(this);

    model_ = new PopulationGridModel(*form_, this);
    grid_ = new PopulationGridView(*form_, this);
    grid_->setModel(model_);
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
    connect(grid_, &PopulationGridView::FormChanged, this, &PopulationGridDialog::Refresh);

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

    grid_->FollowForm();
    grid_->setFocus();
}

// The child widgets go first: the base class would delete them only after
// the form they show is gone, and hiding them moves the focus, which a grid
// answers with a cell entry.
PopulationGridDialog::~PopulationGridDialog() {
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// The grid has its size only once shown: from then on the first value
// cell is in view beside the label columns.
void PopulationGridDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    grid_->UpdateFrozenGeometry();
    grid_->horizontalScrollBar()->setValue(0);
    grid_->scrollTo(grid_->currentIndex());
}

void PopulationGridDialog::reject() {
    if (form_->Edited() && !AskDiscardChanges(this))
        return;
    QDialog::reject();
}

void PopulationGridDialog::Refresh() {
    model_->CellsChanged();
    grid_->FollowForm();
}

std::unique_ptr<ArraysEdit> RunStartingPopulationDialog(QWidget* parent, const Scenario& scenario) {
    PopulationGridDialog dialog(scenario, parent);
    CentreWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.Confirmed())
        return nullptr;
    // The form stores into a population of the scenario's shape.
    Scenario staged;
    staged.ProjectedPopulation = StartingPopulationOf(scenario);
    dialog.Form().Store(staged);
    return MakeStartingPopulationEdit(std::move(staged.ProjectedPopulation));
}

}  // namespace roz
