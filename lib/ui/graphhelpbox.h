// "Help for Graphics": a small non-modal help window of the graph windows;
// its OK button hides it.
#pragma once

#include <QDialog>

namespace ui {

class GraphHelpBox : public QDialog {
  Q_OBJECT

 public:
  explicit GraphHelpBox(QWidget* parent = nullptr);
};

}  // namespace ui
