/*
 * Selects Qt's offscreen platform before making the application; argc and argv are static because
 * Qt keeps referring to them.
 */
#include "offscreen_application.h"

namespace roz::cli {

std::unique_ptr<QGuiApplication> MakeOffscreenApplication() {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    static int argc = 1;
    static char name[] = "roz-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace roz::cli
