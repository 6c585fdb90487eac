/*
 * Builds the non-modal hints dialog: a group of three criteria check boxes, a fixed-size label for
 * the answer, and two buttons. Sugestion passes the three ticks to TopologySuggestion and shows
 * the text it returns. Back only hides the dialog, so the ticks and the last suggestion are still
 * there when it is shown again. output() reads the label back.
 */
#include "tunenet/ui/hintsdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "tunenet/core/hints.h"

namespace tunenet {

TInfoDlg::TInfoDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("InfoDlg"));
  setWindowTitle(QStringLiteral("Hints on Circuit Topologies"));
  // Non-modal, so the main window stays usable while the hints are open.
  setModal(false);
  auto* column = new QVBoxLayout(this);
  auto* criteria = new QGroupBox(QStringLiteral("Criteria"), this);
  auto* boxes = new QVBoxLayout(criteria);
  // Each box is a child of the criteria group and goes into its column, with an object name by
  // which it can be found.
  auto box = [&](const char* name, const char* caption) {
    auto* b = new QCheckBox(QString::fromLatin1(caption), criteria);
    b->setObjectName(QString::fromLatin1(name));
    boxes->addWidget(b);
    return b;
  };
  few_ = box("FewBox", "Few elements");
  wide_ = box("WideBox", "Wide bandwidth");
  small_ = box("SmallBox", "Small elements");
  column->addWidget(criteria);
  auto* outputBox = new QGroupBox(QStringLiteral("Output"), this);
  auto* outputColumn = new QVBoxLayout(outputBox);
  // The label shows kHintsStart until the first suggestion replaces it.
  output_ = new QLabel(QString::fromLatin1(kHintsStart), outputBox);
  output_->setObjectName(QStringLiteral("Ausgabe"));
  output_->setWordWrap(true);
  // Room for the longest suggestion in four lines, so the dialog keeps its size.
  output_->setFixedSize(340, output_->fontMetrics().lineSpacing() * 4 + 6);
  output_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  outputColumn->addWidget(output_);
  column->addWidget(outputBox);
  auto* buttons = new QHBoxLayout;
  auto* suggestion = new QPushButton(QStringLiteral("Sugestion"), this);
  suggestion->setObjectName(QStringLiteral("SugestionBtn"));
  auto* back = new QPushButton(QStringLiteral("Back"), this);
  back->setObjectName(QStringLiteral("BackBtn"));
  connect(suggestion, &QPushButton::clicked, this, &TInfoDlg::suggest);
  // Hides the dialog rather than closing it; the main window, its parent, keeps the same dialog
  // for every later showing.
  connect(back, &QPushButton::clicked, this, &QDialog::hide);
  buttons->addWidget(suggestion);
  buttons->addStretch();
  buttons->addWidget(back);
  column->addLayout(buttons);
  // With a fixed-size constraint the dialog takes its layout's size hint and cannot be resized by
  // the user.
  column->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();  // laid out now, so its texts have their room before it is first shown
}

void TInfoDlg::suggest() {
  // The suggestion text is converted as Latin-1 bytes.
  output_->setText(QString::fromLatin1(TopologySuggestion(few_->isChecked(), wide_->isChecked(), small_->isChecked())));
}

QString TInfoDlg::output() const { return output_->text(); }

}  // namespace tunenet
