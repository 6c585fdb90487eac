/*
 * Builds the search dialog in code and runs the search synchronously in startSearch(). The text
 * field is split into a folder and a mask, and QDirIterator walks the matching files. Every
 * kEntriesBetweenEvents entries the event loop runs, so the list fills on screen, Close works and
 * the dialog may even be destroyed. done() only raises a stop flag that the loop checks at those
 * points. A double click stores the chosen path with forward slashes and accepts.
 */
#include "gammaplot/ui/circuitsearchdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/hilfebox.h"
#include "ui/hint.h"

namespace gammaplot {

TSearchCircuitsDlg::TSearchCircuitsDlg(QWidget* parent, ui::THilfeBox* help) : QDialog(parent), help_(help) {
  setObjectName(QStringLiteral("SearchCircuitsDlg"));
  setWindowTitle(QStringLiteral("Search Circuits"));
  setModal(true);
  auto* column = new QVBoxLayout(this);

  auto* fileRow = new QHBoxLayout;
  auto* fileLabel = new QLabel(QStringLiteral("File"), this);
  // The field starts with the home folder and the mask "*.gpc" in native separators.
  mask_ = new QLineEdit(QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/*.gpc")), this);
  mask_->setObjectName(QStringLiteral("DateiEingabe"));
  mask_->setMinimumWidth(360);
  fileLabel->setBuddy(mask_);
  subfoldersBox_ = new QCheckBox(QStringLiteral("incl. subdirectories"), this);
  subfoldersBox_->setObjectName(QStringLiteral("UnterverzeichnisseCheckBox"));
  subfoldersBox_->setChecked(true);
  fileRow->addWidget(fileLabel);
  fileRow->addWidget(mask_, 1);
  fileRow->addSpacing(8);
  fileRow->addWidget(subfoldersBox_);
  column->addLayout(fileRow);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("DateiListe"));
  list_->setMinimumSize(560, 240);
  connect(list_, &QListWidget::itemDoubleClicked, this, &TSearchCircuitsDlg::choose);
  column->addWidget(list_, 1);

  auto* note = new QLabel(QStringLiteral("Circuit can be loaded by double click"), this);
  note->setObjectName(QStringLiteral("HinweisLabel"));
  column->addWidget(note);

  auto* buttons = new QHBoxLayout;
  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  ui::SetHint(okButton_, QStringLiteral("Starten der Suche"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("SchliessenBtn"));
  auto* helpButton = new QPushButton(QStringLiteral("Help"), this);
  helpButton->setObjectName(QStringLiteral("HilfeBtn"));
  for (QPushButton* b : {okButton_, close, helpButton}) {
    // With no auto-default button, Enter in the text field presses none of the three.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  connect(okButton_, &QPushButton::clicked, this, &TSearchCircuitsDlg::startSearch);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(helpButton, &QPushButton::clicked, this, &TSearchCircuitsDlg::showHelp);
  column->addLayout(buttons);
}

TSearchCircuitsDlg::~TSearchCircuitsDlg() = default;

QStringList TSearchCircuitsDlg::foundFiles() const {
  QStringList files;
  for (int i = 0; i < list_->count(); ++i) files << list_->item(i)->text();
  return files;
}

void TSearchCircuitsDlg::startSearch() {
  // processEvents() inside the loop can lead back here, for example through a direct call; a
  // running search is not restarted.
  if (searching_) return;
  list_->clear();
  // "folder/mask": the mask is the last part of the path; a folder alone
  // finds every circuit file in it.
  const QString text = QDir::fromNativeSeparators(mask_->text().trimmed());
  // Empty text searches the current folder. "C:\designs\*.gpc" gives folder "C:/designs" and mask
  // "*.gpc"; "C:\designs" alone, being a folder, becomes the folder with mask "*.gpc".
  QFileInfo given(QDir::cleanPath(text.isEmpty() ? QStringLiteral(".") : text));
  QString folder = given.path();
  QString mask = given.fileName();
  if (given.isDir()) {
    folder = given.filePath();
    mask = QStringLiteral("*.gpc");
  }
  searching_ = true;
  stopRequested_ = false;
  okButton_->setEnabled(false);
  // The dialog can be deleted while events are processed; the QPointer lets the loop notice and
  // return without touching members.
  const QPointer<TSearchCircuitsDlg> self(this);
  QDirIterator it(folder, {mask}, QDir::Files,
                  subfoldersBox_->isChecked() ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
  int sinceEvents = 0;
  while (it.hasNext()) {
    const QFileInfo entry = it.nextFileInfo();
    if (entry.isFile()) list_->addItem(QDir::toNativeSeparators(entry.absoluteFilePath()));
    // With 32 entries between events, 100 files give three event rounds.
    if (++sinceEvents >= kEntriesBetweenEvents) {
      sinceEvents = 0;
      QCoreApplication::processEvents();
      if (!self) return;
      // A stop ends the walk but still goes through the normal end: OK enabled again, beep and
      // searchFinished().
      if (stopRequested_) break;
    }
  }
  searching_ = false;
  okButton_->setEnabled(true);
  QApplication::beep();
  emit searchFinished();
}

void TSearchCircuitsDlg::done(int result) {
  // The loop sees the flag only after its next processEvents() call.
  if (searching_) stopRequested_ = true;
  QDialog::done(result);
}

void TSearchCircuitsDlg::choose(QListWidgetItem* item) {
  if (!item) return;
  // The list shows native separators; the stored path uses forward slashes.
  selected_ = QDir::fromNativeSeparators(item->text());
  if (!quiet_) QMessageBox::information(this, windowTitle(), QStringLiteral("Selected file : ") + item->text());
  accept();
}

void TSearchCircuitsDlg::showHelp() {
  if (help_) help_->exec();
}

}  // namespace gammaplot
