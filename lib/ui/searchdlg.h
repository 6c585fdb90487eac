// "Search for S-Parameter Files": lists the S-parameter files below a folder
// and hands the one the user double-clicks to the program.
//
// The search runs in the window's own thread and lets the window handle its
// events every few entries, so it can be watched and stopped ("Abort").
// Names match without regard to case ("*.spm" finds "AMP.SPM"); symbolic
// links to folders are not followed (no loops, no walking out of the tree)
// and folders that cannot be read are passed over.
//
// Object names: "SPMCheckBox", "S2PCheckBox", "UnterverzeichnisseCheckBox",
// "OrdnerLabel", "OrdnerBtn" (choose the folder), "DateiListe",
// "HinweisLabel", "OKBtn", "AbbruchBtn", "HilfeBtn".
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ui {

class THilfeBox;

class TSearchCirDlg : public QDialog {
  Q_OBJECT

 public:
  // The window handles its events after this many folder entries.
  static constexpr int kEntriesBetweenEvents = 32;

  // `help` is the program's help box, shown by "Help"; may be null.
  explicit TSearchCirDlg(QWidget* parent = nullptr, THilfeBox* help = nullptr);
  ~TSearchCirDlg() override;

  // The folder searched; the current folder until set.
  void setFolder(const QString& folder);
  QString folder() const { return folder_; }

  // What "OK" does: clears the list and searches. Returns when the search
  // has ended (finished or stopped).
  void startSearch();
  // What "Abort" does while a search runs.
  void stopSearch();
  bool searching() const { return searching_; }

  QStringList foundFiles() const;  // the list's entries, full paths
  // The path chosen by a double click (the dialog's result), else empty.
  QString selectedFile() const { return selected_; }
  void choose(QListWidgetItem* item);  // what a double click does

  void done(int result) override;  // also ends a running search

 Q_SIGNALS:
  void searchFinished(bool stopped);

 private:
  void chooseFolder();
  void abortClicked();
  void showHelp();
  void showFolder();
  // One pass over the tree for files ending in `suffix` (any case); false
  // when stopped.
  bool searchPass(const QString& suffix, bool subfolders);

  QString folder_;
  QString selected_;
  bool searching_ = false;
  bool stopRequested_ = false;
  QPointer<THilfeBox> help_;

  QCheckBox* spmBox_ = nullptr;
  QCheckBox* s2pBox_ = nullptr;
  QCheckBox* subfoldersBox_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QPushButton* folderButton_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace ui
