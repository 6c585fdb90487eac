/*
 * Builds the "Feedback" dialog from a table of the six network elements and edits a working copy
 * of them. edit() loads the copy into the line edits and runs the dialog. Each keystroke parses
 * and clamps one field into the copy and refreshes the two readouts, and the copy is written back
 * only on OK.
 */
#include "quadnet/ui/feedbackdlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/numeric.h"
#include "engine/valuetext.h"
#include "quadnet/core/readouts.h"
#include "ui/dialogbuttons.h"

namespace quadnet {

namespace {

struct Field {
  const char* name;
  const char* caption;
  const char* unit;
  // This is a pointer to member, so one table entry both reads and writes its element in working_
  // through working_.*value.
  double FeedbackElements::*value;
  Range range;
};

// Voltage feedback (series branch) first, then current feedback (parallel branch).
constexpr std::array<Field, 6> kFields = {{
    {"Rs", "Series Resistance Rs", "Ω", &FeedbackElements::Rs, kResistorRange},
    {"Ls", "Series Inductance Ls", "H", &FeedbackElements::Ls, kInductorRange},
    {"Cs", "Series Capacitance Cs", "F", &FeedbackElements::Cs, kCapacitorRange},
    {"Rp", "Parallel Resistance Rp", "Ω", &FeedbackElements::Rp, kResistorRange},
    {"Lp", "Parallel Inductance Lp", "H", &FeedbackElements::Lp, kInductorRange},
    {"Cp", "Parallel Capacitance Cp", "F", &FeedbackElements::Cp, kCapacitorRange},
}};

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

TGKDlg::TGKDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GKDlg"));
  setWindowTitle(QStringLiteral("Feedback"));
  auto* column = new QVBoxLayout(this);
  column->addWidget(Heading(QStringLiteral("Define Feedback Circuit"), this));
  auto* grid = new QGridLayout;
  column->addLayout(grid);
  // Every field gets the same fixed width, sized for a sample such as " -888.888m" plus 14 pixels
  // of margin.
  const int width = fontMetrics().horizontalAdvance(QStringLiteral(" -888.888m")) + 14;
  int row = 0;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // A bold heading row, spanning all three columns, goes before element 0 (voltage feedback) and
    // before element 3 (current feedback).
    if (i == 0 || i == 3) {
      grid->addWidget(Heading(i == 0 ? QStringLiteral("Voltage Feedback :") : QStringLiteral("Current Feedback :"), this),
                      row++, 0, 1, 3);
    }
    const Field& f = kFields[i];
    grid->addWidget(new QLabel(QString::fromUtf8(f.caption), this), row, 0);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(f.name) + QStringLiteral("Eingabe"));
    edit->setFixedWidth(width);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(f.unit), this), row, 2);
    // textEdited fires only on user typing and not on setText. Because of this, the values edit()
    // writes into the fields do not come back through typed().
    connect(edit, &QLineEdit::textEdited, this, [this, i] { typed(static_cast<int>(i)); });
    edits_[i] = edit;
    ++row;
    // After the last element of each branch (Cs, then Cp), a readout row spanning all columns
    // shows what that branch amounts to.
    if (i == 2 || i == 5) {
      auto* readout = new QLabel(this);
      readout->setObjectName(i == 2 ? QStringLiteral("YpLabel") : QStringLiteral("ZsLabel"));
      // Room for the longest polar text, so the dialog never grows.
      readout->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("equivalent to Z=888.88E+888Ohm·exp(j-188.8°)")));
      grid->addWidget(readout, row++, 0, 1, 3);
      (i == 2 ? yp_ : zs_) = readout;
    }
  }
  column->addLayout(ui::OkAbortRow(this));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool TGKDlg::edit(FeedbackElements& e, double omega) {
  // The dialog works on a copy, so a cancelled dialog leaves the caller's elements untouched.
  // omega_ is kept for the readouts.
  working_ = e;
  omega_ = omega;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // Each value is shown with a leading space in aligned engineering notation, 7 wide with 3
    // decimals.
    edits_[i]->setText(QString::fromStdString(" " + engine::EngFormatAligned(7, 3, working_.*kFields[i].value)));
  }
  showReadouts();
  // On "Abort" or close, `e` keeps its old values and false is returned.
  if (exec() != QDialog::Accepted) return false;
  e = working_;
  return true;
}

void TGKDlg::typed(int index) {
  const Field& f = kFields[static_cast<std::size_t>(index)];
  // The field's text is parsed with engineering prefixes and clamped into that element's range.
  // The field itself keeps the typed text, so a value out of range shows clamped only in the
  // readouts and in what OK returns.
  const double value = engine::EngParse(edits_[static_cast<std::size_t>(index)]->text().toStdString());
  working_.*f.value = engine::ClampD(value, f.range.lo, f.range.hi);
  showReadouts();
}

void TGKDlg::showReadouts() {
  // Both readouts are reformatted from the whole working copy at omega_, not only the branch that
  // changed.
  const FeedbackTexts t = FormatFeedback(working_, omega_);
  yp_->setText(QString::fromStdString(t.y));
  zs_->setText(QString::fromStdString(t.z));
}

}  // namespace quadnet
