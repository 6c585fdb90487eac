// The page pictures of the matching-network calculator, drawn here rather
// than loaded: each circuit between the source R1 and the load R2.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "tunenet/core/design.h"

namespace tunenet {

// The circuit of a page; `dual` draws every L as a C and every C as an L.
QPixmap TopologyPicture(MatchTopology t, bool dual);
QIcon ProgramIcon();

}  // namespace tunenet
