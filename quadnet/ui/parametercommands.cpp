// The two-port window's commands on whole S-parameter files and on S: the
// table, the manipulation and the conversion dialogs.
#include <QFileInfo>

#include "quadnet/core/device.h"
#include "quadnet/core/fileconversion.h"
#include "quadnet/core/recalculate.h"
#include "quadnet/ui/conversiondlg.h"
#include "quadnet/ui/mainwindow.h"
#include "quadnet/ui/manipulationdlg.h"
#include "quadnet/ui/tabledlg.h"
#include "quadnet/ui/widgettext.h"
#include "ui/questiondlg.h"

namespace quadnet {

void TSDIAppForm::showTable() {
  // Without an existing file the table has nothing to read, so the command stops with a message.
  if (!fileExists_) {
    message(QStringLiteral("Please define S-parameter file!"));
    return;
  }
  engine::SparReadSettings read;
  // The table is read with the same format and multiplier overrides the window uses, so its points
  // match what the window reads from the file.
  read.format = format_;
  read.multiplier = multiplier_;
  const engine::Read<engine::SparData> r = engine::ReadTwoPortTable(settings_.sparFile, read);
  if (!r.ok()) {
    message(Text(r.status.message));
    return;
  }
  // The dialog gets the window's current conversion settings and Z0, so each file point is shown
  // the way the calculator shows the active point.
  TSPTabDlg dialog(this, r.value.table, r.value.referenceImpedance, {SettingsOf(state_), state_.two.Z0});
  dialog.exec();
  // The window is refreshed after the dialog closes, whatever the dialog returned.
  recalculate(Trigger::Everything);
}

void TSDIAppForm::manipulate() {
  TSPmaniDlg dialog(this);
  if (dialog.exec() == QDialog::Accepted) {
    // The shown S becomes the truth, so that the device follows it.
    state_.two.S = Manipulated(state_.two.S, dialog.manipulation());
    Recalculate(state_, ChangeKind::SEdited);
  }
  // This runs on accept and on cancel alike, so the window is redrawn either way.
  recalculate(Trigger::Everything);
}

void TSDIAppForm::convertFile() {
  // With no file chosen yet, the file dialog starts from an empty path rather than from kNoFile's
  // text.
  const QString start = settings_.sparFile == kNoFile ? QString() : Text(settings_.sparFile);
  const QString input = chooser_(QStringLiteral("Convert S-Parameter File"), start, false);
  if (input.isEmpty()) return;
  TKonvertDlg dialog(this, state_.feedbackOn);
  if (dialog.exec() != QDialog::Accepted) return;
  const OutputName name = OutputFileName(input.toStdString(), dialog.output());
  if (!name.error.empty()) {
    message(Text(name.error));
    return;
  }
  // The overwrite question comes before any conversion, so an existing file is only written when
  // the answer is 1.
  if (QFileInfo::exists(Text(name.path)) &&
      ui::TQuestionDlg::Ask(this, QStringLiteral("The file %1 exists. Overwrite it?").arg(Text(name.path)),
                            {QStringLiteral("&Yes"), QStringLiteral("&No")}) != 1) {
    return;
  }
  engine::SparReadSettings read;
  read.format = format_;
  read.multiplier = multiplier_;
  const ConvertFileResult r =
      ConvertFile(input.toStdString(), read, dialog.output(), {SettingsOf(state_), state_.two.Z0}, dialog.prefixes());
  // A successful conversion shows nothing; only a failure shows its message.
  if (!r.status.ok) message(Text(r.status.message));
}

}  // namespace quadnet
