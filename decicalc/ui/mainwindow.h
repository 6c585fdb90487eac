// The decibel calculator's main window on the shared calculator frame.
#pragma once

#include <QPointer>

#include "decicalc/core/decibel.h"
#include "decicalc/core/inputs.h"
#include "ui/inputform.h"

class QAction;
class QLabel;
class QLineEdit;

namespace decicalc {

ui::AppInfo AppInformation();

// Calculator form on the shared input-form frame, parameterised by State and Trigger; recalculate
// overrides the frame's hook and receives the Trigger of the change.
class TSDIAppForm : public ui::InputForm<State, Trigger> {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);

  void recalculate(Trigger trigger) override;

 private:
  void addField(QWidget* page, Field f, std::string_view name, ui::RowText text);
  void buildLevelPage();
  void buildAmplifierPage();
  void buildReflectionPage();
  void buildOptionsMenu();
  void pageShown(int index);
  QLineEdit* field(Field f) const;

  // One line-edit slot for each of kFieldCount fields, value-initialised to null until the pages
  // are built.
  std::array<QLineEdit*, kFieldCount> fields_{};
  QLabel* paeLossDamping_ = nullptr;
  QLabel* paeLossSupply_ = nullptr;
  QLabel* dissipated_ = nullptr;
  QLabel* vswr1Caption_ = nullptr;
  QLabel* vswr2Caption_ = nullptr;
  // Three menu actions, value-initialised to null until created.
  std::array<QAction*, 3> pageItems_{};
};

}  // namespace decicalc
