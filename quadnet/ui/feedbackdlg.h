// "Feedback": the six elements of the feedback network, a series RLC branch
// bridging output to input (voltage feedback) and a parallel RLC branch in
// the common lead (current feedback), with what each branch amounts to at the
// calculator's frequency. The dialog edits a copy; "OK" hands it back.
//
// Object names: "RsEingabe", "LsEingabe", "CsEingabe", "RpEingabe",
// "LpEingabe", "CpEingabe"; "YpLabel", "ZsLabel"; "OKBtn", "AbbruchBtn".
#pragma once

#include <QDialog>

#include <array>

#include "quadnet/core/state.h"

class QLabel;
class QLineEdit;

namespace quadnet {

class TGKDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TGKDlg(QWidget* parent = nullptr);

  // Shows `e` at omega (rad/s); true after "OK" with `e` replaced by the
  // values typed (within their limits).
  bool edit(FeedbackElements& e, double omega);
  // What the fields stand for now.
  const FeedbackElements& elements() const { return working_; }

 private:
  void typed(int index);
  void showReadouts();

  FeedbackElements working_;
  double omega_ = 1;
  std::array<QLineEdit*, 6> edits_{};
  QLabel* yp_ = nullptr;
  QLabel* zs_ = nullptr;
};

}  // namespace quadnet
