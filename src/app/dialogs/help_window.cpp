/*
 * Shows a local help document in a text browser with buttons for moving through the visited pages.
 * The buttons drive the browser's history slots, and the browser's own signals switch Back and
 * Forward on and off in return. ShowHelpWindow looks for a window already open under the parent by
 * its object name, and builds and sizes a new one only when that search finds none.
 */
#include "help_window.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace roz {

HelpWindow::HelpWindow(QWidget* parent, const QString& documentPath)
    : QDialog(parent),
      browser_(new QTextBrowser(this)),
      back_(new QToolButton(this)),
      forward_(new QToolButton(this)),
      home_(new QToolButton(this)) {
    // ShowHelpWindow searches for exactly this name: change both together, or each call opens
    // another window.
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("ROZ Population Module - Help"));
    // Closing deletes the window instead of hiding it, so a later ShowHelpWindow finds none and
    // loads the document afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    back_->setObjectName(QStringLiteral("HelpBack"));
    back_->setText(QStringLiteral("< &Back"));
    forward_->setObjectName(QStringLiteral("HelpForward"));
    forward_->setText(QStringLiteral("&Forward >"));
    home_->setObjectName(QStringLiteral("HelpHome"));
    home_->setText(QStringLiteral("&Contents"));
    for (QToolButton* b : {back_, forward_, home_})
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The first page has no history in either direction; the availability signals connected below
    // enable the buttons once there is some.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links within the document are followed here; links to the web go to
    // the desktop (QTextBrowser cannot show them).
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl::fromLocalFile(QFileInfo(documentPath).absoluteFilePath()));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(home_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);

    resize(760, 620);
}

HelpWindow* ShowHelpWindow(QWidget* parent, const QString& documentPath) {
    // Without a parent there is nothing to search, so a new window is made. A window that is found
    // keeps the page it shows: documentPath is used only for a new one.
    HelpWindow* window = parent ? parent->findChild<HelpWindow*>(QStringLiteral("HelpWindow")) : nullptr;
    if (!window) {
        window = new HelpWindow(parent, documentPath);
        // Maximised; where the desktop does not maximise (no window
        // manager) the window still covers the screen's available area.
        if (const QScreen* screen =
                parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
    }
    window->show();
    window->raise();
    window->activateWindow();
    // The window deletes itself when closed, so the pointer must not be used after that.
    return window;
}

}  // namespace roz
