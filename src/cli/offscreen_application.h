#pragma once
// Qt needs an application object for fonts and painting; roz-render makes
// one only for the command that draws, always on the offscreen platform.

#include <QGuiApplication>
#include <memory>

namespace roz::cli {

std::unique_ptr<QGuiApplication> MakeOffscreenApplication();

}  // namespace roz::cli
