// The information box: product name on a colour gradient, version and comment.
#pragma once

#include <QDialog>

namespace ui {

struct AppInfo;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  TAboutBox(QWidget* parent, const AppInfo& info);
};

// The gradient panel, also used by the splash.
class GradientPanel : public QWidget {
  Q_OBJECT

 public:
  GradientPanel(const QString& text, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace ui
