// Up and down arrow buttons beside an input edit. They repeat while held.
#pragma once

#include <QWidget>

class QToolButton;

namespace ui {

class TSpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButton(QWidget* parent = nullptr);
  QToolButton* upButton() const { return up_; }      // objectName "UpButton"
  QToolButton* downButton() const { return down_; }  // objectName "DownButton"

 Q_SIGNALS:
  void upClicked();
  void downClicked();

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace ui
