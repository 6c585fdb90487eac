/*
 * Builds the modal dialog for the generator impedance ZG, bound by reference to the shared State
 * it edits. The constructor lays out one captioned row per part from a small table, followed by a
 * row of buttons. Every keystroke in a field goes straight into the state through
 * ApplyGeneratorTyped, so OK and Abort only close the dialog. showEvent reloads both fields from
 * GeneratorText each time the dialog opens, so the text follows changes made elsewhere.
 */
#include "stubline/ui/zgendlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "stubline/core/editing.h"

namespace stubline {

// state_ is a reference, so the State passed in must outlive the dialog.
TZgenDlg::TZgenDlg(QWidget* parent, State& state) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("ZgenDlg"));
  setWindowTitle(QStringLiteral("Generator Impedance"));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  column->addLayout(grid);
  // Each row gives the object-name prefix, the caption, whether it is the imaginary part, and the
  // address of the member that receives the new edit.
  const struct {
    const char* name;
    const char* caption;
    bool imaginary;
    QLineEdit** edit;
  } rows[] = {{"ReZG", "Real Part ZG", false, &real_}, {"ImZG", "Imaginary Part ZG", true, &imaginary_}};
  int row = 0;
  for (const auto& r : rows) {
    auto* caption = new QLabel(QString::fromUtf8(r.caption), this);
    caption->setObjectName(QString::fromLatin1(r.name) + QStringLiteral("Label"));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(r.name) + QStringLiteral("Eingabe"));
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 255, 232); }"));
    // Wide enough for a text as long as " -888.888m" plus a 14-pixel margin for the frame.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral(" -888.888m")) + 14);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ω"), this), row, 2);
    // The flag is copied so the lambda does not refer to the rows table, which ends with the
    // constructor.
    const bool imaginary = r.imaginary;
    // Only the user's own edits count; the texts written on showing do not.
    connect(edit, &QLineEdit::textEdited, this,
            [this, imaginary](const QString& text) { ApplyGeneratorTyped(state_, imaginary, text.toStdString()); });
    *r.edit = edit;
    ++row;
  }

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  auto* abort =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abort"), this);
  abort->setObjectName(QStringLiteral("AbbruchBtn"));
  auto* help = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("&Help"), this);
  help->setObjectName(QStringLiteral("HilfeBtn"));
  for (QPushButton* b : {ok, abort, help}) {
    // With no auto-default button, Enter in a field does not press OK and close the dialog.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  column->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(abort, &QPushButton::clicked, this, &QDialog::reject);
  // Fixing the size to the layout's hint stops the dialog from being resized.
  setFixedSize(sizeHint());
}

void TZgenDlg::showEvent(QShowEvent* event) {
  // setText does not emit textEdited, so loading the fields writes nothing back into the state.
  real_->setText(QString::fromStdString(GeneratorText(state_, false)));
  imaginary_->setText(QString::fromStdString(GeneratorText(state_, true)));
  QDialog::showEvent(event);
}

}  // namespace stubline
