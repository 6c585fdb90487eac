// "Manipulate S-Parameters": the current S made reciprocal (S12 from S21, or
// both their mean) and symmetrical (S22 from S11, or both their mean). Of
// each pair of boxes at most one is ticked.
//
// Object names: "ReziprokCheck", "ReziprokMittelCheck", "SymmetrischCheck",
// "SymmetrischMittelCheck"; "OKBtn", "AbbruchBtn".
#pragma once

#include <QDialog>

#include "quadnet/core/fileconversion.h"

class QCheckBox;

namespace quadnet {

class TSPmaniDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSPmaniDlg(QWidget* parent = nullptr);

  // What the ticked boxes ask for.
  Manipulation manipulation() const;

 private:
  QCheckBox* reciprocal_ = nullptr;
  QCheckBox* reciprocalAverage_ = nullptr;
  QCheckBox* symmetrical_ = nullptr;
  QCheckBox* symmetricalAverage_ = nullptr;
};

}  // namespace quadnet
