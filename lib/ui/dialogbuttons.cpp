/*
 * The buttons are parented to the dialog, but the row has no parent until the caller adds it to a
 * layout.
 */
#include "ui/dialogbuttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace ui {

QHBoxLayout* OkAbortRow(QDialog* dialog) {
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* abort = new QPushButton(QStringLiteral("Abort"), dialog);
  abort->setObjectName(QStringLiteral("AbbruchBtn"));
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(abort, &QPushButton::clicked, dialog, &QDialog::reject);
  // The stretch in front pushes both buttons to the right.
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(abort);
  return row;
}

}  // namespace ui
