// Asks which side of the ideal transformer follows a change of the turns.
#pragma once

#include <QDialog>

#include "coilset/core/state.h"

class QPushButton;

namespace coilset {

class TN1N2Dlg : public QDialog {
  Q_OBJECT

 public:
  explicit TN1N2Dlg(QWidget* parent);

  // Modal. Returns the side chosen; closing the dialog without a choice
  // keeps `current`.
  Side ask(Side current);

  QPushButton* primaryButton() const { return primary_; }
  QPushButton* secondaryButton() const { return secondary_; }

 private:
  QPushButton* primary_ = nullptr;
  QPushButton* secondary_ = nullptr;
  Side chosen_ = Side::Secondary;
};

}  // namespace coilset
