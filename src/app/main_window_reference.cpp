// The main window's comparison with a reference scenario: "Compare
// &With..." reads one, "Stop &Comparing" ends it, and every drawing of the
// charts (on screen, printed, exported) overlays what of it matches. The
// reference outlives the open scenario: a new or opened scenario is matched
// against the same reference until the user stops comparing.

#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "main_window.h"
#include "view_controller.h"

namespace roz {

void MainWindow::OnFileCompareWith() {
    std::string path;
    std::optional<Scenario> scenario = commands_.ReadReference(path);
    if (!scenario)
        return;
    SetReference(std::move(*scenario), path.substr(path.find_last_of('/') + 1));
}

void MainWindow::SetReference(Scenario scenario, const std::string& label) {
    comparison_.SetReference(std::move(scenario), label);
    fileStopComparing_->setEnabled(true);
    if (view_.Active())
        view_.RedrawCharts();
}

void MainWindow::OnFileStopComparing() {
    comparison_.StopComparing();
    fileStopComparing_->setEnabled(false);
    infoLabel_->clear();
    infoLabel_->setToolTip({});
    if (hintLineHeight_ > 0) {
        // The hint line as it was: one line, centred.
        infoLabel_->setWordWrap(false);
        infoLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        infoLabel_->resize(infoLabel_->width(), hintLineHeight_);
        hintLineHeight_ = 0;
    }
    if (view_.Active())
        view_.RedrawCharts();
}

const ReferenceOverlay* MainWindow::MatchReference() {
    if (!comparison_.Comparing() || !document_.HasScenario())
        return nullptr;
    const ReferenceOverlay* overlay = comparison_.Match(document_.Data(), Selection(), view_.DisplayedYear());
    if (const std::optional<std::string> status = comparison_.TakeNewStatus()) {
        // The hint line is one line under the tool buttons; the mismatch
        // wraps onto the free room below it, down to the presentation frame,
        // and the whole text stays in its tool tip.
        const QString text = QString::fromStdString(*status);
        if (hintLineHeight_ == 0)
            hintLineHeight_ = infoLabel_->height();
        infoLabel_->setWordWrap(true);
        infoLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        infoLabel_->setText(text);
        infoLabel_->setToolTip(text);
        const int room = std::max(hintLineHeight_, framePresent_->y() - infoLabel_->y());
        infoLabel_->resize(infoLabel_->width(), std::clamp(infoLabel_->heightForWidth(infoLabel_->width()),
                                                           hintLineHeight_, room));
        infoLabel_->show();
    }
    return overlay;
}

}  // namespace roz
