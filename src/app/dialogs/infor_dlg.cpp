/*
 * Lets the user edit a scenario's story in a modal dialog and hands the text back only when it was
 * confirmed and differs. The story is converted to editor text on the way in and back on the way
 * out, so the final comparison is between two texts in story form.
 */
#include "infor_dlg.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_placement.h"
#include "dialogs.h"
#include "story_text.h"

namespace roz {

InforDlg::InforDlg(QWidget* parent, const std::string& story) : QDialog(parent) {
    setObjectName(QStringLiteral("InforDlg"));
    setWindowTitle(QStringLiteral("Projection Information"));
    auto* layout = new QVBoxLayout(this);
    inforText_ = new QPlainTextEdit(this);
    inforText_->setObjectName(QStringLiteral("InforText"));
    inforText_->setFont(SansSerifFont(7.8));
    inforText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    inforText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inforText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    inforText_->setFixedSize(460, 260);
    inforText_->setPlainText(QString::fromStdString(StoryToEditorText(story)));
    layout->addWidget(inforText_);
    inforOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    inforOk_->setObjectName(QStringLiteral("InforOk"));
    layout->addWidget(inforOk_, 0, Qt::AlignHCenter);
    connect(inforOk_, &QPushButton::clicked, this, [this] {
        // Converted before accept() ends exec(), so that KeptText() is ready when RunStoryDialog
        // reads it.
        kept_ = EditorTextToStory(inforText_->toPlainText().toStdString());
        accept();
    });
    MakeFixedDialog(this);
}

bool RunStoryDialog(QWidget* parent, std::string& story) {
    InforDlg dialog(parent, story);
    CentreDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (dialog.KeptText() == story)
        return false;
    // Reached only for a real change: true tells the caller that story was rewritten.
    story = dialog.KeptText();
    return true;
}

}  // namespace roz
