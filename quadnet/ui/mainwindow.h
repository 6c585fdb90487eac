// The two-port calculator's main window on the shared calculator frame: the
// S, Y, Z, H and pi sets with the frequency, reference, area factor,
// connection, display form and feedback on its face; gains, stability, gain
// circles, equivalent circuit, terminations, unilateral figures and the
// remaining sets on the notebook pages. Every number comes from
// quadnet/core; this window moves texts only.
#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

#include "engine/sparfile.h"
#include "quadnet/core/inputs.h"
#include "quadnet/core/readouts.h"
#include "quadnet/core/settings.h"
#include "quadnet/core/smithpage.h"
#include "quadnet/core/state.h"
#include "ui/inputform.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class SmithChartView;
class THistoryList;
class TSpinButton;
class TfnEingabeDlg;
}  // namespace ui

namespace quadnet {

class TGKDlg;

ui::AppInfo AppInformation();

// The notebook's pages in tab order.
enum class Page : int {
  Gains,
  Stability,
  GainCircles1,
  GainCircles2,
  EquivalentCircuit,
  Terminations,
  Unilateral,
  TeeParameters,
  ChainParameters,
  TransmissionParameters,
  SmithChart,
};
inline constexpr int kPageCount = 11;

class TSDIAppForm : public ui::InputForm<State, Trigger> {
  Q_OBJECT

 public:
  // `arguments`: the command line after the program name: an S-parameter
  // file and optionally the number of its frequency point.
  explicit TSDIAppForm(const QStringList& arguments = {}, QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  void recalculate(Trigger trigger) override;

  // The command-line file did not exist: the program ends.
  bool startFailed() const { return startFailed_; }
  const WindowSettings& windowSettings() const { return settings_; }
  int fileRow() const { return row_; }
  ui::THistoryList* recentFiles() const { return history_; }
  TGKDlg* feedbackDialog() const { return feedbackDlg_; }

  // Where file names come from: (caption, start path, save) → path, empty to
  // cancel. A file dialog unless a test sets its own.
  using FileChooser = std::function<QString(const QString&, const QString&, bool)>;
  void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

  // Commands.
  void loadFile();
  bool openFile(const QString& path);  // through the reading dialog
  void saveFile();
  void editFile();
  void showFileOutput();
  void searchFiles();
  void stepFileRow(bool up);
  void defineFeedback();
  void matchBoth();
  void matchLoad();
  void showTable();        // the table dialog for the active file
  void manipulate();       // the manipulation dialog on the current S
  void convertFile();      // an open dialog, then the conversion dialog

  // The Smith chart page: what it draws and the picture drawn.
  const ChartSettings& chartSettings() const { return chart_; }
  const QImage& chartImage() const { return chartImage_; }

 protected:
  void beforeTyped(const Row& row) override;
  void afterChange(const Row& row) override;
  void readIniValues(const engine::IniFile& ini) override;
  void writeIniValues(engine::IniFile& ini) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct ElementWidgets {
    QLabel* label1 = nullptr;
    QLabel* label2 = nullptr;
    QLabel* unit2 = nullptr;
    QLabel* readout = nullptr;
  };

  void buildFace();
  QWidget* buildSetBox(QWidget* parent, ParamSet set, const QString& title);
  QWidget* buildControls(QWidget* parent);
  void buildGainsPage();
  void buildStabilityPage();
  void buildGainCirclePage(int which);
  void buildEquivalentCircuitPage();
  void buildTerminationsPage();
  void buildUnilateralPage();
  void buildSetPage(ParamSet set, const QString& caption);
  void buildSmithChartPage();
  void buildMenus();
  void buildSpeedButtons();

  QLineEdit* inputRow(QWidget* panel, int input, const QString& caption, const QString& unit, const QString& hint = {});
  QLineEdit* outputRow(QWidget* page, const QString& name, const QString& caption, const QString& unit,
                       const QString& hint = {}, int width = 0);
  QLineEdit* besideOutput(QWidget* page, QLineEdit* left, const QString& name, const QString& unit, int width = 0);

  void commandLine(const QStringList& arguments);
  bool readRow(const QString& path, int row);
  void fileChosen(const QString& path);
  void showFileStatus();
  void chooseStage(Stage stage);
  void chooseDisplay(bool polar);
  void feedbackToggled(bool on);
  void message(const QString& text);
  void showSets(const Texts& t, int skippedSet);
  void showInputs(int skippedInput);
  void showReadouts(const Texts& t);
  void showFlags();
  void showChart();
  void chooseChartOption(ChartOption option);

  WindowSettings settings_;
  std::optional<engine::SparFormat> format_;  // unset: as the file's option line says
  std::optional<double> multiplier_;
  int row_ = 1;
  bool fileExists_ = false;
  bool startFailed_ = false;
  int lastInput_ = -1;  // the row typed into or stepped, not rewritten by its own recalculation
  FileChooser chooser_;

  std::array<std::array<ElementWidgets, kElements>, kParamSets> elements_{};
  QLabel* imageLabel_ = nullptr;
  std::array<QRadioButton*, 3> stageButtons_{};
  QRadioButton* polarButton_ = nullptr;
  QRadioButton* cartesianButton_ = nullptr;
  QAction* polarItem_ = nullptr;
  QAction* cartesianItem_ = nullptr;
  QCheckBox* feedbackBox_ = nullptr;
  QPushButton* defineFeedbackButton_ = nullptr;
  QCheckBox* seriesBox_ = nullptr;
  QLabel* fileLabel_ = nullptr;
  ui::TSpinButton* fileSpin_ = nullptr;
  std::array<QLabel*, 2> maxLabels_{};
  QLabel* verdictLabel_ = nullptr;
  QLabel* powerGainLabel_ = nullptr;
  QLabel* zlApproximationLabel_ = nullptr;
  QLabel* uVerdictLabel_ = nullptr;
  QLabel* gpChartLabel_ = nullptr;
  ChartSettings chart_;
  QImage chartImage_;
  ui::SmithChartView* chartView_ = nullptr;
  std::array<QRadioButton*, kChartOptions> chartOptions_{};
  QCheckBox* stabilityBox_ = nullptr;
  std::array<QLabel*, 3> scaleLabels_{};
  std::array<QWidget*, 4> gainControls_{};  // the two spin pairs and their captions
  ui::THistoryList* history_ = nullptr;
  TGKDlg* feedbackDlg_ = nullptr;
};

}  // namespace quadnet
