#pragma once
// Writing a file that may only be overwritten in place.
//
// Every save writes a temporary file beside the target and renames it over
// the old one, so an interruption leaves the old or the new version. A
// writable file in a folder the user may not write to can only be rewritten
// in place, which an interruption could leave damaged: the window asks
// before it does that, the same way for every kind of file it writes.

#include <QString>
#include <functional>
#include <optional>

#include "atomic_file.h"
#include "file_result.h"

class QWidget;

namespace roz {

// Runs write with InPlaceRewrite::Refuse; when only an in-place rewrite was
// left, asks the in-place question under title and, on Yes, runs write again
// with InPlaceRewrite::Allow. Empty when the user said No: nothing was
// written and nothing is to be reported.
std::optional<FileResult> WriteAskingBeforeInPlace(QWidget* parent, const QString& title,
                                                   const std::function<FileResult(InPlaceRewrite)>& write);

}  // namespace roz
