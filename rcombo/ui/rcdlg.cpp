/*
 * Builds the modal dialog that asks whether element 1 or element 2 is to be recalculated. Each
 * button stores its ModifyChoice and accepts the dialog. ask() clears the stored choice, focuses
 * #2, blocks in exec() and returns whatever a button stored.
 */
#include "rcombo/ui/rcdlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rcombo {

TRCDlg::TRCDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RCDlg"));
  setWindowTitle(QStringLiteral("Element 1 or 2"));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* note = new QLabel(QStringLiteral("Depending on your choice now the elements values are recalculated."), this);
  note->setObjectName(QStringLiteral("Label1"));
  auto* question = new QLabel(QStringLiteral("Modify element 1 or 2 ?"), this);
  question->setObjectName(QStringLiteral("Label2"));
  column->addWidget(note);
  column->addWidget(question);
  auto* row = new QHBoxLayout;
  button1_ = new QPushButton(QStringLiteral("#1"), this);
  button1_->setObjectName(QStringLiteral("Button1"));
  // With #2 as the default button and #1 not auto-default, Enter picks element 2.
  button1_->setAutoDefault(false);
  button2_ = new QPushButton(QStringLiteral("#2"), this);
  button2_->setObjectName(QStringLiteral("Button2"));
  button2_->setDefault(true);
  row->addStretch();
  row->addWidget(button1_);
  row->addWidget(button2_);
  row->addStretch();
  column->addLayout(row);
  // The dialog is held at the size its contents need, so it cannot be resized.
  column->setSizeConstraint(QLayout::SetFixedSize);
  connect(button1_, &QPushButton::clicked, this, [this] {
    choice_ = ModifyChoice::Element1;
    accept();
  });
  connect(button2_, &QPushButton::clicked, this, [this] {
    choice_ = ModifyChoice::Element2;
    accept();
  });
}

std::optional<ModifyChoice> TRCDlg::ask() {
  // Clearing first makes a close without a click return nothing rather than the previous answer.
  choice_.reset();
  button2_->setFocus();
  exec();
  return choice_;
}

}  // namespace rcombo
