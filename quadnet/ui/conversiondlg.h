// "Conversion": which file an S-parameter file is converted into (a
// parameter set, the gains, or a SPICE subcircuit) and whether numbers carry
// SI prefixes. The S-parameters themselves are offered only while the
// feedback is on: without it the output would copy the input.
//
// Object names: "SBtn", "YBtn", "ZBtn", "HBtn", "PiBtn", "TeBtn", "TBtn",
// "ABtn", "GBtn", "CKTBtn"; "PraefixCheck"; "OKBtn", "AbbruchBtn".
#pragma once

#include <QDialog>

#include <array>

#include "quadnet/core/fileconversion.h"

class QCheckBox;
class QRadioButton;

namespace quadnet {

class TKonvertDlg : public QDialog {
  Q_OBJECT

 public:
  TKonvertDlg(QWidget* parent, bool feedbackOn);

  ConversionOutput output() const;
  bool prefixes() const;

 private:
  std::array<QRadioButton*, 10> buttons_{};
  QCheckBox* prefixes_ = nullptr;
};

}  // namespace quadnet
