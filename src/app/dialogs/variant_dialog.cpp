/*
 * Builds the window for making a variant of a scenario and keeps its widgets in step with a form
 * object that holds the texts and the rules. Each edit goes the same way: a signal passes the new
 * value to the form, then ShowForm copies the form's state back into the widgets. Pressing Ok lets
 * the form attempt the variant, and the window closes only if that is accepted. RunVariantDialog
 * wraps the whole exchange and takes the finished edit out of the form before the dialog is
 * destroyed.
 */
#include "variant_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

#include "dialog_style.h"
#include "dialogs.h"
#include "prompts.h"
#include "wait_cursor.h"

namespace roz {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr double kFontPoints = 7.8;

}  // namespace

VariantDialog::VariantDialog(QWidget* parent, const Scenario& scenario) : QDialog(parent), form_(scenario) {
    setObjectName(QStringLiteral("VariantDlg"));
    setWindowTitle(QStringLiteral("Make Variant"));
    setFont(SansSerifFont(kFontPoints));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);

    auto choice = [&](VariantChoice c, const char* name, const QString& text, int row) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(QLatin1String(name));
        grid->addWidget(box, row, 0);
        choices_[std::size_t(c)] = box;
        // c is captured by value because the slot runs long after this constructor's locals are
        // gone; capturing it by reference would leave it dangling.
        connect(box, &QCheckBox::toggled, this, [this, c](bool on) {
            form_.Choose(c, on);
            ShowForm();
        });
    };
    auto number = [&](VariantBox b, const char* name, int row, const QString& unit) {
        auto* edit = new QLineEdit(Q(form_.Text(b)), this);
        edit->setObjectName(QLatin1String(name));
        edit->setAlignment(Qt::AlignCenter);
        // The phase-in box is wider because it holds a list of numbers, the others a single one.
        edit->setFixedWidth(b == VariantBox::PhaseIn ? 110 : 60);
        // The box with its unit after it.
        auto* line = new QHBoxLayout;
        line->addWidget(edit);
        line->addWidget(new QLabel(unit, this));
        line->addStretch();
        grid->addLayout(line, row, 1);
        boxes_[std::size_t(b)] = edit;
        connect(edit, &QLineEdit::textEdited, this, [this, b](const QString& text) {
            form_.SetText(b, text.toStdString());
            ShowForm();
        });
    };

    choice(VariantChoice::ConstantFertility, "ConstantFertility",
           QStringLiteral("&Constant fertility: every period's as the first"), 0);
    choice(VariantChoice::FertilityShift, "FertilityShift", QStringLiteral("&Fertility: each state's TFR +"),
           1);
    number(VariantBox::Shift, "ShiftText", 1, QStringLiteral("children per woman"));
    auto* phaseIn = new QLabel(QStringLiteral("in the first periods instead:"), this);
    phaseIn->setObjectName(QStringLiteral("PhaseInLabel"));
    grid->addWidget(phaseIn, 2, 0, Qt::AlignRight);
    number(VariantBox::PhaseIn, "PhaseInText", 2, QStringLiteral("(empty: none)"));
    choice(VariantChoice::MortalityShift, "MortalityShift",
           QStringLiteral("&Mortality: each life expectancy +"), 3);
    number(VariantBox::Years, "YearsText", 3, QStringLiteral("years"));
    choice(VariantChoice::MigrationFactor, "MigrationFactor",
           QStringLiteral("M&igration: each net migration value times"), 4);
    number(VariantBox::Factor, "FactorText", 4, QStringLiteral("(0: zero migration)"));

    auto* noteLabel = new QLabel(QStringLiteral("&Note:"), this);
    grid->addWidget(noteLabel, 5, 0);
    note_ = new QLineEdit(this);
    note_->setObjectName(QStringLiteral("NoteText"));
    noteLabel->setBuddy(note_);
    grid->addWidget(note_, 5, 1);
    // textEdited fires for the user's typing but not for setText. With textChanged, the note that
    // ShowForm writes would come back as a typed one, and the form would stop adapting it to the
    // choices.
    connect(note_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.TypeNote(text.toStdString());
        ShowForm();
    });
    grid->addWidget(new QLabel(QStringLiteral("Small header:"), this), 6, 0);
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("HeaderText"));
    // A long header wraps rather than hides its end, where the note goes.
    header_->setWordWrap(true);
    header_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(header_, 6, 1);
    // The label in this cell was not kept in a variable, so it is fetched from the grid, which
    // works only once the widget has been added. Top alignment keeps it level with the first line
    // of a wrapped header.
    grid->itemAtPosition(6, 0)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scenario as it was stays beside the variant as the reference of
    // the charts, so that the two read together.
    auto* compare = new QCheckBox(QStringLiteral("Compare with the scenario before the variant"), this);
    compare->setObjectName(QStringLiteral("CompareBefore"));
    compare->setChecked(form_.CompareWithBefore());
    grid->addWidget(compare, 7, 0, 1, 2);
    // No ShowForm here, since nothing it displays depends on this choice.
    connect(compare, &QCheckBox::toggled, this, [this](bool on) { form_.SetCompareWithBefore(on); });

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 6, 0, 0);
    buttons->addStretch();
    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setObjectName(QStringLiteral("VariantOk"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("VariantCancel"));
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    // A larger window widens the note and the header; the buttons keep to
    // the bottom.
    grid->setColumnStretch(1, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 0);
    grid->addLayout(buttons, 9, 0, 1, 2);
    connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

    // Room for the longest note the choices give, and the header below it.
    const int width = note_->fontMetrics().horizontalAdvance(
        QStringLiteral("constant fertility, high fertility (+0.25, +0.4, then +0.5), zero migration"));
    note_->setMinimumWidth(width);
    header_->setMinimumWidth(width);
    // Two lines, so that the window keeps its size while the note grows.
    header_->setMinimumHeight(2 * header_->fontMetrics().lineSpacing() + header_->fontMetrics().descent());
    ShowForm();
    MakeResizableDialog(this);
    // Comes after ShowForm and the minimum sizes above, because the hint is worked out from the
    // texts and limits the widgets have by then.
    setMinimumSize(sizeHint());
}

void VariantDialog::ShowForm() {
    // Relies on the VariantBox values being 0 to 3, the same numbers that index boxes_, and on the
    // constructor having filled all four entries.
    for (int b = 0; b < 4; ++b)
        boxes_[std::size_t(b)]->setEnabled(form_.BoxEnabled(VariantBox(b)));
    // Written only when it differs, because setText moves the cursor to the end. While the user
    // types in the middle of the note, the form already holds the same text, so the cursor stays
    // where it is.
    if (note_->text() != Q(form_.Note()))
        note_->setText(Q(form_.Note()));
    header_->setText(Q(form_.SmallHeader()));
    ok_->setEnabled(form_.OkEnabled());
}

void VariantDialog::PressOk() {
    VariantOutcome outcome;
    {
        // The inner block ends the wait cursor's life before a message box can open below.
        WaitCursor wait;
        outcome = form_.PressOk();
    }
    if (outcome.Accepted) {
        accept();
        return;
    }
    if (outcome.Beep) {
        CurrentPrompts().Beep();
        // The box named here belongs to a ticked choice, so it is enabled and can take the focus;
        // selecting its text lets the next keystroke replace it.
        QLineEdit* box = boxes_[std::size_t(outcome.SelectBox)];
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }
    if (outcome.Message)
        CurrentPrompts().Message(this, Q(outcome.Message->Title), Q(outcome.Message->Text),
                                 PromptIcon::Exclamation, PromptButtons::Ok);
}

// Cancelling returns the result as it was constructed. After Ok the edit is moved out of the form,
// which would otherwise destroy it together with the dialog.
VariantResult RunVariantDialog(QWidget* parent, const Scenario& scenario) {
    VariantDialog dialog(parent, scenario);
    CentreWindow(&dialog);
    VariantResult result;
    if (dialog.exec() != QDialog::Accepted)
        return result;
    result.Edit = dialog.Form().TakeEdit();
    result.CompareWithBefore = dialog.Form().CompareWithBefore();
    return result;
}

}  // namespace roz
