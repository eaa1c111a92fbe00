/*
 * Runs the parameter editor's window. Control events become calls on edits_ or view_; their
 * notices come back through ShowIndicators() and ShowCurves(), which refill the labels and repaint
 * the curve image. The constructor only builds and connects controls, while Activate() makes the
 * data at the first show, so many handlers test edits_ or ready_ before acting. The scenario is
 * compared with but not written: the result is the working values, which RunParameterEditor()
 * wraps in one edit after "&Ok".
 */
#include "parameter_editor_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "anchored_layout.h"
#include "curve_drawing.h"
#include "curve_picture.h"
#include "dialog_style.h"
#include "painter_surface.h"
#include "parameter_editor_design.h"
#include "prompts.h"
#include "twips.h"
#include "wait_cursor.h"

namespace roz {

namespace {

using namespace editor_design;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The alpha channel is dropped.
RgbColor ToRgb(const QColor& c) {
    return MakeRgb(c.red(), c.green(), c.blue());
}

// The first item added to an empty combo box becomes current by itself, so without the blocker a
// refill would fire currentIndexChanged. Callers therefore choose the row, and run what depends on
// it, themselves. Each item's Number travels as user data and is read back with
// currentData().toInt().
void FillList(QComboBox* list, const std::vector<EditorItem>& items) {
    const QSignalBlocker block(list);
    list->clear();
    for (const EditorItem& item : items)
        list->addItem(Q(item.Text), item.Number);
}

}  // namespace

// The order matters: connecting comes after building, so the setChecked() calls that set the
// initial options run no handler.
ParameterEditorDialog::ParameterEditorDialog(QWidget* parent, const Scenario& scenario, ParameterKind kind,
                                             ValueGridRunner runValueGrid)
    : QDialog(parent), scenario_(scenario), kind_(kind), runValueGrid_(std::move(runValueGrid)) {
    setObjectName(QStringLiteral("EditValues"));
    // With no screen at all dpi_ keeps its default of 96.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        dpi_ = s->logicalDotsPerInch();
    setFont(SansSerifFont(kFontPoints, true));  // the window's own font: the years label's
    BuildControls();
    AnchorControls();
    ConnectControls();
    // The designed size at least; what the window gains goes to the curve
    // area (maximised, the curves fill the screen).
    MakeResizableDialog(this);
    // layout_ has to exist by now, so the sizes can be set only after AnchorControls().
    setMinimumSize(layout_->DesignedSize());
    resize(layout_->DesignedSize());
}

// Unloading: the age labels made at activation go with the editor's arrays.
ParameterEditorDialog::~ParameterEditorDialog() {
    // The labels are also children of the window. Deleting them here takes them off its child
    // list, so QWidget's destructor does not delete them again.
    qDeleteAll(yearLabels_);
    yearLabels_.clear();
}

// Handlers that select what is shown or drive the view wait for ready_, so filling the controls in
// Activate() does not come back as user input. The copy target's handlers need only edits_.
void ParameterEditorDialog::ConnectControls() {
    connect(statesList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!ready_)
            return;
        edits_->SelectItem(index);
    });
    // Switching between the two buttons toggles both, one off and one on; the checked test lets
    // just one SelectSex() through, with 0 for male and 1 for female. The target options are
    // refreshed afterwards because the target sex can follow the shown one.
    auto sexChosen = [this](int sex, bool checked) {
        if (!ready_ || !checked)
            return;
        edits_->SelectSex(sex);
        ShowTargetSex();
    };
    connect(males_, &QRadioButton::toggled, this, [sexChosen](bool on) { sexChosen(0, on); });
    connect(females_, &QRadioButton::toggled, this, [sexChosen](bool on) { sexChosen(1, on); });
    connect(periodsScroller_, &QScrollBar::valueChanged, this, [this](int v) { PeriodScrolled(v); });
    // The list only moves the scroll bar; PeriodScrolled() then does the work. Its items must
    // therefore carry scroll bar values as their numbers.
    connect(periodsList_, &QComboBox::currentIndexChanged, this, [this] {
        if (ready_ && periodsList_->currentIndex() >= 0)
            periodsScroller_->setValue(periodsList_->currentData().toInt());
    });
    connect(logScale_, &QCheckBox::toggled, this, [this](bool on) {
        if (!ready_)
            return;
        view_->SetLogScale(on);
    });
    connect(valuesScroller_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!ready_)
            return;
        view_->ScrollAges(v);
    });

    // One connection is enough: the two copy options exclude each other, so choosing either one
    // toggles this button.
    connect(copyCurrent_, &QRadioButton::toggled, this, [this] { ApplyCopyOptions(); });
    for (QRadioButton* target : {intoState_, intoAll_, intoSelected_})
        connect(target, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                FillTargetList();
        });
    connect(selectedStates_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (edits_)
            edits_->SelectTargetItem(index);
    });
    connect(targetMale_, &QRadioButton::toggled, this, [this](bool on) {
        if (edits_ && on)
            edits_->SelectTargetSex(0);
    });
    connect(targetFemale_, &QRadioButton::toggled, this, [this](bool on) {
        if (edits_ && on)
            edits_->SelectTargetSex(1);
    });
    connect(targetBoth_, &QRadioButton::toggled, this, [this](bool on) {
        if (edits_ && on)
            edits_->SelectTargetSex(ParameterEdits::kBothSexes);
    });
    connect(changeAllYears_, &QPushButton::clicked, this,
            [this] { ApplyCommand(CopyCommand::ChangeAllYears, changesText_); });
    connect(copyCurrentShape_, &QPushButton::clicked, this,
            [this] { ApplyCommand(CopyCommand::CopyCurrentShape, increasesText_); });

    connect(interFrom_, &QComboBox::currentIndexChanged, this, [this] { FillInterpolationTo(); });
    // Both lists are empty until Activate() fills them, so the index test also keeps edits_ from
    // being used too early.
    connect(interpolate_, &QPushButton::clicked, this, [this] {
        if (interFrom_->currentIndex() < 0 || interTo_->currentIndex() < 0)
            return;
        edits_->Interpolate(interFrom_->currentData().toInt(), interTo_->currentData().toInt());
        editValues_->setFocus(Qt::OtherFocusReason);
    });

    connect(picture_, &CurvePicture::pressed, this, [this](int x, int y) {
        if (ready_)
            view_->Press(x, y);
    });
    connect(picture_, &CurvePicture::moved, this, [this](int y) {
        if (ready_)
            view_->Move(y);
    });
    connect(picture_, &CurvePicture::released, this, [this] {
        if (ready_)
            view_->Release();
    });
    connect(picture_, &CurvePicture::doubleClicked, this, [this] { OpenValueGrid(); });

    connect(editValues_, &QPushButton::clicked, this, [this] { OpenValueGrid(); });
    // No null test is needed: the button starts disabled, and only ShowIndicators(), which needs
    // edits_, enables it.
    connect(undo_, &QPushButton::clicked, this, [this] { edits_->RestoreUndoSnapshot(); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        accepted_ = true;
        accept();
    });
    // Calls the base class directly, so "&Cancel" drops the changes without the question that the
    // override asks.
    connect(cancel_, &QPushButton::clicked, this, [this] { QDialog::reject(); });
}

void ParameterEditorDialog::showEvent(QShowEvent* event) {
    Activate();
    QDialog::showEvent(event);
}

void ParameterEditorDialog::Activate() {
    // edits_ doubles as the mark that activation has run, so hiding and showing the window again
    // keeps the working values.
    if (edits_)
        return;
    edits_ = std::make_unique<ParameterEdits>(scenario_, kind_);
    // The view holds on to the commands object, so it is made second.
    view_ = std::make_unique<CurveView>(*edits_);
    const ParameterEdits& e = *edits_;
    CurveView& v = *view_;
    v.SetAreaSize(picture_->width(), picture_->height());
    edits_->Subscribe([this](EditorChanges) { ShowIndicators(); });
    view_->Subscribe([this](const CurveViewChange& change) { ShowCurves(change); });
    const QFont font = SansSerifFont(kFontPoints);

    FillList(statesList_, e.StateItems());
    setWindowTitle(QLatin1String(e.Caption()));
    totalName_->setText(QLatin1String(e.TotalIndicatorName()));
    stateName_->setText(QLatin1String(e.StateIndicatorName()));

    // The scroll bars.
    {
        const QSignalBlocker blockAges(valuesScroller_);
        // A negative maximum becomes 0, a bar without travel; the page step below is likewise kept
        // at 1 or more.
        valuesScroller_->setRange(0, std::max(0, v.AgeScrollMaximum()));
        valuesScroller_->setSingleStep(1);
        valuesScroller_->setPageStep(std::max(1, v.VisiblePoints()));
        valuesScroller_->setValue(v.FirstVisibleAge());
        valuesScroller_->setVisible(v.AgeScrollShown());
        const QSignalBlocker blockPeriods(periodsScroller_);
        periodsScroller_->setRange(e.PeriodMinimum(), e.PeriodMaximum());
        periodsScroller_->setSingleStep(e.PeriodStep());
        // Arrow and page clicks both move by one period step.
        periodsScroller_->setPageStep(e.PeriodStep());
        periodsScroller_->setValue(e.PeriodMinimum());
        FillList(periodsList_, e.PeriodItems());
        periodsList_->setCurrentIndex(0);
    }
    logScale_->setVisible(v.LogScaleOffered());

    // One age label per visible point, side by side under the curve area;
    // on a narrow screen in a smaller face.
    QFont ageFont = font;
    // The width is compared in physical pixels: 800 at a ratio of 1 gets the small face, while 800
    // at 1.25 makes 1000 and keeps the normal one.
    if (const QScreen* s = screen(); s && s->geometry().width() * s->devicePixelRatio() < 1000) {
        ageFont = QFont(QStringLiteral("Small Fonts"));
        ageFont.setStyleHint(QFont::SansSerif);
        ageFont.setPointSizeF(7);
        ageFont.setBold(false);  // not the window's bold
    }
    for (int i = 0; i < v.VisiblePoints(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("YearLabel"));
        label->setProperty("index", i);
        label->setFont(ageFont);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Qt does not show a child by itself when it is created after its parent's children have
        // been shown, as happens during the show event.
        label->show();
        yearLabels_.push_back(label);
    }
    PlaceAreaLabels();
    ShowAgeLabels();

    const bool sexShown = e.HasSex();
    sexFrame_->setVisible(sexShown);
    targetMale_->setVisible(sexShown);
    targetFemale_->setVisible(sexShown);
    targetBoth_->setVisible(sexShown);
    intoAll_->setText(QLatin1String(e.AllStatesCaption()));

    ShowAxisLabels();
    ShowIndicators();
    RedrawCurves();
    years_->setText(Q(e.YearsText()));

    // From here on control events count. The state is selected after this, so a row other than the
    // one FillList() left current goes through SelectItem() like a user's choice.
    ready_ = true;
    ApplyCopyOptions();
    statesList_->setCurrentIndex(e.SelectedItem());

    interpolationFrame_->setVisible(e.InterpolationShown());
    if (e.InterpolationShown()) {
        FillList(interFrom_, e.InterpolationFromItems());
        interFrom_->setCurrentIndex(0);
        // Called by hand because row 0 is already current after FillList(), so the line above
        // emits no signal.
        FillInterpolationTo();
    }
}

// Rereads everything shown here whatever changed, so the notice's details are not needed.
void ParameterEditorDialog::ShowIndicators() {
    const ParameterEdits& e = *edits_;
    totalValue_->setText(Q(e.TotalIndicator().Shown));
    stateValue_->setText(Q(e.StateIndicator().Shown));
    undo_->setEnabled(e.UndoEnabled());
}

// The curves are redrawn on every notice, the labels only when their flag is set.
void ParameterEditorDialog::ShowCurves(const CurveViewChange& change) {
    if (change.Axis)
        ShowAxisLabels();
    if (change.Ages)
        ShowAgeLabels();
    RedrawCurves();
}

// Does nothing before Activate(), when there is no view to draw.
void ParameterEditorDialog::RedrawCurves() {
    if (!view_)
        return;
    QImage& image = picture_->Image();
    {
        // The inner block ends the painter before Shown() is called, so the image is no longer
        // being painted on when the widget takes it up.
        QPainter painter(&image);
        PainterSurface surface(painter, picture_->width(), picture_->height(), true, false);
        DrawEditorCurves(*view_, surface, ToRgb(palette().color(QPalette::Base)));
    }
    picture_->Shown();
}

// AxisLabels() must give at least six texts, one for each label.
void ParameterEditorDialog::ShowAxisLabels() {
    for (std::size_t i = 0; i < yLabels_.size(); ++i)
        yLabels_[i]->setText(Q(view_->AxisLabels()[i]));
}

// Stops at the shorter of the two lists, so neither is read past its end.
void ParameterEditorDialog::ShowAgeLabels() {
    const std::vector<std::string> labels = view_->VisibleAgeLabels();
    for (std::size_t i = 0; i < yearLabels_.size() && i < labels.size(); ++i)
        yearLabels_[i]->setText(Q(labels[i]));
}

// A value between period starts is handled in two passes. If 2003 snaps to 2005, setValue(2005)
// calls this method again at once; that inner call finds the value already snapped and shows the
// period, and the outer one returns. SnapPeriodValue() must leave a snapped value unchanged, or
// this would not end.
void ParameterEditorDialog::PeriodScrolled(int value) {
    if (!ready_)
        return;
    const int snapped = edits_->SnapPeriodValue(value);
    if (snapped != value) {
        periodsScroller_->setValue(snapped);  // shows that period
        return;
    }
    edits_->ScrollPeriod(value);
    years_->setText(Q(edits_->YearsText()));
    // Here the list follows the scroll bar; the blocker keeps it from driving the bar in return.
    const QSignalBlocker block(periodsList_);
    periodsList_->setCurrentIndex(edits_->CurrentPeriod());
}

// "current shape" offers "b", "shapes of all years" offers "a"; the label of
// the command not offered is grey.
void ParameterEditorDialog::ApplyCopyOptions() {
    const bool all = copyAll_->isChecked();
    // A call before activation changes only the controls; Activate() calls again once edits_
    // exists, which passes the choice on.
    if (edits_)
        edits_->SelectCopyAll(all);
    changeAllYears_->setEnabled(all);
    changesText_->setEnabled(all);
    changesLabel_->setEnabled(all);
    // SetLabelColor() sets the colour for enabled and disabled state alike, so disabling the label
    // would not grey it; the grey has to be chosen here.
    SetLabelColor(changesLabel_, all ? Qt::black : QColor(128, 128, 128));
    copyCurrentShape_->setEnabled(!all);
    increasesText_->setEnabled(!all);
    increasesLabel_->setEnabled(!all);
    SetLabelColor(increasesLabel_, all ? QColor(128, 128, 128) : Qt::black);
}

// Passes the target choice on first, then rebuilds the list, which is empty and disabled unless
// "selected states:" is chosen.
void ParameterEditorDialog::FillTargetList() {
    if (!edits_)
        return;
    const bool selectedStates = intoSelected_->isChecked();
    edits_->SelectTargetStates(selectedStates          ? CopyTargetStates::Selected
                               : intoAll_->isChecked() ? CopyTargetStates::All
                                                       : CopyTargetStates::Current);
    const QSignalBlocker block(selectedStates_);
    selectedStates_->clear();
    selectedStates_->setEnabled(selectedStates);
    if (!selectedStates)
        return;
    FillList(selectedStates_, edits_->StateItems());
    selectedStates_->setCurrentIndex(edits_->SelectedItem());
    // The outer blocker is still in force after FillList() has released its own, so selecting the
    // row sent no signal and the target is passed on by hand. It starts as the state being shown.
    edits_->SelectTargetItem(selectedStates_->currentIndex());
}

// The target sex options show the editor's target sex, which follows the
// shown sex unless both sexes are the target.
void ParameterEditorDialog::ShowTargetSex() {
    const int sex = edits_->TargetSex();
    QRadioButton* target = sex == 1 ? targetFemale_ : targetMale_;
    if (sex == ParameterEdits::kBothSexes)
        target = targetBoth_;
    // If the button was off, its toggled handler calls SelectTargetSex() with the value the editor
    // already has.
    target->setChecked(true);
}

// The end periods on offer depend on the chosen start, so each new start rebuilds the list and
// puts the end back to its first item.
void ParameterEditorDialog::FillInterpolationTo() {
    if (!edits_ || interFrom_->currentIndex() < 0)
        return;
    FillList(interTo_, edits_->InterpolationToItems(interFrom_->currentData().toInt()));
    interTo_->setCurrentIndex(0);
}

// Two kinds of failure meet in applied: text that gives no number leaves r empty and nothing is
// tried, while a number can still be refused by ApplyCopyOrChange().
void ParameterEditorDialog::ApplyCommand(CopyCommand command, QLineEdit* box) {
    const std::optional<double> r = ParameterEdits::ReadPercentage(box->text().toStdString());
    bool applied = false;
    if (r) {
        // The wait cursor lasts only for this block, so it is gone before a message appears.
        WaitCursor wait;
        applied = edits_->ApplyCopyOrChange(command, *r);
    }
    if (!applied) {
        // Not a percentage: a beep; a percentage whose results cannot be
        // rates: the value grid's message naming the first offending value.
        // Either way the user is shown which box to mend.
        const std::optional<ScheduleMessage> message = r ? edits_->ChangeRefusalMessage() : std::nullopt;
        if (message)
            CurrentPrompts().Message(this, Q(message->Title), Q(message->Text), PromptIcon::Exclamation,
                                     PromptButtons::Ok);
        else
            CurrentPrompts().Beep();
        box->setFocus(Qt::OtherFocusReason);
        // With the whole text selected, typing replaces the refused entry.
        box->selectAll();
        return;
    }
    editValues_->setFocus(Qt::OtherFocusReason);
}

// The grid works on a curve handed to it and returns the new values, or nothing, in which case the
// working values stay as they were.
void ParameterEditorDialog::OpenValueGrid() {
    if (!runValueGrid_ || !edits_ || edits_->SelectedItem() < 0)
        return;
    const std::optional<std::vector<double>> values = runValueGrid_(this, edits_->CurveForValueGrid());
    if (!values)
        return;
    edits_->ApplyGridValues(*values);
}

bool ParameterEditorDialog::HoldsChanges() const {
    // Compares the values themselves, not whether commands were run, so changes undone back to the
    // scenario's values do not count. Before Activate() the answer is false.
    return edits_ && edits_->WorkingValues() != ParameterArrayOf(scenario_, kind_);
}

// Returning early leaves the window visible, and QDialog then ignores the close event that led
// here.
void ParameterEditorDialog::reject() {
    if (HoldsChanges() && !AskDiscardChanges(this))
        return;
    QDialog::reject();
}

// exec() shows the window and so runs Activate(), which makes Edits() valid below. The edit is
// built while the dialog still lives, since the working values belong to it. HoldsChanges() is not
// asked: "&Ok" with nothing changed takes the same path.
std::unique_ptr<ArraysEdit> RunParameterEditor(QWidget* parent, const Scenario& scenario, ParameterKind kind,
                                               const ValueGridRunner& runValueGrid) {
    ParameterEditorDialog dialog(parent, scenario, kind, runValueGrid);
    CentreWindow(&dialog);
    dialog.exec();
    if (!dialog.Accepted())
        return nullptr;
    return MakeParameterEdit(kind, dialog.Edits().WorkingValues());
}

}  // namespace roz
