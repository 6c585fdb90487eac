// "Axis Scale": the small borderless dialog that asks for one axis limit
// ("xmax=", "ymin=", ...) or an origin ("xo=", "yo="). A typed value outside
// the allowed range beeps and is held at the range's end.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace ui {

class TXmaxDlg1 : public QDialog {
  Q_OBJECT

 public:
  explicit TXmaxDlg1(QWidget* parent = nullptr);

  // Caption of the entry, value shown on opening and the allowed range.
  void setup(const QString& caption, double value, double lower, double upper);
  double value() const { return value_; }
  QLineEdit* edit() const { return edit_; }

  void spinUp();
  void spinDown();

 Q_SIGNALS:
  void beeped();

 private:
  void textEdited(const QString& text);
  void abort();
  void setClamped(double v);
  void showSpun();

  QLabel* caption_ = nullptr;
  QLineEdit* edit_ = nullptr;
  double value_ = 0;
  double original_ = 0;
  double lower_ = 0;
  double upper_ = 0;
};

}  // namespace ui
