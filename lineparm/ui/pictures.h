// The calculator's pictures, drawn here rather than loaded: the four
// cross-sections, the per-length section in either configuration and the
// shorted quarter-wave line with its tank.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "lineparm/core/state.h"

namespace lineparm {

inline constexpr int kPictureWidth = 150;
inline constexpr int kPictureHeight = 110;

QPixmap CrossSectionPicture(LineType type);
// R′ and L′ in series, C′ with G′ beside it or with 1/G′ in series with it.
QPixmap SectionPicture(Configuration configuration);
QPixmap ResonatorPicture();
QIcon ProgramIcon();

}  // namespace lineparm
