/*
 * Builds the modal choice between recalculating the primary side or the secondary side, answered
 * with two buttons. Each button stores its side in chosen_ and accepts, and ask reads chosen_ once
 * exec returns.
 */
#include "coilset/ui/n1n2dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace coilset {

TN1N2Dlg::TN1N2Dlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("N1N2Dlg"));
  setWindowTitle(QStringLiteral("Primary or secondary"));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* explanation =
      new QLabel(QStringLiteral("Depending on your choice the primary or the secondary values are recalculated."), this);
  explanation->setObjectName(QStringLiteral("Label1"));
  explanation->setWordWrap(true);
  // Half the one-line text width plus 40 px keeps the wrapped text to about two lines. For
  // example, a 400 px text gives a 240 px minimum.
  explanation->setMinimumWidth(explanation->fontMetrics().horizontalAdvance(explanation->text()) / 2 + 40);
  auto* question = new QLabel(QStringLiteral("New values for primary or secondary side ?"), this);
  question->setObjectName(QStringLiteral("Label2"));
  column->addWidget(explanation);
  column->addSpacing(6);
  column->addWidget(question);

  auto* row = new QHBoxLayout;
  primary_ = new QPushButton(QStringLiteral("Primary"), this);
  primary_->setObjectName(QStringLiteral("PrimaryBtn"));
  secondary_ = new QPushButton(QStringLiteral("Secondary"), this);
  secondary_->setObjectName(QStringLiteral("SecondaryBtn"));
  secondary_->setDefault(true);
  row->addStretch();
  row->addWidget(primary_);
  row->addWidget(secondary_);
  row->addStretch();
  column->addLayout(row);
  connect(primary_, &QPushButton::clicked, this, [this] {
    chosen_ = Side::Primary;
    accept();
  });
  connect(secondary_, &QPushButton::clicked, this, [this] {
    chosen_ = Side::Secondary;
    accept();
  });
  // layout() is the column built on this dialog. The fixed size constraint holds the dialog at its
  // size hint, so it cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Side TN1N2Dlg::ask(Side current) {
  chosen_ = current;
  // Focus returns to Secondary on every call, matching the default button, so pressing Enter picks
  // it.
  secondary_->setFocus();
  return exec() == QDialog::Accepted ? chosen_ : current;
}

}  // namespace coilset
