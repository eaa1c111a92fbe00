#pragma once
// The controls of the main window's client area at their design positions:
// the eleven tool buttons, the presentation frame with its year line and
// state list, the parameter buttons, the logo, the start picture and the
// panel shown while a file is read. Built once, placed in pixels from their
// positions in twips at the screen's logical resolution; they hold no logic
// (the window connects them to its commands).

#include <QString>
#include <vector>

#include "view_controller.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QMainWindow;
class QPushButton;
class QToolButton;
class QWidget;

namespace roz {

// The main window's names, caption, icon and font ("MS Sans Serif" 7.8
// points bold, with this system's sans-serif faces standing in), which the
// controls measure themselves by; then its client area, returned.
QWidget* PrepareWindow(QMainWindow* window);

struct WindowControls {
    // Builds every control on `client`, hidden until the window's start-up.
    WindowControls(QWidget* client, double dotsPerInch);

    QToolButton* OpenButton;
    QToolButton* SaveButton;
    QToolButton* GraphButton;
    QToolButton* PrintButton;
    QToolButton* StepButton;
    QToolButton* ShowButton;  // the animation
    QToolButton* BackButton;
    QToolButton* StopButton;
    // The three view buttons, each naming the view it leads to.
    QToolButton* ViewButtons[3];

    QGroupBox* PresentationFrame;
    QLabel* FromText;
    QLabel* StartingYear;
    QLabel* ToText;
    QLabel* EndingYear;
    QListWidget* PresentList;

    QGroupBox* ParametersFrame;
    QPushButton* StartingPopulationButton;
    QPushButton* FertilityButton;
    QPushButton* MortalityButton;
    QPushButton* MigrationButton;
    QPushButton* TransitionsButton;

    QLabel* Logo;
    QLabel* StartPicture;
    QPushButton* ProgressPanel;

    // The tool buttons in the order of their hints' watch.
    std::vector<QToolButton*> ToolButtons() const;
    // The controls that stand beside the chart area (the logo keeps off them).
    std::vector<QWidget*> DesignControls() const;
    // A view button's picture of the view it leads to (from `folder`, or its
    // short name when the bitmap is missing); none at all before a scenario.
    void SetViewButtonPicture(int button, ViewKind tag, const QString& folder, bool withPicture);

  private:
    // The year line and the list inside the presentation frame.
    void PlacePresentation(double dotsPerInch);
};

}  // namespace roz
