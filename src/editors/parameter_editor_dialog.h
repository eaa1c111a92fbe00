#pragma once
// The parameter editor's window: the curve area with its scroll bars and
// axis labels, the state list and sex options, the two indicators, the copy
// and change sentence, the interpolation frame and the buttons, at their
// design positions in twips; a larger window gives the curve area the room. Every command is the
// ParameterEdits', and the curve area's pixels are the CurveView's; the window passes its controls' events on
// and follows both notices: the commands' for the indicators and
// "&Undo", the view's for the curves and the labels beside them.

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "arrays_edit.h"
#include "curve_for_grid.h"
#include "curve_view.h"
#include "parameter_edits.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace roz {

class AnchoredLayout;
class CurvePicture;

class ParameterEditorDialog : public QDialog {
  public:
    // `scenario` must outlive the dialog; it is only read. An empty
    // runValueGrid leaves "&Edit values" and the double click without effect.
    ParameterEditorDialog(QWidget* parent, const Scenario& scenario, ParameterKind kind,
                          ValueGridRunner runValueGrid = {});
    ~ParameterEditorDialog() override;

    // The first activation: the editor's data, lists, captions, scroll bars,
    // age labels and the first drawing. Runs when the window is first shown;
    // later calls do nothing.
    void Activate();
    // Valid after Activate().
    ParameterEdits& Edits() { return *edits_; }
    CurveView& View() { return *view_; }
    // "&Ok" was chosen.
    bool Accepted() const { return accepted_; }

    // Draws the curves into the curve area's persistent image now.
    void RedrawCurves();
    CurvePicture* Curves() const { return picture_; }

    // The working values differ from the scenario's.
    bool HoldsChanges() const;
    // Escape and the close box: with changes, "Discard the changes?" first.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h);
    void Place(QWidget* w, int l, int t, int width, int height) const;
    int Px(int twips) const;
    void BuildControls();
    void AnchorControls();
    void PlaceAreaLabels();
    void ConnectControls();
    // The notices: the indicators and "&Undo" after a command; the curves
    // and their labels after a change of the picture.
    void ShowIndicators();
    void ShowCurves(const CurveViewChange& change);
    void ShowAxisLabels();
    void ShowAgeLabels();
    void ApplyCopyOptions();
    void FillTargetList();
    void ShowTargetSex();
    void FillInterpolationTo();
    void ApplyCommand(CopyCommand command, QLineEdit* box);
    void OpenValueGrid();
    void PeriodScrolled(int value);

    const Scenario& scenario_;
    ParameterKind kind_;
    ValueGridRunner runValueGrid_;
    std::unique_ptr<ParameterEdits> edits_;
    std::unique_ptr<CurveView> view_;  // goes before the commands it follows
    bool ready_ = false;               // the curve area is ready: the controls' events count
    bool accepted_ = false;
    double dpi_ = 96;
    std::unique_ptr<AnchoredLayout> layout_;

    QScrollBar* valuesScroller_ = nullptr;
    CurvePicture* picture_ = nullptr;
    QScrollBar* periodsScroller_ = nullptr;
    QLabel* years_ = nullptr;
    QComboBox* periodsList_ = nullptr;
    QCheckBox* logScale_ = nullptr;
    std::array<QLabel*, 6> yLabels_{};
    std::vector<QLabel*> yearLabels_;
    QComboBox* statesList_ = nullptr;
    QGroupBox* sexFrame_ = nullptr;
    QRadioButton* males_ = nullptr;
    QRadioButton* females_ = nullptr;
    QLabel* totalName_ = nullptr;
    QLabel* totalValue_ = nullptr;
    QLabel* stateName_ = nullptr;
    QLabel* stateValue_ = nullptr;
    QGroupBox* interpolationFrame_ = nullptr;
    QComboBox* interFrom_ = nullptr;
    QComboBox* interTo_ = nullptr;
    QPushButton* interpolate_ = nullptr;
    QRadioButton* copyCurrent_ = nullptr;
    QRadioButton* copyAll_ = nullptr;
    QRadioButton* intoState_ = nullptr;
    QRadioButton* intoAll_ = nullptr;
    QRadioButton* intoSelected_ = nullptr;
    QComboBox* selectedStates_ = nullptr;
    QRadioButton* targetMale_ = nullptr;
    QRadioButton* targetFemale_ = nullptr;
    QRadioButton* targetBoth_ = nullptr;
    // "a": every year's curve changed by a percentage; "b": the current
    // shape copied with an increase per time period.
    QPushButton* changeAllYears_ = nullptr;
    QLabel* changesLabel_ = nullptr;
    QLineEdit* changesText_ = nullptr;
    QPushButton* copyCurrentShape_ = nullptr;
    QLabel* increasesLabel_ = nullptr;
    QLineEdit* increasesText_ = nullptr;
    QPushButton* editValues_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Loads the editor for one use, centres it, shows it modally and returns the
// edit of the whole array on "&Ok" (the document's history takes the whole
// session as one step), nothing on "&Cancel".
std::unique_ptr<ArraysEdit> RunParameterEditor(QWidget* parent, const Scenario& scenario, ParameterKind kind,
                                               const ValueGridRunner& runValueGrid);

}  // namespace roz
