#pragma once
// The about box "Information": what the program is, its version and who makes
// it, beside a small picture of a population pyramid.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace roz {

// The version shown in the about box.
QString ProgramVersion();

// The about box's picture, 200 × 64 pixels.
QPixmap AboutPicture();

class AboutDialog : public QDialog {
  public:
    // background: the colour of the main window's StatusWindow; an invalid
    // colour keeps the style's own.
    AboutDialog(QWidget* parent, const QColor& background);

    QLabel* Label1() const { return label1_; }
    QPushButton* AboutOk() const { return aboutOk_; }

  private:
    QLabel* label1_ = nullptr;
    QPushButton* aboutOk_ = nullptr;
};

}  // namespace roz
