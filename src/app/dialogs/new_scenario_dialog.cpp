/*
 * Builds the window around a NewScenarioForm and runs it modally to create a new scenario. Edits
 * go to the form first, and ShowForm then writes the form's state back into the controls, so the
 * form decides the texts and whether "&Ok" is usable. Pressing "&Ok" lets the form check its
 * entries and build into the target scenario; the outcome it returns drives beeps, focus, message
 * and closing. The caller's result is replaced after an accepted run and otherwise stays as it
 * was.
 */
#include "new_scenario_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_style.h"
#include "dialogs.h"
#include "one_line_validator.h"
#include "prompts.h"

namespace roz {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

struct BoxDesign {
    NewScenarioBox Box;
    const char* ObjectName;
    const char* Label;
};

// The three texts must come first: their position here is their grid row, and the number boxes
// start at row 3. Position also gives the label's object name, while boxes_ is indexed by the enum
// value.
const BoxDesign kBoxes[] = {
    {NewScenarioBox::Header1Text, "Header1Text", "Large Header:"},
    {NewScenarioBox::Header2Text, "Header2Text", "Small Header:"},
    {NewScenarioBox::AxisText, "AxisText", "Axis Text:"},
    {NewScenarioBox::StartText, "StartText", "Starting Year:"},
    {NewScenarioBox::EndText, "EndText", "Ending Year:"},
    {NewScenarioBox::AgeSizeText, "AgeSizeText", "Size of Agegroup in Years:"},
    {NewScenarioBox::AgeNumberText, "AgeNumberText", "Number of Agegroups:"},
    {NewScenarioBox::StatesNumberText, "StatesNumberText", "Number of Multiple States:"},
};

}  // namespace

NewScenarioDialog::NewScenarioDialog(QWidget* parent, const Scenario& current, bool copyMode)
    : QDialog(parent), form_(current, copyMode) {
    setObjectName(QStringLiteral("NewProjection"));
    setWindowTitle(QStringLiteral("New Population Projection"));
    setFont(SansSerifFont(8));

    auto* top = new QVBoxLayout(this);
    auto* boxGrid = new QGridLayout;
    boxGrid->setHorizontalSpacing(8);
    int row = 0;
    for (const BoxDesign& design : kBoxes) {
        auto* label = new QLabel(QString::fromLatin1(design.Label), this);
        label->setObjectName(QStringLiteral("ZZLabel%1").arg(row + 1));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(design.ObjectName));
        boxes_[int(design.Box)] = edit;
        label->setBuddy(edit);
        // Relies on the enum listing the text boxes before StartText and the number boxes from
        // there on.
        const bool number = design.Box >= NewScenarioBox::StartText;
        if (number) {
            // The number boxes sit in two columns below the three texts.
            const int index = int(design.Box) - int(NewScenarioBox::StartText);
            // Fills downwards, three to a column pair: StartText (index 0) lands at row 3, column
            // 0, AgeNumberText (index 3) at row 3, column 2, and StatesNumberText (index 4) at row
            // 4, column 2.
            const int r = 3 + index % 3, c = (index / 3) * 2;
            edit->setFixedWidth(70);
            boxGrid->addWidget(label, r, c);
            boxGrid->addWidget(edit, r, c + 1, Qt::AlignLeft);
        } else {
            edit->setMinimumWidth(430);
            boxGrid->addWidget(label, row, 0);
            boxGrid->addWidget(edit, row, 1, 1, 3);
        }
        // One line each; the headers are ";"-list items of the file too.
        edit->setValidator(new OneLineValidator(
            edit, design.Box == NewScenarioBox::Header1Text || design.Box == NewScenarioBox::Header2Text));
        // textEdited fires for the user's typing but not for setText, so ShowForm can rewrite a
        // box without calling BoxEdited again.
        connect(edit, &QLineEdit::textEdited, this,
                [this, box = design.Box](const QString& text) { BoxEdited(box, text); });
        ++row;
    }
    boxGrid->setColumnStretch(3, 1);
    top->addLayout(boxGrid);

    states_ = new StateColorGroup(this, form_.States(), QStringLiteral("ZZFrame"));
    states_->SetEditedHandler([this] { ShowForm(); });
    top->addWidget(states_);

    // Copying: periods added beyond the current ending year start at zero,
    // or, when chosen, with the rates of the current last period.
    if (form_.CopyMode()) {
        continueRates_ =
            new QCheckBox(QStringLiteral("Continue the last period's rates into added periods"), this);
        continueRates_->setObjectName(QStringLiteral("ContinueRates"));
        continueRates_->setChecked(form_.ContinueLastPeriod());
        connect(continueRates_, &QCheckBox::toggled, this,
                [this](bool on) { form_.SetContinueLastPeriod(on); });
        top->addWidget(continueRates_);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    newOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    newOk_->setObjectName(QStringLiteral("NewOk"));
    newOk_->setDefault(true);
    newCl_ = new QPushButton(QStringLiteral("&Cancel"), this);
    newCl_->setObjectName(QStringLiteral("NewCl"));
    buttons->addWidget(newOk_);
    buttons->addWidget(newCl_);
    top->addLayout(buttons);

    connect(newOk_, &QPushButton::clicked, this, [this] { OkPressed(); });
    connect(newCl_, &QPushButton::clicked, this, [this] { reject(); });

    // The first fill bypasses the form's SetText, which for AxisText would count as typing and
    // stop the labels from following the age group boxes.
    for (const BoxDesign& design : kBoxes) {
        boxes_[int(design.Box)]->setText(Q(form_.Text(design.Box)));
        boxes_[int(design.Box)]->setCursorPosition(0);  // long texts show their beginning
    }
    ShowForm();
    MakeFixedDialog(this);
    setFixedSize(sizeHint());
}

void NewScenarioDialog::ShowForm() {
    for (const BoxDesign& design : kBoxes) {
        QLineEdit* edit = boxes_[int(design.Box)];
        const QString text = Q(form_.Text(design.Box));
        // Unchanged boxes are left alone because setText moves the cursor to the end, which would
        // disturb typing in the middle of a text.
        if (edit->text() != text)
            edit->setText(text);
    }
    newOk_->setEnabled(form_.OkEnabled());

    states_->ShowStates();
}

// The whole form is shown again because one edit can change other controls: a new age group size
// may rewrite the axis text, and a new number of states refills the list.
void NewScenarioDialog::BoxEdited(NewScenarioBox box, const QString& text) {
    form_.SetText(box, text.toStdString());
    ShowForm();
}

void NewScenarioDialog::OkPressed() {
    Scenario scratch;
    // Without a target the new scenario is built in scratch and dropped on return, though the
    // dialog still closes as accepted.
    Scenario& scenario = target_ ? *target_ : scratch;
    const NewScenarioOutcome outcome = form_.PressOk(scenario);
    Prompts& prompts = CurrentPrompts();
    // With 0 states and 0 age groups but valid years and size, two checks fail: two beeps, then
    // one message naming the number of age groups, whose box gets the focus.
    for (int i = 0; i < outcome.Beeps; ++i)
        prompts.Beep();
    if (outcome.HasFocusBox) {
        QLineEdit* box = boxes_[int(outcome.FocusBox)];
        box->setFocus(Qt::OtherFocusReason);
        if (outcome.SelectFocusBox)
            box->selectAll();
    }
    if (!outcome.Message.empty())
        prompts.Message(this, QString::fromLatin1(kNewScenarioTitle), Q(outcome.Message),
                        PromptIcon::Exclamation, PromptButtons::Ok);
    // After a refusal the dialog stays open with the entries kept, so the user can correct them.
    if (outcome.Accepted)
        accept();
}

bool RunNewScenarioDialog(QWidget* parent, const Scenario* current, bool copyCurrent, Scenario& result) {
    // Declared before the dialog because the form keeps a reference to it when there is no current
    // scenario.
    const Scenario none;
    // The dialog reads the current scenario until it closes; the new one is
    // built in a copy so that result may be the current scenario itself.
    Scenario working = current ? *current : none;
    // Both branches are const Scenario lvalues, so the form refers to the object itself and not to
    // a temporary. Copy mode is dropped when there is nothing to copy from.
    NewScenarioDialog dialog(parent, current ? *current : none, copyCurrent && current);
    // Must precede exec, or the confirmed scenario would not reach working.
    dialog.SetTarget(&working);
    CentreWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    result = std::move(working);
    return true;
}

}  // namespace roz
