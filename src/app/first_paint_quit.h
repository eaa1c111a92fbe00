#pragma once
// Measuring the start-up as a whole process: with the environment variable
// ROZ_QUIT_AFTER_FIRST_PAINT set (to anything but "" or "0"), the program
// quits as soon as its first window has been painted, so that the time from
// starting the process to its exit is the time to the first picture on the
// screen and the ending of the process (benchmarks/startup_benchmark.cpp).
// At the moment of the quit, once the display has drawn the painted window
// (a pixel read back from the screen), it writes the line "first paint" to
// standard output, so that a caller reading it tells the first picture from
// the ending. Without it nothing changes.

class QApplication;

namespace roz {

// Installs the watch on app when the environment asks for it.
void QuitAfterFirstPaintWhenAsked(QApplication& app);

}  // namespace roz
