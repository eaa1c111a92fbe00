/*
 * Builds the modal start question in code and turns the button pressed into a StartChoice. The
 * three click handlers meet in Choose, which stores the answer and ends the dialog; the caller
 * reads Choice() afterwards.
 */
#include "start_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace roz {

StartDialog::StartDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      label_(new QLabel(this)),
      open_(new QPushButton(QStringLiteral("&Open Scenario"), this)),
      new_(new QPushButton(QStringLiteral("&New Scenario"), this)),
      cancel_(new QPushButton(QStringLiteral("&Cancel"), this)) {
    setObjectName("StarterForm");
    setWindowTitle(QStringLiteral("ROZ Population Module"));
    setModal(true);
    label_->setObjectName("StartLabel");
    open_->setObjectName("StartOpen");
    new_->setObjectName("StartNew");
    cancel_->setObjectName("StartCancel");
    label_->setText(
        QStringLiteral("Please load an existing *.roz scenario file\n\nor make a new *.roz scenario file!"));
    label_->setWordWrap(true);
    // Word wrap lets the label shrink, so its minimum width is measured from the first line in the
    // current font, with 8 pixels to spare; otherwise that line could break.
    label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(
                                QStringLiteral("Please load an existing *.roz scenario file")) +
                            8);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(open_);
    buttons->addWidget(new_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(label_, 1);
    layout->addLayout(buttons);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    open_->setDefault(true);

    connect(open_, &QPushButton::clicked, this, [this] { Choose(StartChoice::Open); });
    connect(new_, &QPushButton::clicked, this, [this] { Choose(StartChoice::New); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Choose(StartChoice::None); });
}

// The choice is stored before accept() or reject() ends the dialog. Escape reaches reject()
// without passing here, and the initial None then stands.
void StartDialog::Choose(StartChoice choice) {
    choice_ = choice;
    if (choice == StartChoice::None)
        reject();
    else
        accept();
}

}  // namespace roz
