/*
 * Ties buttons to actions so that the action holds the state.
 */
#include "command_buttons.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>

namespace roz {

void ShareCommand(QToolButton* button, QAction* action) {
    // The icon must be taken first, because setDefaultAction replaces the button's icon with the
    // action's.
    action->setIcon(button->icon());
    action->setIconVisibleInMenu(false);
    button->setDefaultAction(action);
}

void FollowCommand(QPushButton* button, QAction* action) {
    // enabledChanged reports later changes only, so the present state is copied here.
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
}

}  // namespace roz
