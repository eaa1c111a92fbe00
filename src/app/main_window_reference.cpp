// The main window's comparison with reference scenarios: "Compare
// &With..." reads one or several (each use adds to the set; a file already
// in it is read again in its place), "Stop
// Co&mparing" ends them all and the "Re&ferences" submenu removes one. The
// pyramid and the totals graph overlay what of the first matches; the
// projection set and the indicators take them all. The references outlive
// the open scenario: a new or opened scenario is matched against the same
// set until the user stops comparing.

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include "main_window.h"
#include "path_name.h"
#include "set_chart.h"
#include "set_chart_data.h"
#include "view_controller.h"

namespace roz {

namespace {

// A sample of line i of the projection set (0 the open scenario's).
QIcon SetLineIcon(int i) {
    QPixmap pixmap(28, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const RgbColor c = SetSeriesColor(i);
    QPen pen(QColor(Red(c), Green(c), Blue(c)), 2);
    const std::span<const double> pattern = DashPattern(SetSeriesDash(i));
    if (!pattern.empty())
        pen.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
    painter.setPen(pen);
    painter.drawLine(1, 6, 27, 6);
    return QIcon(pixmap);
}

}  // namespace

void MainWindow::OnFileCompareWith() {
    std::vector<std::pair<std::string, Scenario>> read = commands_.ReadReferences();
    if (read.empty())
        return;
    QStringList again;
    for (auto& [path, scenario] : read) {
        // A file is one reference however it is named (a link, "..").
        const QString canonical = QFileInfo(QString::fromStdString(path)).canonicalFilePath();
        const std::string source = canonical.isEmpty() ? path : canonical.toStdString();
        if (comparison_.AddReference(std::move(scenario), FileNameOf(path), source))
            again << QString::fromStdString(FileNameOf(path));
    }
    if (!again.isEmpty())
        hintLine_.ShowReport(again.join(QStringLiteral(", ")) +
                             QStringLiteral(" compared already: read again"));
    ReferencesChanged();
}

void MainWindow::AddReference(Scenario scenario, const std::string& label) {
    comparison_.AddReference(std::move(scenario), label);
    ReferencesChanged();
}

void MainWindow::RemoveReference(int i) {
    comparison_.RemoveReference(i);
    if (!comparison_.Comparing())
        hintLine_.Clear();
    ReferencesChanged();
}

void MainWindow::OnFileStopComparing() {
    comparison_.StopComparing();
    hintLine_.Clear();
    ReferencesChanged();
}

void MainWindow::ReferencesChanged() {
    UpdateActions();
    if (view_.Active())
        view_.RedrawCharts();
}

void MainWindow::BuildReferencesMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("ReferencesMenu");
    actions_.Action("FileReferences")->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillReferencesMenu(menu); });
}

// The submenu lists the references with the colour and dash of their lines
// in the projection set, each item removing its reference.
void MainWindow::FillReferencesMenu(QMenu* menu) {
    menu->clear();
    const std::vector<const ReferenceScenario*> references = comparison_.References();
    const std::string open =
        document_.HasScenario() ? ReferenceLabel(document_.Data(), document_.Data().Header.FileName) : "";
    for (std::size_t i = 0; i < references.size(); ++i) {
        const std::string label = SetReferenceLabel(references[i]->Label(), open);
        const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString();
        QAction* item = menu->addAction(number + QStringLiteral("Remove: ") +
                                        QString::fromStdString(label).replace('&', QStringLiteral("&&")));
        item->setObjectName(QStringLiteral("RemoveReference%1").arg(i + 1));
        item->setIcon(SetLineIcon(int(i) + 1));
        connect(item, &QAction::triggered, this, [this, i] { RemoveReference(int(i)); });
    }
}

const ReferenceOverlay* MainWindow::MatchReference() {
    if (!comparison_.Comparing() || !document_.HasScenario())
        return nullptr;
    return comparison_.Match(document_.Data(), Selection(), view_.DisplayedYear());
}

}  // namespace roz
