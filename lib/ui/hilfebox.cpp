/*
 * Builds a non-modal help dialog that shows each given line as a word-wrapped, selectable label,
 * 420 pixels wide, stacked above a centred OK button.
 */
#include "ui/hilfebox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

THilfeBox::THilfeBox(QWidget* parent, const QString& title, const QStringList& lines)
    : QDialog(parent) {
  setObjectName(QStringLiteral("HilfeBox"));
  setWindowTitle(title);
  setModal(false);
  auto* column = new QVBoxLayout(this);
  for (const QString& line : lines) {
    auto* label = new QLabel(line, this);
    label->setWordWrap(true);
    label->setFixedWidth(420);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(label);
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  // OK only hides the dialog, so the object and its labels remain and it can be shown again.
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  column->addWidget(ok, 0, Qt::AlignHCenter);
  // Fixes the window at the layout's size hint, so the user cannot resize it.
  column->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ui
