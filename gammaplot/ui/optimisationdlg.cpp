/*
 * Builds the optimisation dialog from the kOptimisationFields table. Each field gets one grid row
 * with a caption, a relation sign, a line edit and a unit. Each user edit goes straight into the
 * shared settings through SetOptimisationFieldText. Fill writes back the text
 * OptimisationFieldText makes, at construction and on every window activation, so values changed
 * elsewhere appear when the dialog is next activated. The "Optimization" button only emits
 * optimiseRequested and leaves the writing to whoever is connected.
 */
#include "gammaplot/ui/optimisationdlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/hint.h"

namespace gammaplot {

namespace {

// Indexed by the field's enum value, like the grid row and the edits_ slot, so the names must stay
// in OptimisationField's order.
const char* const kEditNames[] = {"GainGoalEingabe", "ReturnLossGoalEingabe", "StabilityGoalEingabe", "FminEingabe",
                                  "FmaxEingabe",     "PointsEingabe",         "IterationsEingabe"};

// The relation a goal states, between caption and value.
QString Relation(OptimisationField f) {
  // Only the return-loss and stability goals show ">"; the other rows get an empty label, so
  // column 1 is filled in every row.
  return f == OptimisationField::ReturnLossGoal || f == OptimisationField::StabilityGoal ? QStringLiteral(">")
                                                                                         : QString();
}

}  // namespace

TOptimizationDlg::TOptimizationDlg(QWidget* parent, OptimisationSettings* settings)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("OptimierungDlg"));
  setWindowTitle(QStringLiteral("Optimization"));
  setModal(false);
  auto* column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetFixedSize);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  for (const OptimisationFieldInfo& info : kOptimisationFields) {
    // The row comes from the field's enum value, not from its place in the table, so field() finds
    // the same edit the grid shows in that row.
    const int row = static_cast<int>(info.field);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(kEditNames[row]));
    // Room for the widest text a field shows, " -100.00" or "  90.000G".
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral(" 999.999M")) + 16);
    auto* caption = new QLabel(QString::fromUtf8(info.caption), this);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(new QLabel(Relation(info.field), this), row, 1);
    grid->addWidget(edit, row, 2);
    grid->addWidget(new QLabel(QString::fromUtf8(info.unit), this), row, 3);
    edits_[static_cast<std::size_t>(row)] = edit;
    // textEdited fires only on user edits, not on setText, so Fill does not write its formatted
    // text back into the settings.
    connect(edit, &QLineEdit::textEdited, this, [this, f = info.field](const QString& text) {
      SetOptimisationFieldText(*settings_, f, text.toStdString());
    });
  }
  column->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  auto* optimise = new QPushButton(QStringLiteral("Optimization"), this);
  optimise->setObjectName(QStringLiteral("OptimizationBtn"));
  ui::SetHint(optimise, QStringLiteral("Write the optimization file for Aplac"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addStretch();
  buttons->addWidget(optimise);
  buttons->addWidget(cancel);
  column->addLayout(buttons);
  connect(optimise, &QPushButton::clicked, this, &TOptimizationDlg::optimiseRequested);
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
  // Filling here gives the fields values before the first activation event arrives.
  Fill();
}

void TOptimizationDlg::Fill() {
  for (const OptimisationFieldInfo& info : kOptimisationFields) {
    field(info.field)->setText(QString::fromStdString(OptimisationFieldText(*settings_, info.field)));
  }
}

// WindowActivate arrives each time the dialog becomes the active window. The refill replaces text
// typed earlier with the formatted form of what was stored from it.
bool TOptimizationDlg::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Fill();
  return QDialog::event(event);
}

}  // namespace gammaplot
