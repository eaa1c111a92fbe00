/*
 * Scrolls through a text file by whole lines, the scroll bar's value being the number of the first
 * line shown in a fixed label. The dialog keeps only the path and reads the file again for each
 * new value. Wheel events over the label are handed to the bar, so they too end in its
 * valueChanged handler.
 */
#include "methods_dialog.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "dialog_style.h"
#include "dialogs.h"
#include "methods_text.h"

namespace roz {

MethodsDialog::MethodsDialog(QWidget* parent, const QString& workingDirectory)
    : QDialog(parent), path_(workingDirectory + QString::fromLatin1(kMethodsFileName)) {
    setObjectName(QStringLiteral("CalculationDlg"));
    setWindowTitle(QStringLiteral("Calculation Methods"));
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(0);
    methodsText_ = new QLabel(this);
    methodsText_->setObjectName(QStringLiteral("CalculationText"));
    methodsText_->setFont(SansSerifFont(9.6));
    methodsText_->setFrameStyle(QFrame::Box | QFrame::Plain);
    methodsText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    methodsText_->setWordWrap(true);
    // Plain format shows anything in the file that looks like markup as it is written; the label's
    // default would guess.
    methodsText_->setTextFormat(Qt::PlainText);
    methodsText_->setMargin(4);
    methodsText_->setAutoFillBackground(true);
    methodsText_->setBackgroundRole(QPalette::Base);
    methodsText_->setCursor(Qt::ArrowCursor);
    // The label is fixed: text below its lower edge is cut off.
    methodsText_->setFixedSize(620, 420);
    layout->addWidget(methodsText_, 0, 0);
    textScroller_ = new QScrollBar(Qt::Vertical, this);
    textScroller_->setObjectName(QStringLiteral("TextScroller"));
    textScroller_->setFixedHeight(420);
    layout->addWidget(textScroller_, 0, 1);
    calcOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    calcOk_->setObjectName(QStringLiteral("CalcOk"));
    layout->addWidget(calcOk_, 1, 0, 1, 2, Qt::AlignHCenter);
    connect(calcOk_, &QPushButton::clicked, this, &QDialog::accept);

    // This first call fills the label and yields the range. It comes before the connection below,
    // so setting the range does not read the file again. With 120 lines the bar runs from 1 to
    // 120, and at 120 only the last line shows. With a count of 0, setMaximum lowers the minimum
    // to 0 as well and the bar cannot move.
    const int count = ShowMethodsFrom(1);
    textScroller_->setMinimum(1);
    textScroller_->setMaximum(count);
    textScroller_->setPageStep(10);
    // Tracking is on, so every movement of the slider changes the value.
    textScroller_->setTracking(true);
    connect(textScroller_, &QScrollBar::valueChanged, this, [this](int v) { ShowMethodsFrom(v); });
    methodsText_->installEventFilter(this);
    MakeFixedDialog(this);
}

int MethodsDialog::ShowMethodsFrom(int v) {
    std::string text;
    // The roz:: is needed: inside the class the plain name finds this member, which hides the free
    // function.
    const int count = roz::ShowMethodsFrom(QFile::encodeName(path_).toStdString(), v, text);
    methodsText_->setText(QString::fromStdString(text));
    return count;
}

bool MethodsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == methodsText_ && event->type() == QEvent::Wheel) {
        QApplication::sendEvent(textScroller_, event);
        // The event is used up here; otherwise the label would handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowCalculationMethods(QWidget* parent, const QString& workingDirectory) {
    MethodsDialog dialog(parent, workingDirectory);
    CentreWindow(&dialog);
    dialog.exec();
}

}  // namespace roz
