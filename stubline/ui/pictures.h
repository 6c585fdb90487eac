// The pictures of the line transformer, drawn here rather than loaded.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace stubline {

QPixmap LinePicture();  // generator ZG, line Zo of length s, termination Za; Ze looking in
QPixmap PiPicture();    // π equivalent: one series branch between two shunt branches
QIcon ProgramIcon();

}  // namespace stubline
