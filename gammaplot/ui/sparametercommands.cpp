/*
 * Loads S-parameter data into the designer: the generator file of page 2 and the files behind the
 * ladder's S-parameter blocks. Each reading goes through the table dialog, which opens the file,
 * shows it and reports its own failures. The result must hold at least two points before it
 * replaces anything, so a cancel or a failed reading leaves the document unchanged. The rest of
 * the window learns of changes only through document_.notify. The generator's format and
 * multiplier are remembered here for the next load; each block keeps its own.
 */
#include "gammaplot/ui/sparametercommands.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include <algorithm>

#include "circuit/blockfiles.h"
#include "gammaplot/core/ladderediting.h"
#include "gammaplot/ui/designerdocument.h"
#include "gammaplot/ui/designermenus.h"
#include "gammaplot/ui/designerservices.h"
#include "ui/spardialog.h"

namespace gammaplot {

using namespace circuit;
using Change = DesignerDocument::Change;

namespace {

// The table as the evaluation keeps it: at most the designer's point capacity.
SBlockTable TableFrom(const ui::TfnEingabeDlg& dialog) {
  // Points past kMaxBlockPoints are dropped, and working starts as a copy of pristine. Whether a
  // reference impedance was stated follows from whether the option line was present.
  SBlockTable t;
  t.pristine = dialog.table();
  if (t.pristine.size() > kMaxBlockPoints) t.pristine.resize(kMaxBlockPoints);
  t.working = t.pristine;
  t.referenceStated = dialog.lastRead().optionLine.present;
  t.referenceImpedance = dialog.lastRead().referenceImpedance;
  return t;
}

// Shared by the generator load, which checks the dialog's table, and the block load, which shows
// it when LoadBlockTable fails.
QString TooFewPoints(const QString& path) {
  return QStringLiteral("The file %1 holds fewer than two frequency points.").arg(path);
}

}  // namespace

// S11 starts ticked until setChoice overrides it; OK is accepted with both boxes unticked.
TReflectionChoiceDlg::TReflectionChoiceDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ReflexionDlg"));
  setWindowTitle(QStringLiteral("Load S-Parameters"));
  auto* layout = new QVBoxLayout(this);
  s11_ = new QCheckBox(QStringLiteral("Input Reflection S11"), this);
  s11_->setObjectName(QStringLiteral("S11Check"));
  s11_->setChecked(true);
  s22_ = new QCheckBox(QStringLiteral("Output Reflection S22"), this);
  s22_->setObjectName(QStringLiteral("S22Check"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(s11_);
  layout->addWidget(s22_);
  layout->addWidget(buttons);
}

void TReflectionChoiceDlg::setChoice(bool s11, bool s22) {
  s11_->setChecked(s11);
  s22_->setChecked(s22);
}

bool TReflectionChoiceDlg::s11() const { return s11_->isChecked(); }
bool TReflectionChoiceDlg::s22() const { return s22_->isChecked(); }

SParameterCommands::SParameterCommands(DesignerDocument& document, DesignerServices& services, QObject* parent)
    : QObject(parent), document_(document), services_(services) {}

void SParameterCommands::attach(DesignerMenus& menus) {
  menus.bindPage2Action(QStringLiteral("SParameterLaden1"), QStringLiteral("Load a generator S-parameter file"), this,
                        [this] { loadGeneratorFile(); });
  menus.bindListButton(QStringLiteral("SParameterBtn"),
                       QStringLiteral("Load a generator file, save or analyse S-parameters"), this,
                       [this] { loadGeneratorFile(); });
  menus.bindListItem(QStringLiteral("SParameterBtn"), QStringLiteral("&Load"), this, [this] { loadGeneratorFile(); });
}

QString SParameterCommands::Choose(const std::string& start) {
  return services_.chooseFile({false, QStringLiteral("Load S-Parameters"),
                               QStringLiteral("S-Parameter Files (*.spm *.s2p)"), {}, QString::fromStdString(start)});
}

// A cancelled chooser is not a no-op: the generator file is marked unloaded, and both a
// generator-file change and a ladder change are notified. The chooser starts from the current file
// name.
void SParameterCommands::loadGeneratorFile() {
  const QString path = Choose(document_.generatorFile().fileName);
  if (path.isEmpty()) {
    document_.generatorFile().loaded = false;
    document_.notify(Change::GeneratorFile);
    document_.notify(Change::Ladder);
    return;
  }
  loadGeneratorFileFrom(path);
}

// Returns true only when the new file has replaced the generator. The file is opened, the dialog
// accepted, two or more points checked and the reflections chosen; any refusal returns before the
// document is touched. The choice starts from the previous useS11 and useS22.
bool SParameterCommands::loadGeneratorFileFrom(const QString& path) {
  QWidget* parent = services_.dialogParent();
  ui::TfnEingabeDlg dialog(parent, ui::TfnEingabeDlg::Variant::Table);
  dialog.setFormat(generatorFormat_);
  dialog.setMultiplier(generatorMultiplier_);
  // A failed reading was shown by the dialog; the generator stays as it was.
  if (!dialog.openFile(path)) return false;
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dialog.table().size() < 2) {
    services_.showMessage(TooFewPoints(path));
    return false;
  }
  TReflectionChoiceDlg choice(parent);
  choice.setChoice(document_.generatorFile().useS11, document_.generatorFile().useS22);
  if (choice.exec() != QDialog::Accepted) return false;

  GeneratorFile file;
  file.loaded = true;
  file.useS11 = choice.s11();
  file.useS22 = choice.s22();
  file.fileName = path.toStdString();
  file.table = TableFrom(dialog);
  document_.generatorFile() = std::move(file);
  generatorFormat_ = dialog.format();
  generatorMultiplier_ = dialog.multiplier();

  // With either reflection ticked, the generator source switches to the file and that change is
  // notified. With neither ticked, the source stays as it was and only the ladder is recalculated.
  document_.notify(Change::GeneratorFile);
  if (choice.s11() || choice.s22()) {
    document_.settings().generatorSource = GeneratorSource::GeneratorFile;
    document_.notify(Change::GeneratorSource);
  } else {
    document_.notify(Change::Ladder);
  }
  // Only a load that succeeded enters the recent S-parameter list.
  services_.rememberFile(RecentList::SParameters, path);
  return true;
}

// Acts only when the current element is an S-parameter block. The work is done on a copy, so a
// cancel or a failed LoadBlockTable leaves the element untouched, and Element is notified only on
// success. A block never loaded starts the dialog at multiplier 1 and magnitude-angle format.
void SParameterCommands::chooseBlockFile() {
  LadderElement& e = CurrentInputs(document_.editor());
  if (e.kind != ElementKind::SBlock) return;
  const QString path = Choose(BlockFilePath(e.block));
  if (path.isEmpty()) return;
  // A name cut to the stored length would name another file.
  if (path.toStdString().size() > kMaxBlockFileNameLength) {
    services_.showMessage(
        QStringLiteral("The file name is longer than %1 characters: %2").arg(kMaxBlockFileNameLength).arg(path));
    return;
  }
  SBlockValues block = e.block;
  if (!block.loaded) {
    block.multiplier = 1;
    block.format = engine::SparFormat::MagnitudeAngle;
  }
  ui::TfnEingabeDlg dialog(services_.dialogParent(), ui::TfnEingabeDlg::Variant::Table);
  dialog.setFormat(block.format);
  dialog.setMultiplier(block.multiplier);
  if (!dialog.openFile(path)) return;
  if (dialog.exec() != QDialog::Accepted) return;
  SetBlockFileName(block, path.toStdString());
  block.format = dialog.format();
  block.multiplier = dialog.multiplier();
  if (!LoadBlockTable(block).ok) {
    services_.showMessage(TooFewPoints(path));
    return;
  }
  e.block = std::move(block);
  document_.notify(Change::Element);
}

// Empty names and names containing "*" or "?" are not read. A failed reading beeps and puts the
// name in the status line. The ladder change is notified whether or not the reading succeeded.
void SParameterCommands::blockNameFinished() {
  LadderElement& e = CurrentInputs(document_.editor());
  // Only a name changed since the last reading is read (the field also
  // finishes when it merely loses the focus).
  if (e.kind != ElementKind::SBlock || e.block.loaded || e.block.readFailed) return;
  const std::string name = e.block.fileName;
  if (name.empty() || name.find_first_of("*?") != std::string::npos) return;
  if (!LoadBlockTable(e.block).ok) {
    services_.beep();
    services_.showStatus(QStringLiteral("S-parameter file not read: ") + QString::fromStdString(name));
  }
  document_.notify(Change::Ladder);
}

// Walks elements 1..count, with count clamped to 0..kMaxElements. It skips the element numbered
// typing, other kinds, and blocks already loaded or failed; with count 3 and typing 2, only
// elements 1 and 3 are tried. Each failure beeps twice and replaces the status text. No change is
// notified here.
void SParameterCommands::readPendingBlocks(int typing) {
  Ladder& ladder = document_.ladder();
  for (int k = 1; k <= std::clamp(ladder.count, 0, kMaxElements); ++k) {
    SBlockValues& block = ladder.At(k).block;
    if (k == typing || ladder.At(k).kind != ElementKind::SBlock || block.loaded || block.readFailed) continue;
    if (LoadBlockTable(block).ok) continue;
    services_.beep();
    services_.beep();
    services_.showStatus(QStringLiteral("S-parameter file not read: ") + QString::fromStdString(block.fileName));
  }
}

}  // namespace gammaplot
