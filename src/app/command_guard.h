#pragma once
// No error escapes a command: whatever a command throws — running out of
// memory on a huge file or scenario included — ends that command with a
// message, and the program goes on with the scenario as it was. Every event
// of the window passes through GuardedApplication::notify, so menus,
// buttons, dialogs and the animation timer are all covered.

#include <QApplication>
#include <functional>

namespace roz {

// Runs command; an exception is reported in a message box (through Prompts)
// and false returned.
bool RunGuarded(QWidget* parent, const std::function<void()>& command);

// The message shown for an exception: out of memory, or the exception's own
// text.
QString GuardMessage(const std::exception_ptr& error);

class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace roz
