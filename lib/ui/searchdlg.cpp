/*
 * Builds the modal search dialog and runs the file search on the GUI thread. startSearch clears
 * the list, disables OK and the folder button, then runs searchPass for ".spm" and, unless that
 * pass was stopped, for ".s2p"; each pass walks folder_ with QDirIterator and appends the full
 * path of every matching file to the list. Every kEntriesBetweenEvents entries a pass handles
 * pending events, and that is when "Abort" or closing the window can set stopRequested_ through
 * stopSearch, which makes the pass return false. A double click stores the clicked path in
 * selected_ and accepts the dialog.
 */
#include "ui/searchdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/hilfebox.h"
#include "ui/hint.h"

namespace ui {

TSearchCirDlg::TSearchCirDlg(QWidget* parent, THilfeBox* help)
    : QDialog(parent), folder_(QDir::currentPath()), help_(help) {
  setObjectName(QStringLiteral("SearchCirDlg"));
  setWindowTitle(QStringLiteral("Search for S-Parameter Files"));
  setModal(true);
  auto* column = new QVBoxLayout(this);

  auto* folderRow = new QHBoxLayout;
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName(QStringLiteral("OrdnerLabel"));
  // With the Ignored horizontal policy a long path is cut off instead of widening the dialog; the
  // full path stays readable in the tool tip that showFolder sets.
  folderLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  folderLabel_->setMinimumWidth(200);
  folderButton_ = new QPushButton(QStringLiteral("Folder..."), this);
  folderButton_->setObjectName(QStringLiteral("OrdnerBtn"));
  SetHint(folderButton_, QStringLiteral("Choose the folder to search"));
  folderButton_->setAutoDefault(false);
  connect(folderButton_, &QPushButton::clicked, this, &TSearchCirDlg::chooseFolder);
  folderRow->addWidget(folderLabel_, 1);
  folderRow->addWidget(folderButton_);
  column->addLayout(folderRow);

  auto* boxes = new QHBoxLayout;
  spmBox_ = new QCheckBox(QStringLiteral("*.SPM"), this);
  spmBox_->setObjectName(QStringLiteral("SPMCheckBox"));
  spmBox_->setChecked(true);
  s2pBox_ = new QCheckBox(QStringLiteral("*.S2P"), this);
  s2pBox_->setObjectName(QStringLiteral("S2PCheckBox"));
  subfoldersBox_ = new QCheckBox(QStringLiteral("incl. Subdirectories"), this);
  subfoldersBox_->setObjectName(QStringLiteral("UnterverzeichnisseCheckBox"));
  subfoldersBox_->setChecked(true);
  boxes->addWidget(spmBox_);
  boxes->addWidget(s2pBox_);
  boxes->addSpacing(12);
  boxes->addWidget(subfoldersBox_);
  boxes->addStretch(1);
  column->addLayout(boxes);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("DateiListe"));
  list_->setMinimumSize(520, 240);
  connect(list_, &QListWidget::itemDoubleClicked, this, &TSearchCirDlg::choose);
  column->addWidget(list_, 1);

  auto* note = new QLabel(QStringLiteral("File can be loaded via double click"), this);
  note->setObjectName(QStringLiteral("HinweisLabel"));
  column->addWidget(note);

  auto* buttons = new QHBoxLayout;
  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  SetHint(okButton_, QStringLiteral("Start Search"));
  auto* abort = new QPushButton(QStringLiteral("Abort"), this);
  abort->setObjectName(QStringLiteral("AbbruchBtn"));
  auto* helpButton = new QPushButton(QStringLiteral("Help"), this);
  helpButton->setObjectName(QStringLiteral("HilfeBtn"));
  // With autoDefault off, none of these buttons becomes the dialog's default when it takes focus,
  // so Return does not start a search or close the dialog.
  for (QPushButton* b : {okButton_, abort, helpButton}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  connect(okButton_, &QPushButton::clicked, this, &TSearchCirDlg::startSearch);
  connect(abort, &QPushButton::clicked, this, &TSearchCirDlg::abortClicked);
  connect(helpButton, &QPushButton::clicked, this, &TSearchCirDlg::showHelp);
  column->addLayout(buttons);
  // Needs folderLabel_ to exist already; shows the starting folder.
  showFolder();
}

TSearchCirDlg::~TSearchCirDlg() = default;

void TSearchCirDlg::setFolder(const QString& folder) {
  // A relative folder is resolved against the current folder, so the label and every listed path
  // are absolute.
  folder_ = QDir(folder).absolutePath();
  showFolder();
}

void TSearchCirDlg::showFolder() {
  folderLabel_->setText(QDir::toNativeSeparators(folder_));
  folderLabel_->setToolTip(folderLabel_->text());
}

void TSearchCirDlg::chooseFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Search in"), folder_);
  // An empty result means the folder dialog was cancelled, and the folder stays as it was.
  if (!folder.isEmpty()) setFolder(folder);
}

QStringList TSearchCirDlg::foundFiles() const {
  QStringList files;
  for (int i = 0; i < list_->count(); ++i) files << list_->item(i)->text();
  return files;
}

void TSearchCirDlg::startSearch() {
  // startSearch is public and can be reached while processEvents runs inside a pass; this guard
  // keeps searches from nesting.
  if (searching_) return;
  // With neither type ticked there is nothing to look for, so the old list is kept.
  if (!spmBox_->isChecked() && !s2pBox_->isChecked()) {
    QMessageBox::information(this, windowTitle(), QStringLiteral("Bitte einen Dateityp auswählen."));
    return;
  }
  list_->clear();
  searching_ = true;
  stopRequested_ = false;
  okButton_->setEnabled(false);
  folderButton_->setEnabled(false);
  // The window may be closed (and deleted by its owner) while events are handled.
  const QPointer<TSearchCirDlg> self(this);
  const bool subfolders = subfoldersBox_->isChecked();
  bool complete = true;
  // complete stays true when "*.SPM" is unticked, so the S2P pass still runs; a stopped SPM pass
  // skips the S2P pass.
  if (spmBox_->isChecked()) complete = searchPass(QStringLiteral(".spm"), subfolders);
  // self is null once the dialog was deleted while events were handled; no member may be touched
  // then, and searchFinished is not emitted.
  if (!self) return;
  if (complete && s2pBox_->isChecked()) complete = searchPass(QStringLiteral(".s2p"), subfolders);
  if (!self) return;
  // Runs after a finished and after a stopped search alike; the signal reports stopped as
  // !complete.
  searching_ = false;
  okButton_->setEnabled(true);
  folderButton_->setEnabled(true);
  QApplication::beep();
  emit searchFinished(!complete);
}

bool TSearchCirDlg::searchPass(const QString& suffix, bool subfolders) {
  const QPointer<TSearchCirDlg> self(this);
  // Without FollowSymlinks the iterator never enters a linked folder; a
  // folder it cannot open yields no entries and the walk goes on.
  QDirIterator it(folder_, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                  subfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
  // Counts every entry, folders included, so event rounds also happen in trees with few matches:
  // 100 entries give rounds after 32, 64 and 96.
  int sinceEvents = 0;
  while (it.hasNext()) {
    const QFileInfo entry = it.nextFileInfo();
    if (entry.isFile() && entry.fileName().endsWith(suffix, Qt::CaseInsensitive)) {
      list_->addItem(QDir::toNativeSeparators(entry.absoluteFilePath()));
    }
    if (++sinceEvents >= kEntriesBetweenEvents) {
      sinceEvents = 0;
      QCoreApplication::processEvents();
      // A stop is seen only here, so up to 31 more entries can be listed after "Abort".
      if (!self || stopRequested_) return false;
    }
  }
  return true;
}

void TSearchCirDlg::stopSearch() {
  // startSearch clears the flag at each start, so a request made outside a search has nothing to
  // act on and is not stored.
  if (searching_) stopRequested_ = true;
}

void TSearchCirDlg::abortClicked() {
  // During a search "Abort" only stops it, keeping the dialog and its partial list open; a second
  // click closes the dialog.
  if (searching_) {
    stopSearch();
    return;
  }
  reject();
}

void TSearchCirDlg::done(int result) {
  // Every way of closing (accept, reject, Escape) ends here, so a running pass returns at its next
  // event round.
  stopSearch();
  QDialog::done(result);
}

void TSearchCirDlg::choose(QListWidgetItem* item) {
  if (!item) return;
  selected_ = item->text();
  QMessageBox::information(this, windowTitle(), QStringLiteral("Ausgewählt wurde : ") + selected_);
  accept();
}

void TSearchCirDlg::showHelp() {
  // help_ is a QPointer, so a help box deleted meanwhile reads as null here.
  if (!help_) return;
  // Modal over this modal dialog, so the help can be read and closed.
  help_->exec();
}

}  // namespace ui
