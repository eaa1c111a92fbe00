/*
 * Shows a bar over an import job that the caller hands in, and waits for it without freezing the
 * window. A timer polls the job every 50 ms inside a nested event loop, which ends only when the
 * job reports itself finished. Cancel merely passes the request to the job, so the wait goes on
 * until the job has stopped.
 */
#include "data_import_progress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace roz {

namespace {

// The bar is brought up to date this often.
constexpr int kProgressIntervalMs = 50;

}  // namespace

std::optional<DataFileImport> WaitWithProgress(QWidget* parent, DataImportJob& job, const QString& fileName) {
    QProgressDialog dialog(QStringLiteral("Importing %1 ...").arg(fileName), QStringLiteral("Cancel"), 0,
                           1000, parent);
    dialog.setObjectName(QLatin1String(kImportProgressObjectName));
    dialog.setWindowTitle(QStringLiteral("Import Data"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    // Otherwise the dialog would reset and hide itself on reaching 1000, perhaps before the job
    // reports that it has finished.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);

    QEventLoop loop;
    bool cancelled = false;
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        job.Cancel();
    });
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (dialog.wasCanceled() && !cancelled) {
            cancelled = true;
            job.Cancel();
        }
        dialog.setValue(job.Permille());
        if (job.Finished())
            loop.quit();
    });
    timer.start(kProgressIntervalMs);
    if (!job.Finished())
        loop.exec();
    timer.stop();
    DataFileImport outcome = job.Take();
    // A cancel wins even when the job completed before noticing it: the outcome taken is then
    // dropped.
    if (cancelled || outcome.Cancelled)
        return std::nullopt;
    return outcome;
}

}  // namespace roz
