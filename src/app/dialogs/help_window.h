#pragma once
// The program's own help window: the help document in a text browser with
// its links, Back, Forward and Home. It stands in for the desktop's browser
// where none is installed or the desktop cannot open the document. It is not
// modal, so the user can read while working; a second Help brings the open
// window to the front.

#include <QDialog>

class QTextBrowser;
class QToolButton;

namespace roz {

class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    HelpWindow(QWidget* parent, const QString& documentPath);

    QTextBrowser* Browser() const { return browser_; }
    QToolButton* BackButton() const { return back_; }
    QToolButton* ForwardButton() const { return forward_; }

  private:
    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
};

// Shows the document in the parent's help window, making one when there is
// none yet.
HelpWindow* ShowHelpWindow(QWidget* parent, const QString& documentPath);

}  // namespace roz
