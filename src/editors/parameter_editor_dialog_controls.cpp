// The parameter editor's controls, placed as the window's design has them.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "curve_picture.h"
#include "dialog_style.h"
#include "parameter_editor_design.h"
#include "parameter_editor_dialog.h"

namespace roz {

using namespace editor_design;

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

    // The target: the design's two options with "all states" between them,
    // each on its own row, and beside them the target sex with "both sexes"
    // below; the target list runs under all of them.
    QGroupBox* intoFrame =
        frame("ZZFrame3D2", QStringLiteral("into subsequent time periods of the"), 240, 4356, 4212, 1404);
    intoState_ = option(intoFrame, "IntoState", QStringLiteral("current state"), 120, 290, 2600);
    intoAll_ = option(intoFrame, "IntoAll", QStringLiteral("all states"), 120, 540, 2600);
    intoSelected_ = option(intoFrame, "IntoSelected", QStringLiteral("selected states:"), 120, 790, 2600);
    selectedStates_ = list(intoFrame, "SelectedStates", 150, 1060, 3876, 288);
    selectedStates_->setEnabled(false);
    // The target sex is a group of its own inside the frame.
    targetMale_ = option(intoFrame, "CMale", QStringLiteral("male"), 2880, 290, 1260);
    targetFemale_ = option(intoFrame, "CFemale", QStringLiteral("female"), 2880, 540, 1260);
    targetBoth_ = option(intoFrame, "CBoth", QStringLiteral("both sexes"), 2880, 790, 1260);
    auto* into = new QButtonGroup(this);
    into->addButton(intoState_);
    into->addButton(intoAll_);
    into->addButton(intoSelected_);
    auto* targetSex = new QButtonGroup(this);
    targetSex->addButton(targetMale_);
    targetSex->addButton(targetFemale_);
    targetSex->addButton(targetBoth_);
    intoState_->setChecked(true);
    targetMale_->setChecked(true);

    QGroupBox* withFrame = frame("ZZFrame3D3", QStringLiteral("with"), 240, 5796, 4212, 948);
    const QString zero = QString::fromStdString(ParameterEdits::InitialPercentageText());
    changeAllYears_ = button(withFrame, "ChangesA", QStringLiteral("a"), 120, 250, 330, 300);
    changesLabel_ =
        MakeLabel(withFrame, "ZZLabel3", QStringLiteral("a change of %"), 570, 274, 2500, kLabelHeight);
    changesText_ = new QLineEdit(zero, withFrame);
    changesText_->setObjectName(QStringLiteral("ChangesText"));
    changesText_->setFont(font);
    changesText_->setAlignment(Qt::AlignCenter);
    Place(changesText_, 3120, 250, 960, 300);
    copyCurrentShape_ = button(withFrame, "ChangesB", QStringLiteral("b"), 120, 590, 330, 300);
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

}  // namespace roz
