// The program's help box: a non-modal window of help text; OK hides it.
#pragma once

#include <QDialog>
#include <QStringList>

namespace ui {

class THilfeBox : public QDialog {
  Q_OBJECT

 public:
  THilfeBox(QWidget* parent, const QString& title, const QStringList& lines);
};

}  // namespace ui
