#pragma once
// The hourglass pointer for the length of a scope: long operations (reading,
// writing, projecting, drawing) create one, and the normal pointer comes back
// on every path out, exceptions included.

#include <QApplication>

namespace roz {

class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace roz
