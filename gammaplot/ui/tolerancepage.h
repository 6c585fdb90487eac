// "Tolerances for MC Analysis": the options dialog's page of the Monte-Carlo
// tolerances. Typed values are taken inside their ranges; text that is no
// number keeps the value shown before.
#pragma once

#include <QWidget>

#include <array>

#include "gammaplot/core/tolerancesettings.h"

class QCheckBox;
class QLineEdit;

namespace gammaplot {

class TolerancePanel : public QWidget {
  Q_OBJECT

 public:
  explicit TolerancePanel(QWidget* parent);
  void Show(const ToleranceSettings& tolerances);
  ToleranceSettings Take() const;

  static constexpr int kNumberFields = 11;

 private:
  ToleranceSettings shown_;
  std::array<QLineEdit*, kNumberFields> fields_{};
  QCheckBox* parasitics_ = nullptr;
  QCheckBox* gaussian_ = nullptr;
};

}  // namespace gammaplot
