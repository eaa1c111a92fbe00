#pragma once
// The window's commands as one table: each row names a command (its Qt
// object name), its menu, its menu text with the mnemonic, its standard key
// and any further keys, the tool button that shares it, its handler and the
// condition under which it is enabled. The table makes one QAction per row,
// puts it in its menu and on the window (so that its keys work while the
// menus are closed), and Update enables every action, and every menu, from
// one CommandState.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace roz {

// What the enabling of the commands reads of the document and the view.
struct CommandState {
    bool Scenario = false;  // a scenario is open
    int StateCount = 0;
    bool CanUndo = false;
    bool CanRedo = false;
    bool ChartShown = false;    // a chart is shown (the result table is not)
    bool PyramidShown = false;  // the pyramid is shown
    bool Comparing = false;     // a reference is drawn over the charts
    bool BandsShown = false;    // uncertainty bands are on the charts
};

enum class CommandCondition {
    Always,
    Scenario,
    SeveralStates,  // transitions need two states
    CanUndo,
    CanRedo,
    ChartShown,
    PyramidShown,
    Comparing,
    BandsShown,
};

bool Holds(CommandCondition condition, const CommandState& state);

struct MenuRow {
    const char* Name;   // object name of the menu
    const char* Title;  // with its mnemonic
    CommandCondition When = CommandCondition::Always;
};

struct CommandRow {
    const char* Name;  // object name of the action
    const char* Menu;  // object name of its menu
    const char* Text;  // menu text with its mnemonic
    QKeySequence::StandardKey StandardKey = QKeySequence::UnknownKey;
    QList<QKeySequence> Keys = {};       // after the standard key's
    const char* ToolButton = nullptr;    // object name of the tool button sharing the action
    std::function<void()> Handler = {};  // run when triggered
    CommandCondition When = CommandCondition::Always;
    // The keys work only while this holds too (the year's keys leave the
    // arrows and pages to the tables in the other views).
    CommandCondition KeysWhen = CommandCondition::Always;
    bool SeparatorBefore = false;
    bool Checkable = false;
};

class ActionTable {
  public:
    // The menus in the menu bar, in the order given.
    ActionTable(QWidget* window, QMenuBar* menuBar, const std::vector<MenuRow>& menus);

    // Adds the row's action to its menu and to the window.
    QAction* Add(CommandRow row);

    QAction* Action(const char* name) const;
    QMenu* Menu(const char* name) const;
    const std::vector<MenuRow>& Menus() const { return menuRows_; }
    const std::vector<CommandRow>& Rows() const { return rows_; }
    // The keys of the row: the standard key's bindings on this platform,
    // then the row's further keys.
    static QList<QKeySequence> KeysOf(const CommandRow& row);

    // Enables every action and menu by its condition; the keys follow
    // their KeysWhen.
    void Update(const CommandState& state);

  private:
    QWidget* window_;
    std::vector<MenuRow> menuRows_;
    std::vector<QMenu*> menus_;
    std::vector<CommandRow> rows_;
    std::vector<QAction*> actions_;
};

}  // namespace roz
