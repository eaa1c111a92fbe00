/*
 * Builds a dialog with an icon and a text above a read-only details box whose size follows its
 * content. The constructor does all the work, and its order matters: the details get their font
 * and text first, then the lines are measured in that font, and the result is limited by line
 * count, line length and screen before it becomes the box's minimum size. Ok ends the dialog
 * through accept.
 */
#include "long_message_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "prompts.h"

namespace roz {

namespace {

// The lines shown without scrolling: the twenty reasons of a refused import
// and the count of the rest, with room to spare.
constexpr int kShownLines = 24;
constexpr int kLongestShownLine = 110;  // characters

QStyle::StandardPixmap IconPixmap(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Information:
            return QStyle::SP_MessageBoxInformation;
        case PromptIcon::Exclamation:
            return QStyle::SP_MessageBoxWarning;
        case PromptIcon::Question:
            return QStyle::SP_MessageBoxQuestion;
        case PromptIcon::Critical:
            return QStyle::SP_MessageBoxCritical;
    }
    // A value that matches none of the cases gets the information icon.
    return QStyle::SP_MessageBoxInformation;
}

}  // namespace

LongMessageDialog::LongMessageDialog(QWidget* parent, const QString& title, const QString& text,
                                     const QString& details, PromptIcon icon)
    : QDialog(parent) {
    setObjectName("LongMessage");
    setWindowTitle(title);
    setSizeGripEnabled(true);

    auto* iconLabel = new QLabel(this);
    iconLabel->setObjectName("LongMessageIcon");
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(IconPixmap(icon), nullptr, this).pixmap(iconSize, iconSize));
    iconLabel->setAlignment(Qt::AlignTop);
    auto* textLabel = new QLabel(text, this);
    textLabel->setObjectName("LongMessageText");
    textLabel->setWordWrap(true);
    textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    details_ = new QPlainTextEdit(this);
    details_->setObjectName("LongMessageDetails");
    details_->setReadOnly(true);
    details_->setLineWrapMode(QPlainTextEdit::NoWrap);
    details_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QString shown = details;
    // Trailing line breaks would count as empty lines below and make the box taller: "a\nb\n\n" is
    // measured as two lines, not four.
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    details_->setPlainText(shown);

    // As large as the details up to kShownLines lines of kLongestShownLine
    // characters; the rest scrolls.
    const QFontMetrics metrics(details_->font());
    const QStringList lines = shown.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int frame = 2 * details_->frameWidth() + 2 * int(details_->document()->documentMargin()) + 4;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Room for the vertical scroll bar is included whether or not it appears. With an average
    // character of 8 pixels the text part stops at 880.
    int width = std::min(widest, metrics.averageCharWidth() * kLongestShownLine) + frame + scrollBar;
    // Thirty lines count as 24. The horizontal scroll bar takes its height from the box only when
    // a line is wider than the limit, so only then is it added.
    int height = int(std::min<qsizetype>(lines.size(), kShownLines)) * metrics.lineSpacing() + frame +
                 (widest > metrics.averageCharWidth() * kLongestShownLine ? scrollBar : 0);
    // Without a parent the primary screen sets the limit, and without any screen there is none. An
    // available area of 1920 by 1080 allows 1536 by 720.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        width = std::min(width, screen->availableGeometry().width() * 4 / 5);
        height = std::min(height, screen->availableGeometry().height() * 2 / 3);
    }
    // The lower bounds come last and so win over the screen's limits; empty details still get a
    // box three lines high.
    details_->setMinimumSize(std::max(width, 320), std::max(height, 3 * metrics.lineSpacing()));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName("LongMessageButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(iconLabel);
    top->addWidget(textLabel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(details_, 1);
    layout->addWidget(buttons);
    // With the focus on Ok rather than in the details box, the keyboard can close the dialog at
    // once.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

}  // namespace roz
