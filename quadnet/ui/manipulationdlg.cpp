/*
 * Builds the S-parameter manipulation dialog as a column of four check boxes above an OK/abort
 * row, and turns the ticked boxes into a Manipulation. Each reciprocal and symmetrical pair is
 * wired through toggled signals so that ticking one clears the other. As a result, manipulation()
 * finds at most one ticked box per pair; callers read it after exec() accepts.
 */
#include "quadnet/ui/manipulationdlg.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "ui/dialogbuttons.h"

namespace quadnet {

namespace {

// Ticking one box of a pair clears the other.
void Exclusive(QCheckBox* a, QCheckBox* b) {
  QObject::connect(a, &QCheckBox::toggled, b, [b](bool on) {
    // Only a tick clears the partner. Unticking leaves it alone, so both boxes may end up clear
    // and the pair then gives None.
    if (on) b->setChecked(false);
  });
  QObject::connect(b, &QCheckBox::toggled, a, [a](bool on) {
    if (on) a->setChecked(false);
  });
}

PairOperation Operation(const QCheckBox* copy, const QCheckBox* average) {
  // Average is tested before Copy. With neither box ticked, the pair gives None.
  if (average->isChecked()) return PairOperation::Average;
  return copy->isChecked() ? PairOperation::Copy : PairOperation::None;
}

}  // namespace

TSPmaniDlg::TSPmaniDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SPmaniDlg"));
  setWindowTitle(QStringLiteral("Manipulate S-Parameters"));
  auto* column = new QVBoxLayout(this);
  const auto box = [this, column](const char* name, const char* caption) {
    auto* b = new QCheckBox(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    column->addWidget(b);
    return b;
  };
  reciprocal_ = box("ReziprokCheck", "Reciprocal : S12 -> S21");
  reciprocalAverage_ = box("ReziprokMittelCheck", "Reciprocal + Average : S21=S12 -> (S21+S12)/2");
  symmetrical_ = box("SymmetrischCheck", "Symmetrical : S22 -> S11");
  symmetricalAverage_ = box("SymmetrischMittelCheck", "Symmetrical + Average : S11=S22 -> (S11+S22)/2");
  Exclusive(reciprocal_, reciprocalAverage_);
  Exclusive(symmetrical_, symmetricalAverage_);
  column->addLayout(ui::OkAbortRow(this));
  setFixedSize(sizeHint());
}

Manipulation TSPmaniDlg::manipulation() const {
  return {Operation(reciprocal_, reciprocalAverage_), Operation(symmetrical_, symmetricalAverage_)};
}

}  // namespace quadnet
