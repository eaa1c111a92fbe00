#pragma once
// The hint line of the main window as an event filter: moving over a tool
// button shows its hint in the info label; moving over the background, the
// charts, the table, the start picture, the year labels or the frames clears
// it. The texts come from ToolButtonHint.

#include <QObject>

#include "view_controller.h"

class QLabel;

namespace roz {

class HintFilter : public QObject {
    Q_OBJECT
  public:
    HintFilter(QLabel* infoLabel, const ViewController& view, QObject* parent);
    // Starts watching w (and turns on its mouse tracking).
    void Watch(QWidget* w);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* infoLabel_;
    const ViewController& view_;
};

}  // namespace roz
