#include "hint_line.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace roz {

HintLine::HintLine(QMainWindow* window) : bar_(window->statusBar()), label_(new QLabel(bar_)) {
    bar_->setObjectName(QStringLiteral("HintLine"));
    bar_->setSizeGripEnabled(false);
    label_->setObjectName(QStringLiteral("InfoLabel"));
    // A long text must not widen the window: it is cut at the line's end
    // and kept whole in the tool tip.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label_->setTextFormat(Qt::PlainText);
    bar_->addWidget(label_, 1);
}

void HintLine::Show(const QString& text) {
    label_->setText(text);
    label_->setToolTip(label_->fontMetrics().horizontalAdvance(text) > label_->width() ? text : QString());
    // The bands' status is the line's message, which hides the label while it
    // is shown.
    if (text.isEmpty() && !bands_.isEmpty())
        bar_->showMessage(bands_);
    else
        bar_->clearMessage();
}

void HintLine::ShowHint(const QString& text) {
    Show(text);
}

void HintLine::ShowReport(const QString& text) {
    report_ = text;
    Show(text);
}

void HintLine::ForgetReport() {
    if (!report_.isEmpty() && label_->text() == report_)
        Show({});
    report_.clear();
}

void HintLine::ShowBands(const QString& text) {
    bands_ = text;
    Show(label_->text());
}

QString HintLine::Text() const {
    return label_->text();
}

}  // namespace roz
