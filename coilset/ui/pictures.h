// The pictures of the transformer calculator, drawn here rather than loaded.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <vector>

namespace coilset {

// A circuit picture and the boxes in it where the window shows values.
struct Picture {
  QPixmap pixmap;
  std::vector<QRect> labelBoxes;
  Qt::Alignment labelAlignment = Qt::AlignCenter;
};

Picture IdealTransformerPicture();  // V1, N1, I1 and V2, N2, I2 into R2
QString IdealTransformerNote();     // the relation of R1 and R2 written under it
Picture StrayFluxPicture();         // T equivalent: L1 − M, L2 − M and M (two boxes)
Picture FourWindingsPicture();      // windings 1, 2 as side A and 3, 4 as side B
Picture AutoTransformerPicture();   // tapped winding: L1 + M and L2 + M (two boxes)
Picture CenterTapPicture();         // two centre-tapped windings of halves L1 ... L4
QIcon ProgramIcon();

}  // namespace coilset
