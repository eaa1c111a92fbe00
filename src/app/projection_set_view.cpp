/*
 * Shows one chosen indicator of the open scenario and its references together in a single chart,
 * under a box that picks the indicator. Redraw gathers the data into a shared, read-only snapshot
 * and hands it to the picture, which draws it when needed; a resize draws the same snapshot again
 * without recomputing. A new choice only calls the owner's redraw callback, as the inputs are not
 * kept here. Page and Screen gather their own data from the inputs given, so they do not depend on
 * an earlier Redraw.
 */
#include "projection_set_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "chart_export.h"
#include "chart_picture.h"
#include "number_text.h"
#include "painter_surface.h"
#include "reference_scenario.h"
#include "scenario_document.h"
#include "set_chart_run_bands.h"
#include "uncertainty_result.h"
#include "wait_cursor.h"

namespace roz {

namespace {

// The choice's items: the indicators of the set, life expectancy once per sex.
struct ChoiceItem {
    Indicator Kind;
    IndicatorSex Sex;
    const char* Text;
};
// The order is that of the box's items, and Choice uses the box's index as the index into this
// table, so both follow from this one list.
constexpr ChoiceItem kChoices[] = {
    {Indicator::Population, IndicatorSex::All, "Population"},
    {Indicator::Births, IndicatorSex::All, "Births"},
    {Indicator::Deaths, IndicatorSex::All, "Deaths"},
    {Indicator::TotalFertility, IndicatorSex::All, "Total fertility rate"},
    {Indicator::LifeExpectancy, IndicatorSex::Female, "Life expectancy at birth, females"},
    {Indicator::LifeExpectancy, IndicatorSex::Male, "Life expectancy at birth, males"},
    {Indicator::MedianAge, IndicatorSex::All, "Median age"},
    {Indicator::OldDependency, IndicatorSex::All, "Old-age dependency ratio"},
};

// The picture draws again at its new size.
class SetViewWidget final : public QWidget {
  public:
    explicit SetViewWidget(QWidget* parent) : QWidget(parent) {}
    // Empty until the view's constructor sets it, hence the test before the call.
    std::function<void()> Resized;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (Resized)
            Resized();
    }
};

}  // namespace

ProjectionSetView::ProjectionSetView(QWidget* parent, std::function<void()> redraw) {
    auto* widget = new SetViewWidget(parent);
    widget_ = widget;
    widget_->setObjectName("ProjectionSetView");
    choice_ = new QComboBox(widget_);
    choice_->setObjectName("SetIndicator");
    // Filled before the signal is connected: the first item added moves the current index from -1
    // to 0, which would otherwise ask for a redraw during construction.
    for (const ChoiceItem& item : kChoices)
        choice_->addItem(QString::fromUtf8(item.Text));
    auto* label = new QLabel(QStringLiteral("&Indicator:"), widget_);
    label->setBuddy(choice_);
    picture_ = new ChartPicture(widget_);
    picture_->setObjectName("SetPicture");
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(choice_);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(widget_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(picture_, 1);
    QObject::connect(choice_, &QComboBox::currentIndexChanged, widget_, [redraw] {
        if (redraw)
            redraw();
    });
    // Before the first Redraw there is no snapshot, and a resize then draws nothing.
    widget->Resized = [this] {
        if (shown_)
            Draw();
    };
    widget_->hide();
}

SetChoice ProjectionSetView::Choice(const ChartInputs& in) const {
    SetChoice choice;
    // A box without a current item reports -1, which becomes 0, the population; the upper bound is
    // 7 for the eight choices.
    const int i = std::clamp(choice_->currentIndex(), 0, int(std::size(kChoices)) - 1);
    choice.Kind = kChoices[i].Kind;
    choice.Sex = kChoices[i].Sex;
    const Scenario& scenario = in.Document.Data();
    // With no state selected the list stays empty. The selection counts states from 1 and
    // StateName from 0, so selected state 2 is named by index 1.
    if (CountSelectedStates(in.Selection) > 0)
        for (int s = 1; s <= scenario.Dims().S; ++s)
            if (in.Selection.IsSelected(s))
                choice.States.push_back(StateName(scenario.Header, s - 1));
    return choice;
}

SetChartData ProjectionSetView::Data(const ChartInputs& in) const {
    const Scenario& scenario = in.Document.Data();
    const SetChoice choice = Choice(in);
    // The open scenario comes first and the references follow in their given order. Members hold
    // pointers into the inputs, which must stay alive until the data is built.
    std::vector<SetMember> members{
        {&scenario, &in.Indicators, ReferenceLabel(scenario, scenario.Header.FileName)}};
    for (const ReferenceScenario* r : in.References)
        members.push_back({&r->Data(), &r->Indicators(), r->Label()});
    SetChartData data = ProjectionSetData(members, choice);
    if (in.Uncertainty) {
        data.Bands = SetBandsOfRun(*in.Uncertainty, scenario, in.Indicators, choice);
        // The note goes with the bands: a run that yields none for this choice leaves it unset. A
        // seed of 7 gives a note ending in "runs, seed 7".
        if (!data.Bands.empty())
            data.BandsNote = FormatNumber(double(in.Uncertainty->Runs()), "###,###,###,##0") +
                             " runs, seed " +
                             FormatInteger(static_cast<long long>(in.Uncertainty->Settings().Seed));
    }
    return data;
}

void ProjectionSetView::Redraw(const ChartInputs& in) {
    // A new snapshot replaces the old one rather than changing it, so a drawing that still holds
    // the old one is not disturbed.
    shown_ = std::make_shared<const SetChartData>(Data(in));
    fontName_ = in.Settings.PrinterFontName;
    Draw();
}

void ProjectionSetView::Draw() {
    // The lambda takes its own share of the snapshot and a copy of the font name, because it may
    // run after this function has returned.
    picture_->DrawWhenNeeded([data = shown_, font = fontName_](QImage& image) {
        WaitCursor wait;
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), true, false);
        DrawSetChart(surface, *data, font);
    });
}

ChartDrawing ProjectionSetView::Page(const ChartInputs& in) const {
    return [data = std::make_shared<const SetChartData>(Data(in)),
            font = in.Settings.PrinterFontName](Surface& surface) { DrawSetChart(surface, *data, font); };
}

// The size is not used: the drawing asks the surface it is given.
ChartDrawing ProjectionSetView::Screen(const ChartInputs& in, int, int) const {
    return Page(in);
}

std::string ProjectionSetView::ExportName(const ChartInputs& in) const {
    const std::string name = ProposedComponentsChartFileName(in.Document.Data().Header.FileName);
    // Swaps the ending, so "two-components.png" becomes "two-set.png". This relies on the proposed
    // name ending in exactly "-components.png".
    return name.substr(0, name.size() - std::string("-components.png").size()) + "-set.png";
}

QSize ProjectionSetView::ExportSize() const {
    return picture_->size();
}

}  // namespace roz
