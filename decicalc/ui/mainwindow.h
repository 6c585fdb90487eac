// The decibel calculator's main window on the shared calculator frame.
#pragma once

#include <QPointer>

#include "decicalc/core/decibel.h"
#include "ui/sdiappform.h"

class QAction;
class QLabel;
class QLineEdit;

namespace decicalc {

ui::AppInfo AppInformation();

class TSDIAppForm : public ui::TSDIAppForm {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);

  void recalculate(int trigger) override;
  const State& state() const { return state_; }

 private:
  void addField(QWidget* page, Field f, Trigger t, double* value, Range r, ui::InputSpec rowSpec);
  void buildLevelPage();
  void buildAmplifierPage();
  void buildReflectionPage();
  void buildOptionsMenu();
  void bindIniKeys();
  void pageShown(int index);
  QLineEdit* field(Field f) const;

  State state_;
  std::array<QLineEdit*, kFieldCount> fields_{};
  QLabel* paeLossDamping_ = nullptr;
  QLabel* paeLossSupply_ = nullptr;
  QLabel* dissipated_ = nullptr;
  QLabel* vswr1Caption_ = nullptr;
  QLabel* vswr2Caption_ = nullptr;
  std::array<QAction*, 3> pageItems_{};
};

}  // namespace decicalc
