/*
 * Builds the controls that edit a StateColorList and keeps them in step with it. A user's change
 * runs StateSelected, NameTyped or ColorScrolled, which passes the value to the object and calls
 * Edited to redraw the controls and then tell the owner. ShowStates blocks the signals of the
 * list, the name box and the scroll bar while it sets them, so a redraw does not come back as an
 * edit. The constructor fills in no states; ShowStates has to be called for that. The
 * StateColorList is held by reference and must outlive the group.
 */
#include "state_color_group.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>

#include "color.h"
#include "one_line_text.h"
#include "one_line_validator.h"
#include "palette.h"

namespace roz {

namespace {

QColor ToQColor(RgbColor color) {
    return QColor(Red(color), Green(color), Blue(color));
}

QIcon Swatch(RgbColor color) {
    QPixmap pixmap(28, 12);
    pixmap.fill(ToQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(QColor(96, 96, 96));
    // A one-pixel outline reaches one pixel past the given width and height, so 27 by 11 frames
    // the full 28 by 12 pixmap.
    painter.drawRect(0, 0, 27, 11);
    return QIcon(pixmap);
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// EditNumber passes the focus on to the scroll bar it reports.
class FocusForwarder : public QObject {
  public:
    FocusForwarder(QObject* parent, QWidget* target) : QObject(parent), target_(target) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A disabled scroll bar cannot take the focus, so the number box then keeps it. The event
        // is passed on either way and the box still handles it.
        if (event->type() == QEvent::FocusIn && target_->isEnabled())
            target_->setFocus(Qt::OtherFocusReason);
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* target_;
};

// The colour scroll bar: the arrow keys move it the way they point (Qt's
// scroll bars invert them, as if the bar scrolled a view), Page Up and Page
// Down by a page towards the start and the end, Home and End to either end.
// The mouse wheel keeps the scroll bar's usual direction.
class ColorScrollBar : public QScrollBar {
  public:
    explicit ColorScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // In a right-to-left layout the bar's minimum lies at the right, so Left has to raise the
        // value there: from 10 it goes to 11, and to 9 in a left-to-right layout.
        const bool mirrored = isRightToLeft();
        switch (event->key()) {
            case Qt::Key_Left:
                triggerAction(mirrored ? SliderSingleStepAdd : SliderSingleStepSub);
                break;
            case Qt::Key_Right:
                triggerAction(mirrored ? SliderSingleStepSub : SliderSingleStepAdd);
                break;
            case Qt::Key_Up:
                triggerAction(SliderSingleStepSub);
                break;
            case Qt::Key_Down:
                triggerAction(SliderSingleStepAdd);
                break;
            case Qt::Key_PageUp:
                triggerAction(SliderPageStepSub);
                break;
            case Qt::Key_PageDown:
                triggerAction(SliderPageStepAdd);
                break;
            case Qt::Key_Home:
                triggerAction(SliderToMinimum);
                break;
            case Qt::Key_End:
                triggerAction(SliderToMaximum);
                break;
            default:
                QScrollBar::keyPressEvent(event);
                return;
        }
        event->accept();
    }
};

}  // namespace

StateColorGroup::StateColorGroup(QWidget* parent, StateColorList& states, const QString& frameObjectName)
    : QGroupBox(QStringLiteral("Colors and Contents of Multiple States:"), parent), states_(states) {
    setObjectName(frameObjectName);
    auto* layout = new QHBoxLayout(this);
    statesList_ = new QListWidget(this);
    statesList_->setObjectName(QStringLiteral("StatesList"));
    statesList_->setSelectionMode(QAbstractItemView::SingleSelection);
    statesList_->setIconSize(QSize(28, 12));
    statesList_->setFixedSize(190, 120);
    layout->addWidget(statesList_);
    auto* editor = new QGridLayout;
    statesText_ = new QLineEdit(this);
    statesText_->setObjectName(QStringLiteral("StatesText"));
    statesText_->setValidator(new OneLineValidator(statesText_, true));
    statesText_->setMaxLength(int(kStateNameMaxLength));
    colorScroller_ = new ColorScrollBar(this);
    colorScroller_->setObjectName(QStringLiteral("ColorScroller"));
    colorScroller_->setMinimum(1);
    colorScroller_->setMaximum(kPaletteSize);
    colorScroller_->setPageStep(8);
    colorScroller_->setMinimumWidth(200);
    editColor_ = new QFrame(this);
    editColor_->setObjectName(QStringLiteral("EditColor"));
    editColor_->setFrameStyle(QFrame::Box | QFrame::Plain);
    editColor_->setAutoFillBackground(true);
    editColor_->setFixedSize(48, 24);
    editColor_->setEnabled(false);
    editNumber_ = new QLineEdit(this);
    editNumber_->setObjectName(QStringLiteral("EditNumber"));
    editNumber_->setReadOnly(true);
    editNumber_->setAlignment(Qt::AlignRight);
    editNumber_->setFixedWidth(48);
    editNumber_->installEventFilter(new FocusForwarder(editNumber_, colorScroller_));
    editor->addWidget(statesText_, 0, 0, 1, 3);
    editor->addWidget(colorScroller_, 1, 0, 1, 3);
    editor->addWidget(editColor_, 2, 0);
    editor->addWidget(editNumber_, 2, 1);
    editor->setColumnStretch(2, 1);
    editor->setRowStretch(3, 1);
    layout->addLayout(editor);

    // Connected only after the set-up above: raising the minimum to 1 moves the bar from its
    // initial 0, and that must not count as a colour chosen.
    connect(statesList_, &QListWidget::itemSelectionChanged, this, [this] { StateSelected(); });
    connect(statesText_, &QLineEdit::textChanged, this, [this](const QString& t) { NameTyped(t); });
    connect(colorScroller_, &QScrollBar::valueChanged, this, [this](int v) { ColorScrolled(v); });
}

void StateColorGroup::ShowStates() {
    // The program's own changes of the list, the name box and the scroll bar
    // are not the user's: their handlers must not see them.
    {
        const QSignalBlocker blockList(statesList_);
        const auto& items = states_.Items();
        // Clearing would also lose the selection and the scroll position, so a list of the right
        // length is kept and its items are compared one by one.
        if (statesList_->count() != int(items.size())) {
            statesList_->clear();
            for (std::size_t i = 0; i < items.size(); ++i)
                statesList_->addItem(new QListWidgetItem(statesList_));
        }
        for (int i = 0; i < int(items.size()); ++i) {
            QListWidgetItem* item = statesList_->item(i);
            if (item->text() != Q(items[i].Name))
                item->setText(Q(items[i].Name));
            // A new item has no UserRole data, which reads as 0, so a state of colour 0 would look
            // already drawn. The missing icon makes sure it gets its first swatch.
            if (item->data(Qt::UserRole).toInt() != items[i].Color || item->icon().isNull()) {
                item->setData(Qt::UserRole, items[i].Color);
                item->setIcon(Swatch(items[i].Color));
            }
        }
        // Clearing the selection leaves the current row as it was. After row 2 is cleared and
        // chosen again currentRow() is still 2, and only isSelected() tells that it needs
        // selecting.
        const int selected = states_.SelectedIndex();
        if (selected < 0)
            statesList_->clearSelection();
        else if (statesList_->currentRow() != selected || !statesList_->item(selected)->isSelected())
            statesList_->setCurrentRow(selected);
    }

    // setText moves the cursor to the end, so a box whose text already matches is left alone;
    // otherwise typing in the middle of a name would make the cursor jump.
    if (statesText_->text() != Q(states_.StatesText())) {
        const QSignalBlocker block(statesText_);
        statesText_->setText(Q(states_.StatesText()));
    }
    statesText_->setEnabled(states_.StatesTextEnabled());
    if (colorScroller_->value() != states_.ColorPosition()) {
        const QSignalBlocker block(colorScroller_);
        colorScroller_->setValue(states_.ColorPosition());
    }
    colorScroller_->setEnabled(states_.ColorScrollerEnabled());
    editNumber_->setText(QString::number(states_.EditNumber()));
    QPalette palette = editColor_->palette();
    // The frame is disabled and paints with the Disabled colours, so setting the active group
    // alone would not show. All three groups get the same colour.
    for (const QPalette::ColorGroup group : {QPalette::Disabled, QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Window, ToQColor(states_.EditColor()));
    editColor_->setPalette(palette);
}

void StateColorGroup::Edited() {
    ShowStates();
    if (edited_)
        edited_();
}

void StateColorGroup::StateSelected() {
    const auto selected = statesList_->selectedItems();
    states_.SelectState(selected.isEmpty() ? -1 : statesList_->row(selected.first()));
    Edited();
}

void StateColorGroup::NameTyped(const QString& text) {
    states_.TypeStateName(text.toStdString());
    Edited();
}

// Only the swatch and the number follow the bar. The item's icon in the list keeps its colour
// until the StateColorList commits the new one to the state.
void StateColorGroup::ColorScrolled(int position) {
    editNumber_->setText(QString::number(position));
    states_.ScrollColor(position);
    Edited();
}

}  // namespace roz
