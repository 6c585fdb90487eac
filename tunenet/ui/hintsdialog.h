// "Hints on Circuit Topologies": three criteria to tick and a suggestion
// of the topologies that suit them.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace tunenet {

class TInfoDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TInfoDlg(QWidget* parent);

  // "Sugestion": the text for the boxes ticked.
  void suggest();
  QString output() const;

 private:
  QCheckBox* few_ = nullptr;
  QCheckBox* wide_ = nullptr;
  QCheckBox* small_ = nullptr;
  QLabel* output_ = nullptr;
};

}  // namespace tunenet
