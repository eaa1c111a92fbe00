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

#include "curve_drawing.h"
#include "curve_picture.h"
#include "dialog_style.h"
#include "painter_surface.h"
#include "prompts.h"
#include "twips.h"
#include "wait_cursor.h"

namespace roz {

namespace {

// Design of the window in twips: its inner size and the curve area, whose
// neighbours (axis labels, age labels, years) are placed from it.
constexpr int kWindow[2] = {9480, 6816};
constexpr int kCurveArea[4] = {960, 300, 7995, 3000};
constexpr int kLabelHeight = 252;
// The axis labels are wider than the design's 804 twips, up to the curve
// area, so that six-digit migration figures show whole.
constexpr int kAxisLabelWidth = 945;
constexpr double kFontPoints = 7.8;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

RgbColor ToRgb(const QColor& c) {
    return MakeRgb(c.red(), c.green(), c.blue());
}

void SetLabelColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

void FillList(QComboBox* list, const std::vector<EditorItem>& items) {
    const QSignalBlocker block(list);
    list->clear();
    for (const EditorItem& item : items)
        list->addItem(Q(item.Text), item.Number);
}

}  // namespace

ParameterEditorDialog::ParameterEditorDialog(QWidget* parent, const Scenario& scenario, ParameterKind kind,
                                             ValueGridRunner runValueGrid)
    : QDialog(parent), scenario_(scenario), kind_(kind), runValueGrid_(std::move(runValueGrid)) {
    setObjectName(QStringLiteral("EditValues"));
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        dpi_ = s->logicalDotsPerInch();
    setFont(SansSerifFont(kFontPoints, true));  // the window's own font: the years label's
    BuildControls();
    ConnectControls();
    MakeFixedDialog(this);
    setFixedSize(Px(kWindow[0]), Px(kWindow[1]));
}

// Unloading: the age labels made at activation go with the editor's arrays.
ParameterEditorDialog::~ParameterEditorDialog() {
    qDeleteAll(yearLabels_);
    yearLabels_.clear();
}

int ParameterEditorDialog::Px(int twips) const {
    return TwipsToPixels(twips, dpi_);
}

void ParameterEditorDialog::Place(QWidget* w, int l, int t, int width, int height) const {
    w->setGeometry(Px(l), Px(t), Px(width), Px(height));
}

QLabel* ParameterEditorDialog::MakeLabel(QWidget* parent, const char* name, const QString& text, int l, int t,
                                         int w, int h) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(SansSerifFont(kFontPoints));
    Place(label, l, t, w, h);
    return label;
}

void ParameterEditorDialog::BuildControls() {
    const QFont font = SansSerifFont(kFontPoints);
    auto button = [&](QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h) {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(QLatin1String(name));
        b->setFont(font);
        b->setAutoDefault(false);  // Enter in a percentage box must not close the window
        Place(b, l, t, w, h);
        return b;
    };
    auto option = [&](QWidget* parent, const char* name, const QString& text, int l, int t, int w) {
        auto* o = new QRadioButton(text, parent);
        o->setObjectName(QLatin1String(name));
        o->setFont(font);
        Place(o, l, t, w, kLabelHeight);
        return o;
    };
    auto frame = [&](const char* name, const QString& title, int l, int t, int w, int h) {
        auto* f = new QGroupBox(title, this);
        f->setObjectName(QLatin1String(name));
        f->setFont(font);
        Place(f, l, t, w, h);
        return f;
    };
    auto list = [&](QWidget* parent, const char* name, int l, int t, int w, int h) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setFont(font);
        Place(c, l, t, w, h);
        return c;
    };

    valuesScroller_ = new QScrollBar(Qt::Horizontal, this);
    valuesScroller_->setObjectName(QStringLiteral("ValuesScroller"));
    Place(valuesScroller_, 960, 48, 7995, 270);
    valuesScroller_->hide();
    picture_ = new CurvePicture(this);
    picture_->setObjectName(QStringLiteral("LinesPicture"));
    Place(picture_, kCurveArea[0], kCurveArea[1], kCurveArea[2], kCurveArea[3]);
    periodsScroller_ = new QScrollBar(Qt::Vertical, this);
    periodsScroller_->setObjectName(QStringLiteral("PeriodsScroller"));
    Place(periodsScroller_, 8940, 300, 255, 3000);
    // A dragged thumb reports its year when it is let go; the editor then
    // moves it to the nearest period start.
    periodsScroller_->setTracking(false);
    // The current period, on one line below the period scroll bar and the
    // age labels' row (below the scroll bar alone it would run into the last
    // age label), ending at the window's right edge.
    years_ = new QLabel(this);
    years_->setObjectName(QStringLiteral("Years"));
    years_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetLabelColor(years_, Qt::red);
    Place(years_, 7905, kCurveArea[1] + kCurveArea[3] + kLabelHeight, 1500, 300);
    // Any period in one step, beside the years it shows.
    periodsList_ = list(this, "PeriodsList", 6555, kCurveArea[1] + kCurveArea[3] + kLabelHeight, 1350, 300);
    logScale_ = new QCheckBox(QStringLiteral("&log scale"), this);
    logScale_->setObjectName(QStringLiteral("LogScale"));
    logScale_->setFont(font);
    Place(logScale_, 6420, 4400, 1668, kLabelHeight);
    for (int i = 0; i < 6; ++i) {
        yLabels_[std::size_t(i)] = MakeLabel(this, "YLabel", QString(), 0, 0, kAxisLabelWidth, kLabelHeight);
        yLabels_[std::size_t(i)]->setProperty("index", i);
        yLabels_[std::size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    MakeLabel(this, "ZZLabel1", QStringLiteral("States:"), 5055, 3675, 1500, kLabelHeight);
    statesList_ = list(this, "StatesList", 5070, 3915, 4155, 300);
    sexFrame_ = frame("SexFrame", QStringLiteral("Sex"), 5076, 4344, 1032, 852);
    males_ = option(sexFrame_, "Males", QStringLiteral("male"), 120, 240, 900);
    females_ = option(sexFrame_, "Females", QStringLiteral("female"), 120, 510, 900);
    males_->setChecked(true);
    // The indicators' values keep the design's right edge and reach further
    // left than it, so that a long number (a migration sum) is not cut off.
    totalName_ = MakeLabel(this, "ZZLabel4", QString(), 6420, 4692, 1668, kLabelHeight);
    totalValue_ = MakeLabel(this, "ParamLabel1", QString(), 8100, 4668, 1032, kLabelHeight);
    stateName_ = MakeLabel(this, "ZZLabel5", QString(), 6420, 4932, 1668, kLabelHeight);
    stateValue_ = MakeLabel(this, "ParamLabel2", QString(), 8100, 4932, 1032, kLabelHeight);
    totalValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stateValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The interpolation frame reaches further left than the design's so that
    // both period lists and the button show their whole texts.
    interpolationFrame_ = frame("ZZInterpol", QStringLiteral("Interpolation"), 4860, 5304, 4368, 792);
    MakeLabel(interpolationFrame_, "ZZLabel6", QStringLiteral("from"), 90, 360, 380, kLabelHeight);
    interFrom_ = list(interpolationFrame_, "Interfrom", 470, 330, 1290, 300);
    MakeLabel(interpolationFrame_, "ZZLabel7", QStringLiteral("to"), 1800, 360, 200, kLabelHeight);
    interTo_ = list(interpolationFrame_, "Interto", 2010, 330, 1290, 300);
    interpolate_ =
        button(interpolationFrame_, "Interpolate", QStringLiteral("Interpolate"), 3345, 310, 960, 345);

    QGroupBox* copyFrame = frame("ZZFrame3D1", QStringLiteral("Copy"), 240, 3660, 4212, 648);
    copyCurrent_ = option(copyFrame, "CopyCurrent", QStringLiteral("current shape"), 120, 300, 1800);
    copyAll_ = option(copyFrame, "CopyAll", QStringLiteral("shapes of all years"), 2040, 300, 2100);
    copyCurrent_->setChecked(true);

    QGroupBox* intoFrame =
        frame("ZZFrame3D2", QStringLiteral("into subsequent time periods of the"), 240, 4356, 4212, 1404);
    intoState_ = option(intoFrame, "IntoState", QStringLiteral("current state"), 120, 320, 2400);
    intoSelected_ = option(intoFrame, "IntoSelected", QStringLiteral("selected states:"), 120, 640, 2400);
    selectedStates_ = list(intoFrame, "SelectedStates", 150, 1008, 3876, 288);
    selectedStates_->setEnabled(false);
    // The target sex is a group of its own inside the frame.
    targetMale_ = option(intoFrame, "CMale", QStringLiteral("male"), 3435 - 240, 4680 - 4356, 900);
    targetFemale_ = option(intoFrame, "CFemale", QStringLiteral("female"), 3435 - 240, 4980 - 4356, 900);
    auto* into = new QButtonGroup(this);
    into->addButton(intoState_);
    into->addButton(intoSelected_);
    auto* targetSex = new QButtonGroup(this);
    targetSex->addButton(targetMale_);
    targetSex->addButton(targetFemale_);
    intoState_->setChecked(true);
    targetMale_->setChecked(true);

    QGroupBox* withFrame = frame("ZZFrame3D3", QStringLiteral("with"), 240, 5796, 4212, 948);
    const QString zero = Q(ParameterEditor::InitialPercentageText());
    changesA_ = button(withFrame, "ChangesA", QStringLiteral("a"), 120, 250, 330, 300);
    changesLabel_ =
        MakeLabel(withFrame, "ZZLabel3", QStringLiteral("a change of %"), 570, 274, 2500, kLabelHeight);
    changesText_ = new QLineEdit(zero, withFrame);
    changesText_->setObjectName(QStringLiteral("ChangesText"));
    changesText_->setFont(font);
    changesText_->setAlignment(Qt::AlignCenter);
    Place(changesText_, 3120, 250, 960, 300);
    changesB_ = button(withFrame, "ChangesB", QStringLiteral("b"), 120, 590, 330, 300);
    increasesLabel_ = MakeLabel(withFrame, "ZZLabel2", QStringLiteral("an increase per time period of %"),
                                570, 614, 2500, kLabelHeight);
    increasesText_ = new QLineEdit(zero, withFrame);
    increasesText_->setObjectName(QStringLiteral("IncreasesText"));
    increasesText_->setFont(font);
    increasesText_->setAlignment(Qt::AlignCenter);
    Place(increasesText_, 3120, 590, 960, 300);

    editValues_ = button(this, "EValues", QStringLiteral("&Edit values"), 4608, 6384, 1080, 345);
    undo_ = button(this, "EditUndo", QStringLiteral("&Undo"), 5796, 6384, 1080, 345);
    undo_->setEnabled(false);
    cancel_ = button(this, "ChangesCl", QStringLiteral("&Cancel"), 6984, 6384, 1080, 345);
    ok_ = button(this, "ChangesOk", QStringLiteral("&Ok"), 8172, 6384, 1080, 345);
}

void ParameterEditorDialog::ConnectControls() {
    connect(statesList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!ready_)
            return;
        editor_->SelectItem(index);
        ShowEditor();
    });
    auto sexChosen = [this](int sex, bool checked) {
        if (!ready_ || !checked)
            return;
        (sex == 0 ? targetMale_ : targetFemale_)->setChecked(true);
        editor_->SelectSex(sex);
        ShowEditor();
    };
    connect(males_, &QRadioButton::toggled, this, [sexChosen](bool on) { sexChosen(0, on); });
    connect(females_, &QRadioButton::toggled, this, [sexChosen](bool on) { sexChosen(1, on); });
    connect(periodsScroller_, &QScrollBar::valueChanged, this, [this](int v) { PeriodScrolled(v); });
    connect(periodsList_, &QComboBox::currentIndexChanged, this, [this] {
        if (ready_ && periodsList_->currentIndex() >= 0)
            periodsScroller_->setValue(periodsList_->currentData().toInt());
    });
    connect(logScale_, &QCheckBox::toggled, this, [this](bool on) {
        if (!ready_)
            return;
        editor_->SetLogScale(on);
        ShowEditor();
    });
    connect(valuesScroller_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!ready_)
            return;
        editor_->ScrollAges(v);
        ShowAgeLabels();
        ShowEditor();
    });

    connect(copyCurrent_, &QRadioButton::toggled, this, [this] { ApplyCopyOptions(); });
    connect(intoState_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FillTargetList();
    });
    connect(intoSelected_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FillTargetList();
    });
    connect(selectedStates_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (editor_)
            editor_->SelectTargetItem(index);
    });
    connect(targetMale_, &QRadioButton::toggled, this, [this](bool on) {
        if (editor_ && on)
            editor_->SelectTargetSex(0);
    });
    connect(targetFemale_, &QRadioButton::toggled, this, [this](bool on) {
        if (editor_ && on)
            editor_->SelectTargetSex(1);
    });
    connect(changesA_, &QPushButton::clicked, this,
            [this] { ApplyCommand(CopyCommand::ChangeAllYears, changesText_); });
    connect(changesB_, &QPushButton::clicked, this,
            [this] { ApplyCommand(CopyCommand::CopyCurrentShape, increasesText_); });

    connect(interFrom_, &QComboBox::currentIndexChanged, this, [this] { FillInterpolationTo(); });
    connect(interpolate_, &QPushButton::clicked, this, [this] {
        if (interFrom_->currentIndex() < 0 || interTo_->currentIndex() < 0)
            return;
        editor_->Interpolate(interFrom_->currentData().toInt(), interTo_->currentData().toInt());
        ShowEditor();
        editValues_->setFocus(Qt::OtherFocusReason);
    });

    picture_->pressed = [this](int x, int y) {
        if (ready_)
            editor_->Press(x, y);
    };
    picture_->moved = [this](int y) {
        if (!ready_)
            return;
        editor_->Move(y);
        ShowEditor();
    };
    picture_->released = [this] {
        if (!ready_)
            return;
        editor_->Release();
        ShowEditor();
    };
    picture_->doubleClicked = [this] { OpenValueGrid(); };

    connect(editValues_, &QPushButton::clicked, this, [this] { OpenValueGrid(); });
    connect(undo_, &QPushButton::clicked, this, [this] {
        editor_->RestoreUndoSnapshot();
        ShowEditor();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        accepted_ = true;
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void ParameterEditorDialog::showEvent(QShowEvent* event) {
    Activate();
    QDialog::showEvent(event);
}

void ParameterEditorDialog::Activate() {
    if (editor_)
        return;
    editor_ = std::make_unique<ParameterEditor>(scenario_, kind_);
    ParameterEditor& e = *editor_;
    e.SetAreaSize(picture_->width(), picture_->height());
    const QFont font = SansSerifFont(kFontPoints);

    FillList(statesList_, e.StateItems());
    setWindowTitle(QLatin1String(e.Caption()));
    totalName_->setText(QLatin1String(e.TotalIndicatorName()));
    stateName_->setText(QLatin1String(e.StateIndicatorName()));

    // The scroll bars.
    {
        const QSignalBlocker blockAges(valuesScroller_);
        valuesScroller_->setRange(0, std::max(0, e.AgeScrollMaximum()));
        valuesScroller_->setSingleStep(1);
        valuesScroller_->setPageStep(std::max(1, e.VisiblePoints()));
        valuesScroller_->setValue(e.FirstVisibleAge());
        valuesScroller_->setVisible(e.AgeScrollShown());
        const QSignalBlocker blockPeriods(periodsScroller_);
        periodsScroller_->setRange(e.PeriodMinimum(), e.PeriodMaximum());
        periodsScroller_->setSingleStep(e.PeriodStep());
        periodsScroller_->setPageStep(e.PeriodStep());
        periodsScroller_->setValue(e.PeriodMinimum());
        FillList(periodsList_, e.PeriodItems());
        periodsList_->setCurrentIndex(0);
    }
    logScale_->setVisible(e.LogScaleOffered());

    // One age label per visible point, side by side under the curve area;
    // on a narrow screen in a smaller face.
    QFont ageFont = font;
    if (const QScreen* s = screen(); s && s->geometry().width() * s->devicePixelRatio() < 1000) {
        ageFont = QFont(QStringLiteral("Small Fonts"));
        ageFont.setStyleHint(QFont::SansSerif);
        ageFont.setPointSizeF(7);
        ageFont.setBold(false);  // not the window's bold
    }
    const QRect area = picture_->geometry();
    const int points = std::max(1, e.VisiblePoints());
    for (int i = 0; i < e.VisiblePoints(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("YearLabel"));
        label->setProperty("index", i);
        label->setFont(ageFont);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const int left = area.left() + i * area.width() / points;
        const int right = area.left() + (i + 1) * area.width() / points;
        label->setGeometry(left, area.bottom() + 1, right - left, Px(kLabelHeight));
        label->show();
        yearLabels_.push_back(label);
    }
    ShowAgeLabels();

    const bool sexShown = e.HasSex();
    sexFrame_->setVisible(sexShown);
    targetMale_->setVisible(sexShown);
    targetFemale_->setVisible(sexShown);

    // The axis labels: label 0 ends at the bottom of the curve area, label 5
    // starts at its top.
    const int h = area.height(), lh = Px(kLabelHeight);
    for (int i = 0; i < 6; ++i)
        yLabels_[std::size_t(i)]->move(0, area.top() + h - i * (h - lh) / 5 - lh);
    drawn_ = ~0u;
    ShowEditor();
    years_->setText(Q(e.YearsText()));

    ready_ = true;
    ApplyCopyOptions();
    statesList_->setCurrentIndex(e.SelectedItem());

    interpolationFrame_->setVisible(e.InterpolationShown());
    if (e.InterpolationShown()) {
        FillList(interFrom_, e.InterpolationFromItems());
        interFrom_->setCurrentIndex(0);
        FillInterpolationTo();
    }
}

void ParameterEditorDialog::ShowEditor() {
    if (!editor_)
        return;
    const ParameterEditor& e = *editor_;
    for (std::size_t i = 0; i < yLabels_.size(); ++i)
        yLabels_[i]->setText(Q(e.AxisLabels()[i]));
    totalValue_->setText(Q(e.TotalIndicator().Shown));
    stateValue_->setText(Q(e.StateIndicator().Shown));
    undo_->setEnabled(e.UndoEnabled());
    if (e.RedrawCount() != drawn_)
        RedrawCurves();
}

void ParameterEditorDialog::RedrawCurves() {
    if (!editor_)
        return;
    QImage& image = picture_->Image();
    {
        QPainter painter(&image);
        PainterSurface surface(painter, picture_->width(), picture_->height(), true, false);
        DrawEditorCurves(*editor_, surface, ToRgb(palette().color(QPalette::Base)));
    }
    drawn_ = editor_->RedrawCount();
    picture_->Shown();
}

void ParameterEditorDialog::ShowAgeLabels() {
    const std::vector<std::string> labels = editor_->VisibleAgeLabels();
    for (std::size_t i = 0; i < yearLabels_.size() && i < labels.size(); ++i)
        yearLabels_[i]->setText(Q(labels[i]));
}

void ParameterEditorDialog::PeriodScrolled(int value) {
    if (!ready_)
        return;
    const int snapped = editor_->SnapPeriodValue(value);
    if (snapped != value) {
        periodsScroller_->setValue(snapped);  // shows that period
        return;
    }
    editor_->ScrollPeriod(value);
    years_->setText(Q(editor_->YearsText()));
    const QSignalBlocker block(periodsList_);
    periodsList_->setCurrentIndex(editor_->CurrentPeriod());
    ShowEditor();
}

// "current shape" offers "b", "shapes of all years" offers "a"; the label of
// the command not offered is grey.
void ParameterEditorDialog::ApplyCopyOptions() {
    const bool all = copyAll_->isChecked();
    if (editor_)
        editor_->SelectCopyAll(all);
    changesA_->setEnabled(all);
    changesText_->setEnabled(all);
    changesLabel_->setEnabled(all);
    SetLabelColor(changesLabel_, all ? Qt::black : QColor(128, 128, 128));
    changesB_->setEnabled(!all);
    increasesText_->setEnabled(!all);
    increasesLabel_->setEnabled(!all);
    SetLabelColor(increasesLabel_, all ? QColor(128, 128, 128) : Qt::black);
}

void ParameterEditorDialog::FillTargetList() {
    if (!editor_)
        return;
    const bool selectedStates = intoSelected_->isChecked();
    editor_->SelectIntoSelected(selectedStates);
    const QSignalBlocker block(selectedStates_);
    selectedStates_->clear();
    selectedStates_->setEnabled(selectedStates);
    if (!selectedStates)
        return;
    FillList(selectedStates_, editor_->StateItems());
    selectedStates_->setCurrentIndex(editor_->SelectedItem());
    editor_->SelectTargetItem(selectedStates_->currentIndex());
}

void ParameterEditorDialog::FillInterpolationTo() {
    if (!editor_ || interFrom_->currentIndex() < 0)
        return;
    FillList(interTo_, editor_->InterpolationToItems(interFrom_->currentData().toInt()));
    interTo_->setCurrentIndex(0);
}

void ParameterEditorDialog::ApplyCommand(CopyCommand command, QLineEdit* box) {
    const std::optional<double> r = ParameterEditor::ReadPercentage(box->text().toStdString());
    bool applied = false;
    if (r) {
        WaitCursor wait;
        applied = editor_->ApplyCopyOrChange(command, *r);
    }
    if (!applied) {
        // Not a percentage: the user is shown which box to mend.
        CurrentPrompts().Beep();
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }
    ShowEditor();
    editValues_->setFocus(Qt::OtherFocusReason);
}

void ParameterEditorDialog::OpenValueGrid() {
    if (!runValueGrid_ || !editor_ || editor_->SelectedItem() < 0)
        return;
    const std::optional<std::vector<double>> values = runValueGrid_(this, editor_->CurveForValueGrid());
    if (!values)
        return;
    editor_->ApplyGridValues(*values);
    ShowEditor();
}

std::optional<std::vector<double>> RunParameterEditor(QWidget* parent, const Scenario& scenario,
                                                      ParameterKind kind,
                                                      const ValueGridRunner& runValueGrid) {
    ParameterEditorDialog dialog(parent, scenario, kind, runValueGrid);
    CentreWindow(&dialog);
    dialog.exec();
    if (!dialog.Accepted())
        return std::nullopt;
    return dialog.Editor().WorkingValues();
}

}  // namespace roz
