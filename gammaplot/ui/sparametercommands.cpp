#include "gammaplot/ui/sparametercommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "circuit/blockfiles.h"
#include "gammaplot/core/ladderediting.h"
#include "gammaplot/ui/mainwindow.h"
#include "ui/historylist.h"
#include "ui/spardialog.h"
#include "ui/speedlistbutton.h"

namespace gammaplot {

using namespace circuit;

namespace {

QString DefaultChooser(QWidget* parent, const QString& caption, const QString& start) {
  return QFileDialog::getOpenFileName(parent, caption, start, QStringLiteral("S-Parameter Files (*.spm *.s2p)"));
}

// The table as the evaluation keeps it: at most the designer's point capacity.
SBlockTable TableFrom(const ui::TfnEingabeDlg& dialog) {
  SBlockTable t;
  t.pristine = dialog.table();
  if (t.pristine.size() > kMaxBlockPoints) t.pristine.resize(kMaxBlockPoints);
  t.working = t.pristine;
  t.referenceStated = dialog.lastRead().optionLine.present;
  t.referenceImpedance = dialog.lastRead().referenceImpedance;
  return t;
}

QString TooFewPoints(const QString& path) {
  return QStringLiteral("The file %1 holds fewer than two frequency points.").arg(path);
}

}  // namespace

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

SParameterCommands::SParameterCommands(TSDIAppForm* window) : QObject(window), window_(window), chooser_(DefaultChooser) {}

void SParameterCommands::wire() {
  TSDIAppForm& w = *window_;
  if (auto* load = w.findChild<QAction*>(QStringLiteral("SParameterLaden1"))) {
    TSDIAppForm::setHint(load, QStringLiteral("Load a generator S-parameter file"));
    connect(load, &QAction::triggered, this, &SParameterCommands::loadGeneratorFile);
    w.page2FileActions_.append(load);
    load->setEnabled(w.currentPage() == 1);
  }
  if (auto* button = w.findChild<ui::TSpeedListButton*>(QStringLiteral("SParameterBtn"))) {
    button->setEnabled(true);
    TSDIAppForm::setHint(button, QStringLiteral("Load a generator file, save or analyse S-parameters"));
    connect(button, &QToolButton::clicked, this, &SParameterCommands::loadGeneratorFile);
    if (QMenu* menu = button->historyListMenu(); menu && !menu->actions().isEmpty()) {
      QAction* load = menu->actions().first();
      load->setEnabled(true);
      connect(load, &QAction::triggered, this, &SParameterCommands::loadGeneratorFile);
    }
  }
  connect(w.sparHistory_, &ui::THistoryList::clicked, this, [this](const QString& path) { loadGeneratorFileFrom(path); });
  connect(w.fields_[0], &QLineEdit::editingFinished, this, &SParameterCommands::blockNameFinished);
}

void SParameterCommands::enableGeneratorSource(bool enabled) {
  TSDIAppForm& w = *window_;
  QRadioButton* fromFile = w.sources_[static_cast<std::size_t>(GeneratorSource::GeneratorFile)];
  fromFile->setEnabled(enabled);
  TSDIAppForm::setHint(fromFile, enabled ? QStringLiteral("Generator impedance from ") +
                                                   QString::fromStdString(w.generatorFile_.fileName)
                                             : QStringLiteral("Load a generator file first (File, Load S-Parameters)"));
  if (!enabled && w.editor_.settings.generatorSource == GeneratorSource::GeneratorFile) {
    w.sources_[static_cast<std::size_t>(GeneratorSource::RField)]->setChecked(true);
    w.generatorSourceChosen(GeneratorSource::RField);
  }
}

void SParameterCommands::loadGeneratorFile() {
  TSDIAppForm& w = *window_;
  const QString path =
      chooser_(&w, QStringLiteral("Load S-Parameters"), QString::fromStdString(w.generatorFile_.fileName));
  if (path.isEmpty()) {
    w.generatorFile_.loaded = false;
    enableGeneratorSource(false);
    w.recalculateLadder();
    return;
  }
  loadGeneratorFileFrom(path);
}

bool SParameterCommands::loadGeneratorFileFrom(const QString& path) {
  TSDIAppForm& w = *window_;
  ui::TfnEingabeDlg dialog(&w, ui::TfnEingabeDlg::Variant::Table);
  dialog.setFormat(generatorFormat_);
  dialog.setMultiplier(generatorMultiplier_);
  // A failed reading was shown by the dialog; the generator stays as it was.
  if (!dialog.openFile(path)) return false;
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dialog.table().size() < 2) {
    w.message(TooFewPoints(path));
    return false;
  }
  TReflectionChoiceDlg choice(&w);
  choice.setChoice(w.generatorFile_.useS11, w.generatorFile_.useS22);
  if (choice.exec() != QDialog::Accepted) return false;

  GeneratorFile file;
  file.loaded = true;
  file.useS11 = choice.s11();
  file.useS22 = choice.s22();
  file.fileName = path.toStdString();
  file.table = TableFrom(dialog);
  w.generatorFile_ = std::move(file);
  generatorFormat_ = dialog.format();
  generatorMultiplier_ = dialog.multiplier();

  enableGeneratorSource(true);
  if (choice.s11() || choice.s22()) {
    w.sources_[static_cast<std::size_t>(GeneratorSource::GeneratorFile)]->setChecked(true);
    w.generatorSourceChosen(GeneratorSource::GeneratorFile);
  } else {
    w.recalculateLadder();
  }
  w.sparHistory_->add(path);
  return true;
}

void SParameterCommands::chooseBlockFile() {
  TSDIAppForm& w = *window_;
  LadderElement& e = CurrentInputs(w.editor_);
  if (e.kind != ElementKind::SBlock) return;
  const QString path =
      chooser_(&w, QStringLiteral("Load S-Parameters"), QString::fromStdString(BlockFilePath(e.block)));
  if (path.isEmpty()) return;
  // A name cut to the stored length would name another file.
  if (path.toStdString().size() > kMaxBlockFileNameLength) {
    w.message(QStringLiteral("The file name is longer than %1 characters: %2").arg(kMaxBlockFileNameLength).arg(path));
    return;
  }
  SBlockValues block = e.block;
  if (!block.loaded) {
    block.multiplier = 1;
    block.format = engine::SparFormat::MagnitudeAngle;
  }
  ui::TfnEingabeDlg dialog(&w, ui::TfnEingabeDlg::Variant::Table);
  dialog.setFormat(block.format);
  dialog.setMultiplier(block.multiplier);
  if (!dialog.openFile(path)) return;
  if (dialog.exec() != QDialog::Accepted) return;
  SetBlockFileName(block, path.toStdString());
  block.format = dialog.format();
  block.multiplier = dialog.multiplier();
  if (!LoadBlockTable(block).ok) {
    w.message(TooFewPoints(path));
    return;
  }
  e.block = std::move(block);
  w.showInputs();
  w.recalculateLadder();
}

void SParameterCommands::blockNameFinished() {
  TSDIAppForm& w = *window_;
  LadderElement& e = CurrentInputs(w.editor_);
  // Only a name changed since the last reading is read (the field also
  // finishes when it merely loses the focus).
  if (e.kind != ElementKind::SBlock || e.block.loaded || e.block.readFailed) return;
  const std::string name = e.block.fileName;
  if (name.empty() || name.find_first_of("*?") != std::string::npos) return;
  if (!LoadBlockTable(e.block).ok) {
    QApplication::beep();
    w.statusBar()->showMessage(QStringLiteral("S-parameter file not read: ") + QString::fromStdString(name));
  }
  w.recalculateLadder();
}

void SParameterCommands::readPendingBlocks(int typing) {
  Ladder& ladder = window_->editor_.ladder;
  for (int k = 1; k <= std::clamp(ladder.count, 0, kMaxElements); ++k) {
    SBlockValues& block = ladder.At(k).block;
    if (k == typing || ladder.At(k).kind != ElementKind::SBlock || block.loaded || block.readFailed) continue;
    if (LoadBlockTable(block).ok) continue;
    QApplication::beep();
    QApplication::beep();
    window_->statusBar()->showMessage(QStringLiteral("S-parameter file not read: ") +
                                      QString::fromStdString(block.fileName));
  }
}

}  // namespace gammaplot
