/*
 * Shows a story as editable lines and hands back an edit only if the text changed. The text is
 * converted on the way into the box and back again on closing, so the comparison is made in the
 * story's own form.
 */
#include "story_dialog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_style.h"
#include "dialogs.h"
#include "story_text.h"

namespace roz {

StoryDialog::StoryDialog(QWidget* parent, const std::string& story) : QDialog(parent) {
    setObjectName(QStringLiteral("InforDlg"));
    setWindowTitle(QStringLiteral("Projection Information"));
    auto* layout = new QVBoxLayout(this);
    storyText_ = new QPlainTextEdit(this);
    storyText_->setObjectName(QStringLiteral("InforText"));
    storyText_->setFont(SansSerifFont(7.8));
    storyText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    storyText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long lines wrap at the box's width because no horizontal scroll bar is there to reach their
    // ends.
    storyText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The designed 460 × 260 at least; a larger window gives the text the room.
    storyText_->setMinimumSize(460, 260);
    storyText_->setPlainText(QString::fromStdString(StoryToEditorText(story)));
    layout->addWidget(storyText_, 1);
    okButton_ = new QPushButton(QStringLiteral("&Ok"), this);
    okButton_->setObjectName(QStringLiteral("InforOk"));
    layout->addWidget(okButton_, 0, Qt::AlignHCenter);
    connect(okButton_, &QPushButton::clicked, this, &StoryDialog::KeepAndClose);
    MakeResizableDialog(this);
}

// Also reached through reject(), so Escape makes exec() return Accepted too. The text must be
// stored before accept(), since RunStoryDialog reads it once exec() has returned.
void StoryDialog::KeepAndClose() {
    kept_ = EditorTextToStory(storyText_->toPlainText().toStdString());
    accept();
}

std::unique_ptr<StoryEdit> RunStoryDialog(QWidget* parent, const std::string& story) {
    StoryDialog dialog(parent, story);
    CentreWindow(&dialog);
    // The dialog is still alive here, so its kept text can be compared and passed on; an unchanged
    // story yields no edit.
    if (dialog.exec() != QDialog::Accepted || dialog.KeptText() == story)
        return nullptr;
    return MakeStoryEdit(dialog.KeptText());
}

}  // namespace roz
