// Asks which element follows when the series or parallel value is typed.
#pragma once

#include <QDialog>

#include <optional>

#include "rcombo/core/state.h"

class QPushButton;

namespace rcombo {

class TRCDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TRCDlg(QWidget* parent = nullptr);

  // Modal. The element chosen with "#1" or "#2"; nothing when the dialog
  // was closed without a choice (the last choice then stays).
  std::optional<ModifyChoice> ask();

  QPushButton* button1() const { return button1_; }
  QPushButton* button2() const { return button2_; }

 private:
  QPushButton* button1_ = nullptr;
  QPushButton* button2_ = nullptr;
  std::optional<ModifyChoice> choice_;
};

}  // namespace rcombo
