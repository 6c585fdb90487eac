// The matching-network calculator's main window on the shared calculator
// frame: the common inputs and read-outs above a notebook with one page per
// topology.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "engine/eseries.h"
#include "tunenet/core/design.h"
#include "tunenet/core/designtopology.h"
#include "tunenet/core/frequencyresponse.h"
#include "tunenet/core/inputs.h"
#include "ui/inputform.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace tunenet {

class ResponseWindows;
class TInfoDlg;
class TToldlg;

ui::AppInfo AppInformation();

class TSDIAppForm : public ui::InputForm<MatchDesign, Trigger> {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);

  void recalculate(Trigger trigger) override;
  // Exchanges R1 and R2 ("Schwitch") and redesigns.
  void switchResistances();
  // The message of the last refused design, empty after a design that went through.
  const QString& lastMessage() const { return lastMessage_; }

  // Settings files ("Save INI file", "Load INI file") without their dialogs;
  // false after a failure, which was shown.
  bool saveSettings(const QString& path);
  bool loadSettings(const QString& path);
  // The note about values mended on reading the last settings, empty when
  // none was.
  const QString& settingsNote() const { return settingsNote_; }
  // "Export" without its dialog: the design as a circuit file for gammaplot.
  bool exportCircuit(const QString& path);

  // The series of the double-click rounding, "E6" … "E96" as 1 … 5.
  void setSeries(engine::ESeries series);
  engine::ESeries series() const { return series_; }
  const MatchTolerances& tolerances() const { return tolerances_; }
  ResponseWindows* responseWindows() const { return responses_; }
  TToldlg* toleranceDialog() const { return toleranceDialog_; }
  TInfoDlg* hintsDialog() const { return hints_; }
  void showToleranceDialog();
  void showHints();

 protected:
  void afterChange(const Row& row) override;
  void readIniValues(const engine::IniFile& ini) override;
  void writeIniValues(engine::IniFile& ini) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Page {
    QWidget* widget = nullptr;
    QLabel* picture = nullptr;
    QCheckBox* dualBox = nullptr;
    std::vector<QLabel*> valueCaptions;
    std::vector<QLineEdit*> values;
    std::vector<QLabel*> lines;
    std::vector<ResultValue> shown;  // the values behind the fields, in field order
  };

  void buildFace();
  void buildSpeedButtons();
  void buildPage(MatchTopology t);
  void buildPageInputs(MatchTopology t, QWidget* page);
  void buildOptionsMenu();
  void pageShown(int index);
  void setDual(bool dual);
  void showInput(std::string_view name);
  void showMessage(const QString& text);
  void showAllInputs();
  void enableGraphs();
  void applySettings(const std::vector<std::string>& repaired, const QString& file);
  void roundReadout(QLineEdit* field);
  void saveSettingsDialog();
  void loadSettingsDialog();
  void exportDialog();
  void styleHelpBox();
  Page& page(MatchTopology t) { return pages_[static_cast<std::size_t>(t) - 1]; }

  std::array<Page, kTopologyCount> pages_{};
  std::array<QAction*, kTopologyCount> pageItems_{};
  QLineEdit* bandwidth_ = nullptr;
  QLineEdit* v_ = nullptr;
  QLineEdit* gainDb_ = nullptr;
  QLineEdit* lossDb_ = nullptr;
  QLineEdit* qeff_ = nullptr;
  QCheckBox* qByPhase_ = nullptr;
  QScrollBar* resonators_ = nullptr;
  QListWidget* bandPassList_ = nullptr;
  QPushButton* phaseButton_ = nullptr;
  QPushButton* exportButton_ = nullptr;
  std::array<QRadioButton*, 5> seriesRadios_{};
  std::array<QAction*, 5> seriesItems_{};
  engine::ESeries series_ = engine::ESeries::E12;
  MatchTolerances tolerances_;
  ResponseWindows* responses_ = nullptr;
  TToldlg* toleranceDialog_ = nullptr;
  TInfoDlg* hints_ = nullptr;
  bool designValid_ = false;  // the last design of the page went through
  QString settingsNote_;
  double sweep_ = 1.025;
  bool refreshing_ = false;
  QString lastMessage_;
};

}  // namespace tunenet
