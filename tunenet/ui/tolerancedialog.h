// The tolerance dialog of the Monte-Carlo analysis: capacitance, inductance
// and characteristic impedance tolerances in percent, each 0.1 … 35. Typing
// changes working copies; "OK" takes them, "Abort" leaves the tolerances
// as they were.
#pragma once

#include <QDialog>

#include "tunenet/core/frequencyresponse.h"

class QLineEdit;

namespace tunenet {

class TToldlg : public QDialog {
  Q_OBJECT

 public:
  TToldlg(QWidget* parent, MatchTolerances* tolerances);

  // Copies the tolerances into the working values and shows them.
  void refresh();
  const MatchTolerances& working() const { return working_; }

 private:
  void accepted();

  MatchTolerances* tolerances_;
  MatchTolerances working_;
  QLineEdit* edits_[3] = {};
};

}  // namespace tunenet
