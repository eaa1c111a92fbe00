/*
 * Shows a long text file through a label of fixed size, with a separate scroll bar choosing where
 * the shown text begins. The bar's value goes to the member ShowMethodsFrom, which fetches the
 * text from that position and replaces the label's contents. The same call returns the count that
 * sets the bar's range.
 */
#include "calculation_dlg.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "dialog_placement.h"
#include "dialogs.h"
#include "methods_text.h"

namespace roz {

// The path is joined without a separator, so workingDirectory must end in "/".
CalculationDlg::CalculationDlg(QWidget* parent, const QString& workingDirectory)
    : QDialog(parent), path_(workingDirectory + QString::fromLatin1(kMethodsFileName)) {
    setObjectName(QStringLiteral("CalculationDlg"));
    setWindowTitle(QStringLiteral("Calculation Methods"));
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(0);
    calculationText_ = new QLabel(this);
    calculationText_->setObjectName(QStringLiteral("CalculationText"));
    calculationText_->setFont(SansSerifFont(9.6));
    calculationText_->setFrameStyle(QFrame::Box | QFrame::Plain);
    calculationText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    calculationText_->setWordWrap(true);
    // Without this the label could take text that looks like markup for rich text and hide parts
    // of it.
    calculationText_->setTextFormat(Qt::PlainText);
    calculationText_->setMargin(4);
    calculationText_->setAutoFillBackground(true);
    calculationText_->setBackgroundRole(QPalette::Base);
    calculationText_->setCursor(Qt::ArrowCursor);
    // The label is fixed: text below its lower edge is cut off.
    calculationText_->setFixedSize(620, 420);
    layout->addWidget(calculationText_, 0, 0);
    textScroller_ = new QScrollBar(Qt::Vertical, this);
    textScroller_->setObjectName(QStringLiteral("TextScroller"));
    textScroller_->setFixedHeight(420);
    layout->addWidget(textScroller_, 0, 1);
    calcOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    calcOk_->setObjectName(QStringLiteral("CalcOk"));
    layout->addWidget(calcOk_, 1, 0, 1, 2, Qt::AlignHCenter);
    connect(calcOk_, &QPushButton::clicked, this, &QDialog::accept);

    // The first call fills the label and supplies the bar's maximum. The signal is connected after
    // the range is set, because raising the minimum from 0 to 1 moves the value and would load the
    // text a second time.
    const int count = ShowMethodsFrom(1);
    textScroller_->setMinimum(1);
    textScroller_->setMaximum(count);
    textScroller_->setPageStep(10);
    // Tracking is on, so every movement of the slider changes the value.
    textScroller_->setTracking(true);
    connect(textScroller_, &QScrollBar::valueChanged, this, [this](int v) { ShowMethodsFrom(v); });
    MakeFixedDialog(this);
}

// The roz:: prefix reaches the free function of the same name; without it the call would resolve
// to this member. encodeName gives the path in the file system's encoding.
int CalculationDlg::ShowMethodsFrom(int v) {
    std::string text;
    const int count = roz::ShowMethodsFrom(QFile::encodeName(path_).toStdString(), v, text);
    calculationText_->setText(QString::fromStdString(text));
    return count;
}

void ShowCalculationMethods(QWidget* parent, const QString& workingDirectory) {
    CalculationDlg dialog(parent, workingDirectory);
    CentreDialog(&dialog);
    dialog.exec();
}

}  // namespace roz
