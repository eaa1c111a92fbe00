/*
 * Builds the menus and commands from rows and enables or disables them from one state. The
 * constructor makes the menus first, because Add looks up a row's menu by name among them. Add
 * then appends the row and its action together, so rows_ and actions_ share an index, as menuRows_
 * and menus_ do; the lookups and Update rely on that pairing.
 */
#include "action_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstring>

namespace roz {

// The view conditions also need an open scenario, so ChartShown alone is not enough. With a
// scenario open, SeveralStates fails for a StateCount of 1 and holds for 2.
bool Holds(CommandCondition condition, const CommandState& state) {
    switch (condition) {
        case CommandCondition::Always:
            return true;
        case CommandCondition::Scenario:
            return state.Scenario;
        case CommandCondition::SeveralStates:
            return state.Scenario && state.StateCount > 1;
        case CommandCondition::CanUndo:
            return state.CanUndo;
        case CommandCondition::CanRedo:
            return state.CanRedo;
        case CommandCondition::ChartShown:
            return state.Scenario && state.ChartShown;
        case CommandCondition::PyramidShown:
            return state.Scenario && state.PyramidShown;
        case CommandCondition::Comparing:
            return state.Comparing;
        case CommandCondition::BandsShown:
            return state.Scenario && state.BandsShown;
    }
    return false;
}

ActionTable::ActionTable(QWidget* window, QMenuBar* menuBar, const std::vector<MenuRow>& menus)
    : window_(window), menuRows_(menus) {
    for (const MenuRow& row : menus) {
        QMenu* menu = menuBar->addMenu(QString::fromUtf8(row.Title));
        menu->setObjectName(QLatin1String(row.Name));
        menus_.push_back(menu);
    }
}

QMenu* ActionTable::Menu(const char* name) const {
    for (std::size_t i = 0; i < menuRows_.size(); ++i)
        if (std::strcmp(menuRows_[i].Name, name) == 0)
            return menus_[i];
    return nullptr;
}

QAction* ActionTable::Action(const char* name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (std::strcmp(rows_[i].Name, name) == 0)
            return actions_[i];
    return nullptr;
}

// A further key already among the standard bindings is dropped: a binding of Ctrl+Z with further
// keys Ctrl+Z and F5 gives Ctrl+Z, F5.
QList<QKeySequence> ActionTable::KeysOf(const CommandRow& row) {
    QList<QKeySequence> keys;
    if (row.StandardKey != QKeySequence::UnknownKey)
        keys = QKeySequence::keyBindings(row.StandardKey);
    for (const QKeySequence& key : row.Keys)
        if (!keys.contains(key))
            keys.push_back(key);
    return keys;
}

QAction* ActionTable::Add(CommandRow row) {
    // Null for an unknown menu name; the action still goes on the window, so its keys work.
    QMenu* menu = Menu(row.Menu);
    if (row.SeparatorBefore && menu)
        menu->addSeparator();
    auto* action = new QAction(QString::fromUtf8(row.Text), window_);
    action->setObjectName(QLatin1String(row.Name));
    action->setCheckable(row.Checkable);
    action->setShortcuts(KeysOf(row));
    action->setEnabled(row.When == CommandCondition::Always);
    // The lambda keeps its own copy of the handler, since row is moved away below and rows_ may
    // reallocate as it grows.
    if (row.Handler)
        QObject::connect(action, &QAction::triggered, action, [handler = row.Handler] { handler(); });
    if (menu)
        menu->addAction(action);
    // The keys work while the menus are closed, also before they are enabled.
    window_->addAction(action);
    rows_.push_back(std::move(row));
    actions_.push_back(action);
    return action;
}

void ActionTable::Update(const CommandState& state) {
    for (std::size_t i = 0; i < menus_.size(); ++i)
        menus_[i]->menuAction()->setEnabled(Holds(menuRows_[i].When, state));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const CommandRow& row = rows_[i];
        QAction* action = actions_[i];
        action->setEnabled(Holds(row.When, state));
        // Rows whose KeysWhen is Always keep the keys Add gave them. For the others an empty list
        // releases the keys, and the comparison avoids setting unchanged shortcuts again.
        if (row.KeysWhen != CommandCondition::Always) {
            const QList<QKeySequence> keys = Holds(row.KeysWhen, state) ? KeysOf(row) : QList<QKeySequence>{};
            if (action->shortcuts() != keys)
                action->setShortcuts(keys);
        }
    }
}

}  // namespace roz
