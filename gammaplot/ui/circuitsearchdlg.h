// "Search Circuits": lists the circuit files that match a path with a
// wildcard mask ("~/designs/*.gpc"), below subfolders too when ticked, and
// hands the one the user double-clicks to the designer.
//
// The search runs in the window's own thread and lets the window handle its
// events every few entries, so it can be watched and closed. Names match
// without regard to case; symbolic links to folders are not followed and
// folders that cannot be read are passed over.
//
// Object names: "DateiEingabe", "UnterverzeichnisseCheckBox", "DateiListe",
// "HinweisLabel", "OKBtn", "SchliessenBtn", "HilfeBtn".
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ui {
class THilfeBox;
}

namespace gammaplot {

class TSearchCircuitsDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kEntriesBetweenEvents = 32;

  // `help` is shown by "Help"; may be null.
  explicit TSearchCircuitsDlg(QWidget* parent = nullptr, ui::THilfeBox* help = nullptr);
  ~TSearchCircuitsDlg() override;

  // What "OK" does: clears the list and searches; returns when done.
  void startSearch();
  QStringList foundFiles() const;
  QString selectedFile() const { return selected_; }
  void choose(QListWidgetItem* item);  // what a double click does
  // The message of a choice goes through a box unless quiet (tests).
  void setQuiet(bool quiet) { quiet_ = quiet; }

  void done(int result) override;  // also ends a running search

 signals:
  void searchFinished();

 private:
  void showHelp();

  QString selected_;
  bool searching_ = false;
  bool stopRequested_ = false;
  bool quiet_ = false;
  QPointer<ui::THilfeBox> help_;

  QLineEdit* mask_ = nullptr;
  QCheckBox* subfoldersBox_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace gammaplot
