/*
 * Edits the three Monte-Carlo tolerances in a modal dialog through a working copy. Each line edit
 * writes its parsed, clamped value into working_ as the user types. OK copies working_ over the
 * caller's tolerances and accepts. Abort rejects and leaves the caller's tolerances unchanged.
 * refresh reloads the working copy from the caller's values and rewrites the edits; the
 * constructor calls it once.
 */
#include "tunenet/ui/tolerancedialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/valuetext.h"

namespace tunenet {

namespace {

// These are in the same order as the captions and object names, so index i ties row i of the grid
// to its field.
double MatchTolerances::*const kFields[3] = {&MatchTolerances::capacitance, &MatchTolerances::inductance,
                                             &MatchTolerances::impedance};

}  // namespace

TToldlg::TToldlg(QWidget* parent, MatchTolerances* tolerances)
    : QDialog(parent), tolerances_(tolerances), working_(*tolerances) {
  setObjectName(QStringLiteral("Toldlg"));
  setWindowTitle(QStringLiteral("Monte-Carlo Analysis"));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("Input"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  column->addWidget(heading);
  auto* grid = new QGridLayout;
  const char* captions[3] = {"Capacitance Tolerances", "Inductance Tolerances", "Charac. Imp. Tolerance"};
  const char* names[3] = {"CTolEingabe", "LTolEingabe", "ZTolEingabe"};
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), i, 0);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(names[i]));
    // Wide enough for the text refresh writes, a space and up to four digits with one decimal,
    // plus a margin.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral(" 8888.8")) + 16);
    grid->addWidget(edit, i, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), i, 2);
    // textEdited fires only on user edits, not on setText, so refresh writing the fields does not
    // parse its own text back.
    connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      // Each keystroke stores the value at once, held within kToleranceRange.
      working_.*kFields[i] = engine::Clamp(engine::EngParse(text.toStdString()), kToleranceRange);
    });
    edits_[i] = edit;
  }
  column->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* abort = new QPushButton(QStringLiteral("Abort"), this);
  abort->setObjectName(QStringLiteral("AbortBtn"));
  // OK goes through accepted() so the tolerances are copied back before the dialog closes.
  connect(ok, &QPushButton::clicked, this, &TToldlg::accepted);
  connect(abort, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(abort);
  column->addLayout(buttons);
  // The dialog keeps the size its layout needs and cannot be resized.
  column->setSizeConstraint(QLayout::SetFixedSize);
  refresh();
  adjustSize();  // laid out now, so its texts have their room before it is first shown
}

void TToldlg::refresh() {
  working_ = *tolerances_;
  for (int i = 0; i < 3; ++i) {
    edits_[i]->setText(QString::fromStdString(" " + engine::FieldFormat(6, 1, working_.*kFields[i])));
  }
}

void TToldlg::accepted() {
  *tolerances_ = working_;
  accept();
}

}  // namespace tunenet
