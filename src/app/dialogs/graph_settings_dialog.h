#pragma once
// The graph settings dialog "Edit Graph". The widget only shows a
// GraphSettingsForm and forwards the user's edits to it; the behaviour
// lives in the form.

#include <QDialog>

#include "graph_settings_form.h"

class QLineEdit;
class QPushButton;

namespace roz {

class StateColorGroup;

class GraphSettingsDialog : public QDialog {
  public:
    // See GraphSettingsForm for the arguments.
    GraphSettingsDialog(QWidget* parent, const Scenario& scenario, double automaticExtent,
                        std::function<void()> markEdited);

    GraphSettingsForm& Form() { return form_; }
    QLineEdit* Box(GraphSettingsBox box) const { return boxes_[int(box)]; }

  private:
    void BoxEdited(GraphSettingsBox box, const QString& text);
    void OkPressed();
    void ShowForm();

    GraphSettingsForm form_;
    QLineEdit* boxes_[5] = {};
    StateColorGroup* states_ = nullptr;
    QPushButton* infoOk_ = nullptr;
    QPushButton* infoCl_ = nullptr;
};

}  // namespace roz
