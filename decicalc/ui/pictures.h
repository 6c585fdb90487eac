// The pictures of the decibel calculator, drawn here rather than loaded.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace decicalc {

QPixmap AmplifierPicture();   // RF stage with DC supply, input P1 and output P2
QPixmap AttenuatorPicture();  // matched attenuator d between a line and a load r1
QIcon ProgramIcon();

}  // namespace decicalc
