// "Read S-Parameters": the dialog in which the user chooses how an
// S-parameter file is read (number format, frequency multiplier) and, in the
// two-port calculator, which frequency point is used. It drives the engine's
// readers and shows every point of the file in a table.
//
// How a program uses it:
//
//   ui::TfnEingabeDlg dialog(this, ui::TfnEingabeDlg::Variant::PointSelection);
//   dialog.setFormat(saved.format);           // the program's remembered settings
//   dialog.setMultiplier(saved.multiplier);
//   dialog.setRow(saved.row);
//   dialog.setPointHook(...);                 // optional post-processing
//   if (dialog.openFile(path)) dialog.exec(); // the user changes settings, OK closes
//   ... take fileName(), format(), multiplier(), row(), pointS(), pointFrequency()
//
// A file's Touchstone option line presets the format and the multiplier when
// the file is chosen; the user can still change them. A file that cannot be
// read shows a message naming the file and the line, and the dialog keeps
// the file, table and point it had.
//
// Object names: "FormatGroup" with the radio buttons "FormatMABtn",
// "FormatRIBtn", "FormatDBBtn"; "MultiplikatorEingabe"; point selection
// only: "ZeileEingabe", "SpinButtonZeile", "FrequenzAusgabe", "HinweisLabel";
// the table "SPTabelle"; "DateiLabel" (the file read); "OKBtn".
#pragma once

#include <QDialog>
#include <QString>

#include "engine/sparfile.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QTableView;

namespace ui {

class SparTableModel;
class TSpinButton;

class TfnEingabeDlg : public QDialog {
  Q_OBJECT

 public:
  enum class Variant {
    Table,           // the ladder designer: format and multiplier only
    PointSelection,  // the two-port calculator: also the row (frequency point)
  };

  static constexpr int kMinRow = 1;
  static constexpr int kMaxRow = 200;

  TfnEingabeDlg(QWidget* parent, Variant variant);
  ~TfnEingabeDlg() override;

  // Settings the program keeps between readings. Setting them shows them but
  // does not read; openFile() and reread() read.
  void setFormat(engine::SparFormat format);
  void setMultiplier(double multiplier);  // held within 1e-6 … 1e9
  void setPointHook(engine::SparPointHook hook);
  engine::SparFormat format() const { return format_; }
  double multiplier() const { return multiplier_; }

  // Row of the selected point, 1-based, held within 1 … maxRow(); reads the
  // point when a file is open.
  void setRow(int row);
  int row() const { return row_; }
  // 200, or the number of points when the file holds more, so every row of
  // the table can be chosen.
  int maxRow() const;

  // Reads a file the user has chosen: its option line (if any) presets the
  // format and the multiplier, then the table and (point selection) the
  // point are read. False after a failure, which was shown in a message box;
  // everything stays as it was then.
  bool openFile(const QString& path);
  // Reads the open file again with the current settings.
  bool reread();

  QString fileName() const { return fileName_; }
  bool hasFile() const { return !fileName_.isEmpty(); }
  const engine::SparTable& table() const { return table_; }
  // How the shown table was read: option line, format, multiplier, reference impedance.
  // (Its table is empty: the points are table().)
  const engine::SparData& lastRead() const { return lastRead_; }

  // The selected point (point selection variant), after the point hook.
  const engine::ScatterParams& pointS() const { return pointS_; }
  double pointFrequency() const { return pointFrequency_; }  // Hz

 Q_SIGNALS:
  void tableRead();     // after each successful table reading
  void pointChanged();  // after each successful point reading

 private:
  void build();
  QWidget* buildSettings();
  void showFormat();
  void showMultiplier();
  void showRowText();
  void showPoint();
  void formatChosen(int id);
  void multiplierEdited(const QString& text);
  void rowEdited(const QString& text);
  void rowEditFinished();
  void rowClicked(int row);
  void spin(int step);
  bool read(const QString& path, const engine::SparReadSettings& settings);
  bool finishReading(const QString& path, const engine::SparReadSettings& settings, engine::SparTable table,
                     engine::SparData read);
  bool readPoint();
  void reportFailure(const engine::Status& status);

  Variant variant_;
  engine::SparFormat format_ = engine::SparFormat::MagnitudeAngle;
  double multiplier_ = 1;
  int row_ = 1;
  engine::SparPointHook hook_;

  QString fileName_;
  engine::SparTable table_;
  engine::SparData lastRead_;
  engine::ScatterParams pointS_;
  double pointFrequency_ = 0;
  bool showingPoint_ = false;  // the program marks the used row: not a choice of the user

  QButtonGroup* formatButtons_ = nullptr;
  QLineEdit* multiplierEdit_ = nullptr;
  QLineEdit* rowEdit_ = nullptr;
  TSpinButton* rowSpin_ = nullptr;
  QLineEdit* frequencyOut_ = nullptr;
  QTableView* tableView_ = nullptr;
  SparTableModel* model_ = nullptr;
  QLabel* fileLabel_ = nullptr;
};

}  // namespace ui
