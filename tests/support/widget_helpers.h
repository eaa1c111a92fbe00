#pragma once
// Small helpers of the headless dialog tests: finding a child by its object
// name, and typing into a box as a user does.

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

}  // namespace roz::test
