#pragma once
// The hint line: the window's status bar and its one writer. It shows, in
// one line that takes the window's width, the hint of the tool button under
// the mouse, the report of the last command (what an import brought in, the
// file an export wrote) and what of a reference could not be matched; while
// none of them is shown, the status of the uncertainty bands takes the line.
// A text longer than the line keeps its whole text in the tool tip.

#include <QString>

class QLabel;
class QMainWindow;
class QStatusBar;

namespace roz {

class HintLine {
  public:
    explicit HintLine(QMainWindow* window);

    // A tool button's hint; the empty text clears the line.
    void ShowHint(const QString& text);
    void Clear() { ShowHint({}); }
    // A command's report, which the next change of the document takes away
    // (ForgetReport) unless something else has been shown since.
    void ShowReport(const QString& text);
    void ForgetReport();
    // The status of the bands, shown whenever the line is otherwise empty;
    // the empty text ends it.
    void ShowBands(const QString& text);

    QString Text() const;

  private:
    void Show(const QString& text);

    QStatusBar* bar_;
    QLabel* label_;
    QString report_;
    QString bands_;
};

}  // namespace roz
