/*
 * Turns exceptions into message boxes at two levels: around one command in RunGuarded and around
 * event delivery in GuardedApplication::notify. Both pass the current exception to Report, which
 * takes its text from GuardMessage and shows it through the prompts; the caller then sees false.
 */
#include "command_guard.h"

#include <exception>
#include <new>

#include "prompts.h"

namespace roz {

namespace {
constexpr const char* kGuardTitle = "ROZ Population Module";

void Report(QWidget* parent, const std::exception_ptr& error) {
    // The message itself may fail when memory is short; then nothing more
    // can be done than to go on.
    try {
        CurrentPrompts().Message(parent, QLatin1String(kGuardTitle), GuardMessage(error),
                                 PromptIcon::Exclamation, PromptButtons::Ok);
    } catch (...) {
    }
}
}  // namespace

// The pointer must hold an exception, since rethrowing a null one is undefined. bad_alloc is
// caught ahead of std::exception, its base, or its own text would never be reached.
QString GuardMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return QStringLiteral(
            "There is not enough memory for this command.\rThe scenario is as it was before.");
    } catch (const std::exception& e) {
        return QStringLiteral("The command could not be completed:\r%1")
            .arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return QStringLiteral("The command could not be completed.");
    }
}

bool RunGuarded(QWidget* parent, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (...) {
        Report(parent, std::current_exception());
        return false;
    }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The receiver need not be a widget, so the active window serves as parent; it is null
        // when no window of the program is active.
        Report(activeWindow(), std::current_exception());
        return false;
    }
}

}  // namespace roz
