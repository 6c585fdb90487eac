// The calculator's pictures, drawn here rather than loaded: the vertical
// radiation diagram of each antenna type, the mixer, and the spectra of a
// blocker folded onto the IF by the LO's phase noise.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string_view>

namespace radiolink {

inline constexpr int kDiagramSize = 170;

// The diagram of the type whose picture is named `name` ("iso", "hdip",
// "hmono", "kmono", "l4mono", "kdip", "l2dip", "l2sdip", "ldip", "krahm");
// an unknown name draws the isotropic circle.
QPixmap AntennaPicture(std::string_view name);
// The relative field strength of that type at `theta` radians from the
// antenna's axis (1 at the main lobe); monopoles radiate only above ground.
double DiagramField(std::string_view name, double theta);

QPixmap MixerPicture();
QPixmap BlockingPicture();
QIcon ProgramIcon();

}  // namespace radiolink
