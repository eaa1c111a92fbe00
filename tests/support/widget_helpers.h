#pragma once
// Small helpers of the headless dialog tests: finding a child by its object
// name, typing into a box as a user does, and a window's title as shown.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace roz::test {

template <typename T>
T* Child(QWidget& w, const char* name) {
    T* child = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Replaces the box's text as a user would: select all, then type.
inline void TypeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// The title as the window system shows it: Qt's placeholder "[*]" becomes
// "*" while the window is marked modified and disappears otherwise.
inline QString ShownTitle(const QWidget& w) {
    QString title = w.windowTitle();
    title.replace(QStringLiteral("[*]"), w.isWindowModified() ? QStringLiteral("*") : QString());
    return title;
}

}  // namespace roz::test
