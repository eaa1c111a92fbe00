/*
 * Lets the user edit a scenario's headers, axis text, legend columns, extent and states in a modal
 * dialog. The widgets hold no state of their own that counts: each keystroke goes to the form,
 * which may clean the text, and ShowForm writes the form's version back. "&Ok" asks the form to
 * check everything and closes the dialog only when it accepts. The caller then gets an edit built
 * from the form, while the scenario itself is only read.
 */
#include "graph_settings_dialog.h"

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
#include "state_color_group.h"

namespace roz {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

struct BoxDesign {
    GraphSettingsBox Box;
    const char* ObjectName;
    const char* Label;
};

// The two tables together must name every GraphSettingsBox value once. The constructor fills
// boxes_ from them, and ShowForm uses all five pointers without a null test.
const BoxDesign kTextBoxes[] = {
    {GraphSettingsBox::Header1Text, "Header1Text", "Large Header:"},
    {GraphSettingsBox::Header2Text, "Header2Text", "Small Header:"},
    {GraphSettingsBox::AxisText, "AxisText", "Axis Text:"},
};
const BoxDesign kNumberBoxes[] = {
    {GraphSettingsBox::ExtentText, "ExtentText", "Extent:"},
    {GraphSettingsBox::ColumnsText, "ColumnsText", "Number of Columns in Legend:"},
};

// A box whose selection stays visible while the focus is elsewhere, so that
// the text selected by a refused "&Ok" shows.
void KeepSelectionVisible(QLineEdit* edit) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    edit->setPalette(palette);
}

}  // namespace

// The form is filled from the scenario in the initialiser list, before any widget exists, so the
// state group and the boxes below can read from it. The first ShowForm has to wait until boxes_
// and states_ are both set.
GraphSettingsDialog::GraphSettingsDialog(QWidget* parent, const Scenario& scenario, double automaticExtent,
                                         std::function<void()> markEdited)
    : QDialog(parent), form_(scenario, automaticExtent, std::move(markEdited)) {
    setObjectName(QStringLiteral("EditInfoForm"));
    setWindowTitle(QStringLiteral("Edit Graph"));
    setFont(SansSerifFont(8));

    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    int row = 0;
    // Adds one label and box and counts row up before returning, so callers find their own row at
    // row - 1. The counter runs on through both tables: the extent box leaves it at 4, and 4 - 1 -
    // 3 text boxes gives row 0 of the second grid.
    auto makeBox = [&](const BoxDesign& design) {
        auto* label = new QLabel(QString::fromLatin1(design.Label), this);
        label->setObjectName(QStringLiteral("ZZLabel%1").arg(row + 1));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(design.ObjectName));
        label->setBuddy(edit);
        boxes_[int(design.Box)] = edit;
        // One line each; the headers are ";"-list items of the file too.
        edit->setValidator(new OneLineValidator(edit, design.Box == GraphSettingsBox::Header1Text ||
                                                          design.Box == GraphSettingsBox::Header2Text));
        // textEdited reports only what the user types, not setText. ShowForm can therefore rewrite
        // a box without calling BoxEdited again and marking the scenario as edited.
        connect(edit, &QLineEdit::textEdited, this,
                [this, box = design.Box](const QString& text) { BoxEdited(box, text); });
        ++row;
        return std::pair{label, edit};
    };
    for (const BoxDesign& design : kTextBoxes) {
        auto [label, edit] = makeBox(design);
        edit->setMinimumWidth(430);
        grid->addWidget(label, row - 1, 0);
        grid->addWidget(edit, row - 1, 1, 1, 3);
    }
    grid->setColumnStretch(3, 1);
    top->addLayout(grid);

    states_ = new StateColorGroup(this, form_.States(), QStringLiteral("ZZFrame1"));
    // The group edits the form's state list directly, so its changes do not pass through
    // BoxEdited; this handler brings the display up to date after them.
    states_->SetEditedHandler([this] { ShowForm(); });
    top->addWidget(states_);

    auto* numbers = new QGridLayout;
    numbers->setHorizontalSpacing(8);
    for (const BoxDesign& design : kNumberBoxes) {
        auto [label, edit] = makeBox(design);
        KeepSelectionVisible(edit);
        const int r = row - 1 - int(std::size(kTextBoxes));
        edit->setFixedWidth(design.Box == GraphSettingsBox::ExtentText ? 110 : 40);
        numbers->addWidget(label, r, 0);
        numbers->addWidget(edit, r, 1, Qt::AlignLeft);
    }
    // The same limit that the form applies in SetText, so the box does not accept a third
    // character that the form would then take away.
    boxes_[int(GraphSettingsBox::ColumnsText)]->setMaxLength(kColumnsTextMaxLength);
    numbers->setColumnStretch(2, 1);
    top->addLayout(numbers);

    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    infoOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    infoOk_->setObjectName(QStringLiteral("InfoOk"));
    infoOk_->setDefault(true);
    infoCl_ = new QPushButton(QStringLiteral("&Cancel"), this);
    infoCl_->setObjectName(QStringLiteral("InfoCl"));
    buttons->addWidget(infoOk_);
    buttons->addWidget(infoCl_);
    top->addLayout(buttons);
    connect(infoOk_, &QPushButton::clicked, this, [this] { OkPressed(); });
    connect(infoCl_, &QPushButton::clicked, this, [this] { reject(); });

    for (int i = 0; i < 5; ++i) {
        boxes_[i]->setText(Q(form_.Text(GraphSettingsBox(i))));
        boxes_[i]->setCursorPosition(0);  // long texts show their beginning
    }
    ShowForm();
    // A larger window widens the text boxes; the rest keeps its size.
    MakeResizableDialog(this);
    setMinimumSize(sizeHint());
}

// Brings every widget into line with the form. A box is written only when its text differs,
// because setText moves the cursor to the end: typing in the middle of a header would otherwise
// throw the cursor there after each key.
void GraphSettingsDialog::ShowForm() {
    for (int i = 0; i < 5; ++i) {
        const QString text = Q(form_.Text(GraphSettingsBox(i)));
        if (boxes_[i]->text() != text)
            boxes_[i]->setText(text);
    }
    states_->ShowStates();
}

void GraphSettingsDialog::BoxEdited(GraphSettingsBox box, const QString& text) {
    form_.SetText(box, text.toStdString());
    ShowForm();
}

// A refusal leaves the dialog open with all entries kept. The form reports either a beep with the
// box to correct or a message, and stops at the first problem: with bad columns and a bad extent,
// the columns box is selected first.
void GraphSettingsDialog::OkPressed() {
    const GraphSettingsOutcome outcome = form_.PressOk();
    if (outcome.Beep) {
        CurrentPrompts().Beep();
        QLineEdit* box = boxes_[int(outcome.SelectBox)];
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }
    if (!outcome.Message.empty()) {
        CurrentPrompts().Message(this, windowTitle(), QString::fromStdString(outcome.Message),
                                 PromptIcon::Exclamation, PromptButtons::Ok);
        return;
    }
    // PressOk may just have committed the swatch's colour to a state, so the widgets are refreshed
    // once more before closing.
    ShowForm();
    accept();
}

std::unique_ptr<PresentationEdit> RunGraphSettingsDialog(QWidget* parent, const Scenario& scenario,
                                                         double automaticExtent,
                                                         const std::function<void()>& markEdited) {
    GraphSettingsDialog dialog(parent, scenario, automaticExtent, markEdited);
    CentreWindow(&dialog);
    // Tag 1 is set only by a successful PressOk. After any other way out there is no edit, though
    // markEdited has already been called for whatever was typed.
    if (dialog.exec() != QDialog::Accepted || dialog.Form().Tag() != 1)
        return nullptr;
    // Apply starts from the scenario's present presentation and overwrites what the dialog covers,
    // so the other fields keep their values.
    std::optional<ScenarioPresentation> entered = dialog.Form().Apply(PresentationOf(scenario));
    return entered ? MakePresentationEdit(std::move(*entered)) : nullptr;
}

}  // namespace roz
