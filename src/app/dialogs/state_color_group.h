#pragma once
// The widget group "Colors and Contents of Multiple States:" of the New and
// the graph settings dialogs: the state list StatesList, the name box
// StatesText, the colour scroll bar ColorScroller, the swatch EditColor and
// the number box EditNumber. It shows a StateColorList and forwards the
// user's edits to it; the program's own changes of the controls (filling the
// name box on selection, moving the scroll bar to the state's colour) are
// not the user's and reach no handler.

#include <QGroupBox>
#include <functional>

#include "state_color_list.h"

class QFrame;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace roz {

class StateColorGroup : public QGroupBox {
  public:
    StateColorGroup(QWidget* parent, StateColorList& states, const QString& frameObjectName);

    // Called after every edit of the user has reached the StateColorList.
    void SetEditedHandler(std::function<void()> edited) { edited_ = std::move(edited); }

    // Shows the StateColorList's state in the controls: the list is rebuilt
    // when the number of states changed and updated in place otherwise.
    void ShowStates();

    QListWidget* StatesList() const { return statesList_; }
    QLineEdit* StatesText() const { return statesText_; }
    QScrollBar* ColorScroller() const { return colorScroller_; }

  private:
    void StateSelected();
    void NameTyped(const QString& text);
    void ColorScrolled(int position);
    void Edited();

    StateColorList& states_;
    std::function<void()> edited_;
    QListWidget* statesList_ = nullptr;
    QLineEdit* statesText_ = nullptr;
    QScrollBar* colorScroller_ = nullptr;
    QFrame* editColor_ = nullptr;
    QLineEdit* editNumber_ = nullptr;
};

}  // namespace roz
