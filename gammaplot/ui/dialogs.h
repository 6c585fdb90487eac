// The designer's dialogs: insert position, information window,
// chart settings, options (graphics and circuit constants) and the
// transistor's equivalent circuit.
#pragma once

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

#include "circuit/ladder.h"
#include "circuit/smithgeometry.h"
#include "gammaplot/core/ladderreadouts.h"
#include "gammaplot/core/tolerancesettings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace gammaplot {

class TolerancePanel;

// "What should be the position for the new block?": 1..N, 0 on Cancel.
class TPositionDlg : public QDialog {
  Q_OBJECT

 public:
  TPositionDlg(QWidget* parent, const circuit::Ladder& ladder);
  int position() const;
  QSpinBox* spin() const { return spin_; }

 private:
  QSpinBox* spin_;
  QLabel* where_;
};

// "Information": the figures of merit and the cascade's S-parameters.
class TInfoDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TInfoDlg(QWidget* parent);
  void Fill(const LadderReadouts& readouts, const circuit::LadderResult& result, double f);
  QString text(const QString& objectName) const;

 private:
  QLabel* AddRow(const QString& objectName);
  QTableWidget* table_;
};

// The chart options as check boxes and three lists of overlay circles, used
// by the settings dialog and the options dialog's graphics page.
class ChartOptionsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ChartOptionsPanel(QWidget* parent);
  void Show(const circuit::ChartOptions& options);
  circuit::ChartOptions Take(circuit::ChartOptions options) const;

 private:
  std::array<QCheckBox*, 9> q_{}, vswr_{};
  std::array<QCheckBox*, 6> rl_{};
  QCheckBox *connection_, *blockLines_, *labelsFile_, *labelsZ_, *lastOnly_;
};

class TChartSettingsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TChartSettingsDlg(QWidget* parent);
  bool Edit(circuit::ChartOptions& options);
  ChartOptionsPanel* panel() const { return panel_; }

 private:
  ChartOptionsPanel* panel_;
};

// "Options": graphics, circuit constants and the Monte-Carlo tolerances.
struct CircuitConstants {
  double ereff = 1, Beta = 100, VAF = 50;
};
inline constexpr double kDialogEreffMax = 100, kDialogBetaMax = 1e10, kDialogVafMin = 1, kDialogVafMax = 1e5;

class TOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TOptionsDlg(QWidget* parent);
  bool Edit(circuit::ChartOptions& options, CircuitConstants& constants, ToleranceSettings& tolerances);
  QLineEdit* field(const QString& name) const;

 private:
  ChartOptionsPanel* panel_;
  TolerancePanel* tolerances_;
  QLineEdit *ereff_, *beta_, *vaf_;
};

// "Feedback": the transistor's equivalent circuit.
class TFeedbackDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFeedbackDlg(QWidget* parent);
  void Show(const circuit::TransistorValues& values, double f);
  circuit::TransistorValues Take() const;

 signals:
  void accepted(const circuit::TransistorValues& values);

 private:
  std::array<QLineEdit*, 12> fields_{};
  QLabel* fmax_;
  QTableWidget* table_;
  QLabel* equivalents_;
  circuit::TransistorValues shown_;
};

// Help texts of the designer: the detailed help window and the three boxes.
QDialog* MakeDetailedHelp(QWidget* parent);
QStringList FirstPageHelpLines();
QStringList SecondPageHelpLines();
QStringList VswrTableLines();

}  // namespace gammaplot
