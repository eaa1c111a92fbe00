#pragma once
// The hints of the main window as an event filter: moving over a tool
// button shows its hint on the hint line; moving over the background, the
// charts, the table, the start picture, the year labels or the frames clears
// it. The texts come from ToolButtonHint.

#include <QObject>

#include "view_controller.h"

namespace roz {

class HintLine;

class HintFilter : public QObject {
    Q_OBJECT
  public:
    HintFilter(HintLine& line, const ViewController& view, QObject* parent);
    // Starts watching w (and turns on its mouse tracking).
    void Watch(QWidget* w);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    HintLine& line_;
    const ViewController& view_;
};

}  // namespace roz
