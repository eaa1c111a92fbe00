#pragma once
// One QAction per command, shared by its menu item and its button: the
// button runs the action and is enabled exactly when the action is, so the
// window enables a command in one place.

class QAction;
class QPushButton;
class QToolButton;

namespace roz {

// The tool button becomes the action's (QToolButton::setDefaultAction). The
// button's icon moves to the action, which keeps the menu item without one.
void ShareCommand(QToolButton* button, QAction* action);

// A push button (which has no default action) that triggers the action when
// clicked and follows its enabled state; its own caption stays.
void FollowCommand(QPushButton* button, QAction* action);

}  // namespace roz
