/*
 * Builds a non-modal help dialog of word-wrapped labels, one per paragraph, with a single OK
 * button.
 */
#include "ui/graphhelpbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

GraphHelpBox::GraphHelpBox(QWidget* parent) : QDialog(parent) {
  setObjectName("HilfeBox");
  setWindowTitle("Help for Graphics");
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  const char* paragraphs[] = {
      "If the mouse pointer is near the end of an axis you may press the left mouse button. "
      "The other way is to define a rectangle while pressing the right mouse button.",
      "An auto scale is implemented and also you may switch between linear and logarithmic.",
      "You may use either the mouse or the special buttons.",
      "By double-clicking you may define the origin. There is also a copy function available.",
  };
  for (const char* text : paragraphs) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
  // OK hides rather than destroys the dialog, so the same instance can be shown again; being
  // non-modal, it leaves the graph window usable.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);
  layout->addWidget(buttons);
  setMinimumWidth(420);
}

}  // namespace ui
