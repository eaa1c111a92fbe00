#include "value_grid_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "dialog_style.h"
#include "grid_view.h"
#include "prompts.h"
#include "twips.h"
#include "wait_cursor.h"

namespace roz {

namespace {

// Twips to device-independent pixels (Qt scales those for the screen).
int Twips(int twips) {
    return TwipsToPixels(twips, 96);
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

ValueGridDialog::ValueGridDialog(const CurveForGrid& curve, QWidget* parent)
    : QDialog(parent), feedback_(this), form_(std::make_unique<ValueGridForm>(curve, feedback_)) {
    setObjectName("ValuesForm");
    // The caption names what is edited; the label repeats it in full, since
    // the narrow window's title bar cannot show it all.
    setWindowTitle(Text(form_->Title()));
    setFont(SansSerifFont(7.8));
    MakeResizableDialog(this);

    label_ = new QLabel(Text(form_->Title()), this);
    label_->setObjectName("ValLabel");
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);

    target_ = new QLineEdit(Text(form_->TargetText()), this);
    target_->setObjectName("ValBox");
    // The box is named for the indicator it fits to; Alt and the underlined
    // letter reach it.
    targetLabel_ = new QLabel(QStringLiteral("&") + Text(form_->TargetLabel()), this);
    targetLabel_->setObjectName("ValBoxLabel");
    targetLabel_->setBuddy(target_);
    targetLabel_->setVisible(form_->FittingOffered());
    target_->setFixedHeight(Twips(348));
    connect(target_, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_->SetTargetText(text.toStdString()); });
    connect(target_, &QLineEdit::returnPressed, this, &ValueGridDialog::OnApply);

    apply_ = new QPushButton(QStringLiteral("&Apply"), this);
    apply_->setObjectName("ApplyVal");
    apply_->setFixedSize(Twips(555), Twips(345));
    connect(apply_, &QPushButton::clicked, this, &ValueGridDialog::OnApply);
    target_->setEnabled(form_->FittingOffered());
    apply_->setEnabled(form_->FittingOffered());

    grid_ = new GridView(*form_, this);
    grid_->SetNames(QStringLiteral("ValGrid"));
    // The label column 30% of the grid's designed width, the values the
    // rest but room for the grid's own scroll bar; wider with the window.
    const int width = Twips(2000);
    grid_->verticalHeader()->setFixedWidth(width * 3 / 10);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->setColumnWidth(0, width - width * 3 / 10 - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2);
    grid_->setMinimumSize(width / 2, Twips(1000));
    connect(grid_, &GridView::FormChanged, this, &ValueGridDialog::ShowOkEnabled);

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setObjectName("ValOk");
    ok_->setFixedHeight(Twips(348));
    connect(ok_, &QPushButton::clicked, this, &ValueGridDialog::OnOk);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName("ValCl");
    cancel_->setFixedHeight(Twips(348));
    connect(cancel_, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    for (QPushButton* b : {apply_, ok_, cancel_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // The designed places as margins and gaps; the grid takes what the
    // window gains.
    auto* targetRow = new QHBoxLayout;
    targetRow->setSpacing(0);
    targetRow->addWidget(target_, 1);
    targetRow->addWidget(apply_);
    auto* targetColumn = new QVBoxLayout;
    targetColumn->setSpacing(Twips(15));
    targetColumn->addWidget(targetLabel_);
    targetColumn->addLayout(targetRow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips(90), Twips(120), Twips(106), Twips(90));
    layout->setSpacing(Twips(60));
    layout->addWidget(label_);
    layout->addLayout(targetColumn);
    layout->addWidget(grid_, 1);
    layout->addWidget(ok_);
    layout->addWidget(cancel_);
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(OpeningSize(QSize(Twips(2196), Twips(6108)), screen ? screen->availableGeometry() : QRect()));

    grid_->Refresh();
    grid_->setFocus();
}

// The child widgets go first: the base class would delete them only after
// the form they show is gone, and hiding them moves the focus, which a grid
// answers with a cell entry.
ValueGridDialog::~ValueGridDialog() {
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// The window asks for the keyboard (a desktop without a window manager
// leaves it where the pointer is), so that typing at once goes into the
// current cell.
void ValueGridDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    activateWindow();
    grid_->setFocus(Qt::ActiveWindowFocusReason);
}

void ValueGridDialog::Refresh() {
    grid_->Refresh();
    ShowOkEnabled();
}

void ValueGridDialog::ShowOkEnabled() {
    ok_->setEnabled(form_->OkEnabled());
}

void ValueGridDialog::OnApply() {
    ValueGridForm::TargetFocus focus;
    {
        WaitCursor wait;
        focus = form_->Apply();
    }
    Refresh();
    if (focus != ValueGridForm::TargetFocus::Stay)
        target_->setFocus();
    if (focus == ValueGridForm::TargetFocus::FocusSelect)
        target_->selectAll();
}

void ValueGridDialog::OnOk() {
    result_ = form_->Ok();
    Refresh();
    if (result_)
        accept();
}

void ValueGridDialog::reject() {
    if (form_->HoldsChanges() && !AskDiscardChanges(this))
        return;
    QDialog::reject();
}

std::optional<std::vector<double>> RunValueGridDialog(QWidget* parent, const CurveForGrid& curve) {
    ValueGridDialog dialog(curve, parent);
    // Beside the editor, whose period label stays in sight.
    PlaceBeside(&dialog, parent ? parent->window() : nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Result();
}

}  // namespace roz
