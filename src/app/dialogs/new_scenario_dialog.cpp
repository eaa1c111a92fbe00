#include "new_scenario_dialog.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialog_style.h"
#include "dialogs.h"
#include "palette.h"
#include "prompts.h"

namespace roz {

namespace {

QColor ToQColor(int32_t color) {
    return QColor(Red(color), Green(color), Blue(color));
}

QIcon Swatch(int32_t color) {
    QPixmap pixmap(28, 12);
    pixmap.fill(ToQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(0, 0, 27, 11);
    return QIcon(pixmap);
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

struct BoxDesign {
    NewScenarioBox box;
    const char* objectName;
    const char* label;
};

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

// EditNumber passes the focus on to the scroll bar it reports.
class FocusForwarder : public QObject {
  public:
    FocusForwarder(QObject* parent, QWidget* target) : QObject(parent), target_(target) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && target_->isEnabled())
            target_->setFocus(Qt::OtherFocusReason);
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* target_;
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
        auto* label = new QLabel(QString::fromLatin1(design.label), this);
        label->setObjectName(QStringLiteral("ZZLabel%1").arg(row + 1));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(design.objectName));
        boxes_[int(design.box)] = edit;
        label->setBuddy(edit);
        const bool number = design.box >= NewScenarioBox::StartText;
        if (number) {
            // The number boxes sit in two columns below the three texts.
            const int index = int(design.box) - int(NewScenarioBox::StartText);
            const int r = 3 + index % 3, c = (index / 3) * 2;
            edit->setFixedWidth(70);
            boxGrid->addWidget(label, r, c);
            boxGrid->addWidget(edit, r, c + 1, Qt::AlignLeft);
        } else {
            edit->setMinimumWidth(430);
            boxGrid->addWidget(label, row, 0);
            boxGrid->addWidget(edit, row, 1, 1, 3);
        }
        connect(edit, &QLineEdit::textEdited, this,
                [this, box = design.box](const QString& text) { BoxEdited(box, text); });
        ++row;
    }
    boxGrid->setColumnStretch(3, 1);
    top->addLayout(boxGrid);

    frame_ = new QGroupBox(QStringLiteral("Colors and Contents of Multiple States:"), this);
    frame_->setObjectName(QStringLiteral("ZZFrame"));
    auto* frameLayout = new QHBoxLayout(frame_);
    statesList_ = new QListWidget(frame_);
    statesList_->setObjectName(QStringLiteral("StatesList"));
    statesList_->setSelectionMode(QAbstractItemView::SingleSelection);
    statesList_->setIconSize(QSize(28, 12));
    statesList_->setFixedSize(190, 120);
    frameLayout->addWidget(statesList_);
    auto* editor = new QGridLayout;
    statesText_ = new QLineEdit(frame_);
    statesText_->setObjectName(QStringLiteral("StatesText"));
    statesText_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;]*")), statesText_));
    colorScroller_ = new QScrollBar(Qt::Horizontal, frame_);
    colorScroller_->setObjectName(QStringLiteral("ColorScroller"));
    colorScroller_->setMinimum(1);
    colorScroller_->setMaximum(kPaletteSize);
    colorScroller_->setPageStep(8);
    colorScroller_->setMinimumWidth(200);
    editColor_ = new QFrame(frame_);
    editColor_->setObjectName(QStringLiteral("EditColor"));
    editColor_->setFrameStyle(QFrame::Box | QFrame::Plain);
    editColor_->setAutoFillBackground(true);
    editColor_->setFixedSize(48, 24);
    editColor_->setEnabled(false);
    editNumber_ = new QLineEdit(frame_);
    editNumber_->setObjectName(QStringLiteral("EditNumber"));
    editNumber_->setReadOnly(true);
    editNumber_->setAlignment(Qt::AlignRight);
    editNumber_->setFixedWidth(48);
    editNumber_->installEventFilter(new FocusForwarder(editNumber_, colorScroller_));
    editor->addWidget(statesText_, 0, 0, 1, 3);
    editor->addWidget(colorScroller_, 1, 0, 1, 3);
    editor->addWidget(editColor_, 2, 0);
    editor->addWidget(editNumber_, 2, 1);
    editor->setColumnStretch(2, 1);
    editor->setRowStretch(3, 1);
    frameLayout->addLayout(editor);
    top->addWidget(frame_);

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

    connect(statesList_, &QListWidget::itemSelectionChanged, this, [this] { StateSelected(); });
    connect(statesText_, &QLineEdit::textChanged, this, [this](const QString& t) { StatesTextChanged(t); });
    connect(colorScroller_, &QScrollBar::valueChanged, this, [this](int v) { ColorScrolled(v); });
    connect(newOk_, &QPushButton::clicked, this, [this] { OkPressed(); });
    connect(newCl_, &QPushButton::clicked, this, [this] { reject(); });

    for (const BoxDesign& design : kBoxes) {
        boxes_[int(design.box)]->setText(Q(form_.Text(design.box)));
        boxes_[int(design.box)]->setCursorPosition(0);  // long texts show their beginning
    }
    ShowForm();
    MakeFixedDialog(this);
    setFixedSize(sizeHint());
}

void NewScenarioDialog::ShowForm() {
    for (const BoxDesign& design : kBoxes) {
        QLineEdit* edit = boxes_[int(design.box)];
        const QString text = Q(form_.Text(design.box));
        if (edit->text() != text)
            edit->setText(text);
    }
    newOk_->setEnabled(form_.OkEnabled());

    // The list: rebuilt when the states changed, otherwise updated in place.
    // The program's own changes of the list, the name box and the scroll bar
    // are not the user's: their handlers must not see them.
    {
        const QSignalBlocker blockList(statesList_);
        const auto& items = form_.Items();
        if (statesList_->count() != int(items.size())) {
            statesList_->clear();
            for (std::size_t i = 0; i < items.size(); ++i)
                statesList_->addItem(new QListWidgetItem(statesList_));
        }
        for (int i = 0; i < int(items.size()); ++i) {
            QListWidgetItem* item = statesList_->item(i);
            if (item->text() != Q(items[i].Name))
                item->setText(Q(items[i].Name));
            if (item->data(Qt::UserRole).toInt() != items[i].Color || item->icon().isNull()) {
                item->setData(Qt::UserRole, items[i].Color);
                item->setIcon(Swatch(items[i].Color));
            }
        }
        const int selected = form_.SelectedIndex();
        if (selected < 0)
            statesList_->clearSelection();
        else if (statesList_->currentRow() != selected || !statesList_->item(selected)->isSelected())
            statesList_->setCurrentRow(selected);
    }

    if (statesText_->text() != Q(form_.StatesText())) {
        const QSignalBlocker block(statesText_);
        statesText_->setText(Q(form_.StatesText()));
    }
    statesText_->setEnabled(form_.StatesTextEnabled());
    if (colorScroller_->value() != form_.ColorPosition()) {
        const QSignalBlocker block(colorScroller_);
        colorScroller_->setValue(form_.ColorPosition());
    }
    colorScroller_->setEnabled(form_.ColorScrollerEnabled());
    editNumber_->setText(QString::number(form_.EditNumber()));
    QPalette palette = editColor_->palette();
    palette.setColor(QPalette::Disabled, QPalette::Window, ToQColor(form_.EditColor()));
    palette.setColor(QPalette::Active, QPalette::Window, ToQColor(form_.EditColor()));
    palette.setColor(QPalette::Inactive, QPalette::Window, ToQColor(form_.EditColor()));
    editColor_->setPalette(palette);
}

void NewScenarioDialog::BoxEdited(NewScenarioBox box, const QString& text) {
    form_.SetText(box, text.toStdString());
    ShowForm();
}

void NewScenarioDialog::StateSelected() {
    const auto selected = statesList_->selectedItems();
    form_.SelectState(selected.isEmpty() ? -1 : statesList_->row(selected.first()));
    ShowForm();
}

void NewScenarioDialog::StatesTextChanged(const QString& text) {
    form_.TypeStateName(text.toStdString());
    ShowForm();
}

void NewScenarioDialog::ColorScrolled(int position) {
    editNumber_->setText(QString::number(position));
    form_.ScrollColor(position);
    ShowForm();
}

void NewScenarioDialog::OkPressed() {
    Scenario scratch;
    Scenario& scenario = target_ ? *target_ : scratch;
    const NewScenarioOutcome outcome = form_.PressOk(scenario);
    Prompts& prompts = CurrentPrompts();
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
    if (outcome.Accepted)
        accept();
}

bool RunNewScenarioDialog(QWidget* parent, const Scenario* current, bool copyCurrent, Scenario& result) {
    const Scenario none;
    // The dialog reads the current scenario until it closes; the new one is
    // built in a copy so that result may be the current scenario itself.
    Scenario working = current ? *current : none;
    NewScenarioDialog dialog(parent, current ? *current : none, copyCurrent && current);
    dialog.SetTarget(&working);
    CentreWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    result = std::move(working);
    return true;
}

}  // namespace roz
