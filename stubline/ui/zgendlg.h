// The generator impedance dialog: real and imaginary part of ZG, each edit
// taking effect at once (Abort closes and keeps them).
#pragma once

#include <QDialog>

#include "stubline/core/state.h"

class QLineEdit;

namespace stubline {

class TZgenDlg : public QDialog {
  Q_OBJECT

 public:
  TZgenDlg(QWidget* parent, State& state);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  State& state_;
  QLineEdit* real_ = nullptr;
  QLineEdit* imaginary_ = nullptr;
};

}  // namespace stubline
