// The ladder designer's main window on the shared calculator frame: page 1
// the impedance calculator, page 2 the Smith chart ladder designer.
#pragma once

#include <QPointer>

#include <array>

#include "circuit/smithgeometry.h"
#include "gammaplot/core/impedancepage.h"
#include "gammaplot/core/ladderediting.h"
#include "gammaplot/ui/dialogs.h"
#include "ui/sdiappform.h"
#include "ui/smithchart.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace ui {
class THilfeBox;
class THistoryList;
class TSpeedListButton;
class TSpinButton;
}  // namespace ui

namespace gammaplot {

class CircuitCommands;
class NetlistCommands;
class CircuitStrip;
class MonteCarloCommands;
class SParameterCommands;
class SParameterExportCommands;

ui::AppInfo AppInformation();

// What the command line asks for: a page, or a circuit file to open.
struct StartRequest {
  int page = 0;  // 1 or 2; 0 leaves the page stored in the ini file
  QString circuitFile;
};
StartRequest ParseStartArguments(const QStringList& arguments);

class TSDIAppForm : public ui::TSDIAppForm {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  void recalculate(int trigger) override;

  // Applies the command line after start-up. A circuit file shows page 2 and
  // is handed to OpenCircuitFileHook.
  void ApplyStartRequest(const StartRequest& request);
  // Opens a circuit file given on the command line or chosen from "Last
  // Circuit Files" on page 2; returns whether the file was loaded (else the
  // ladder stays as it was).
  bool OpenCircuitFileHook(const QString& path);
  // The circuit-file and frequency-sweep commands.
  CircuitCommands* circuitCommands() const { return circuits_; }
  NetlistCommands* netlistCommands() const { return netlists_; }

  // Commands of page 2, public for tests and the benchmark.
  void appendBlock();
  void insertBlock();
  void deleteActual();
  void deleteLast();
  void deleteAll();
  void undoDelete();
  void interchange();
  void jumpToEnd();
  void copyToBuffer();
  void cutToBuffer();
  void replaceFromBuffer();
  void insertFromBuffer();
  void positionUp();
  void positionDown();
  void chooseKind(KindChoice choice);
  void chooseConnection(bool series);
  void showInformation();

  const LadderEditor& editor() const { return editor_; }
  const circuit::LadderResult& result() const { return result_; }
  const ImpedancePage& impedancePage() const { return page1_; }
  QLineEdit* valueField(int field) const { return fields_[static_cast<std::size_t>(field - 1)]; }
  TInfoDlg* infoDialog() const { return infoDlg_; }
  CircuitStrip* strip() const { return strip_; }
  ui::THistoryList* sParameterHistory() const { return sparHistory_; }
  ui::THistoryList* circuitHistory() const { return circuitHistory_; }
  SParameterCommands* sParameterCommands() const { return sparCommands_; }
  MonteCarloCommands* monteCarloCommands() const { return monteCarlo_; }
  SParameterExportCommands* sParameterExport() const { return sparExport_; }
  const circuit::GeneratorFile& generatorFile() const { return generatorFile_; }
  // The last message a command showed (tests read it; the box itself is modal).
  QString lastMessage() const { return lastMessage_; }
  // Tests and the benchmark answer messages without a modal box.
  void setQuietMessages(bool quiet) { quietMessages_ = quiet; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The circuit and the chart options go into the frame's one write of the ini file.
  void writeIniValues(engine::IniFile& ini) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class CircuitCommands;
  CircuitCommands* circuits_ = nullptr;
  // The S-parameter file commands work on the generator file, the current
  // block and the generator source controls.
  friend class SParameterCommands;
  friend class NetlistCommands;
  NetlistCommands* netlists_ = nullptr;
  // The Monte-Carlo runs and the S-parameter export read the ladder and draw on the chart.
  friend class MonteCarloCommands;
  friend class SParameterExportCommands;
  MonteCarloCommands* monteCarlo_ = nullptr;
  SParameterExportCommands* sparExport_ = nullptr;

  enum Trigger { kAll = 0, kLadder = 1 };

  void buildPage1(QWidget* page);
  void buildPage2(QWidget* page);
  QWidget* buildElementArea(QWidget* parent);
  QWidget* buildSettingsArea(QWidget* parent);
  QWidget* buildCommandArea(QWidget* parent);
  QWidget* buildChartColumn(QWidget* parent);
  void buildMenus();
  void bindIniKeys();

  void message(const QString& text);
  void showInputs();
  void valueTyped(int field);
  void valueStepped(int field, bool up);
  void recalculateLadder();
  void updateBufferHints();
  void updateUndo();
  void hoverStrip(int cell);
  void clickStrip(int x);
  void generatorSourceChosen(circuit::GeneratorSource source);
  void stepGenerator(bool magnitude, bool up);
  void pageShown(int index);
  void loadImpedance(int which);  // -1 actual, -2 last, 0 generator, k node

  void page1Typed(int input);
  void page1Stepped(int input, bool up);
  void updatePage1(ImpedanceChange change, int editedGroup);
  void writePage1Fields(int skipGroup);
  void showSharedFields();
  void setPolar(bool polar);

  LadderEditor editor_;
  circuit::LadderResult result_;
  ImpedancePage page1_;
  circuit::ChartOptions chartOptions_;
  circuit::GeneratorFile generatorFile_;
  ui::SmithChart chart_;
  ui::SmallSmithChart smallChart_;
  bool polar_ = false;
  bool generatorMark_ = false;
  bool visitedPage2_ = false;
  bool quietMessages_ = false;
  bool typingBlockName_ = false;  // field 1 of a block is being typed
  bool started_ = false;          // the first full calculation has run
  QString lastMessage_;

  // Shadows of the ini file's numbers.
  double iniPage_ = 1, iniReZ_ = 1000, iniImZ_ = 1000, iniN_ = 1, sweepValue_ = 1.02;
  double frequencySweepValue_ = 1.02;

  CircuitStrip* strip_ = nullptr;
  QLabel* stripLabel_ = nullptr;
  QTableWidget* nodeTable_ = nullptr;
  std::array<QRadioButton*, kKindChoices> kinds_{};
  QRadioButton* inSeries_ = nullptr;
  QRadioButton* toGround_ = nullptr;
  std::array<QLabel*, 4> fieldLabels_{};
  std::array<QLineEdit*, 4> fields_{};
  std::array<QLabel*, 4> fieldUnits_{};
  std::array<ui::TSpinButton*, 4> fieldSpins_{};
  QCheckBox* constant_ = nullptr;
  QLabel* qReadout_ = nullptr;
  QLineEdit* position_ = nullptr;
  QLineEdit* fEdit_ = nullptr;
  QLineEdit* nEdit_ = nullptr;
  QLineEdit* zoEdit_ = nullptr;
  QLineEdit* rgEdit_ = nullptr;
  std::array<QRadioButton*, 3> sources_{};
  ui::TSpinButton* gammaSpin_ = nullptr;
  ui::TSpinButton* phaseSpin_ = nullptr;
  QCheckBox* zChart_ = nullptr;
  QCheckBox* yChart_ = nullptr;
  QCheckBox* actualize_ = nullptr;
  ui::SmithChartView* chartView_ = nullptr;
  QLabel* reflectionLabel_ = nullptr;
  QLabel* magLabel_ = nullptr;
  QLabel* gtLabel_ = nullptr;
  QWidget* statusArea_ = nullptr;
  QToolButton* overwriteButton_ = nullptr;
  QToolButton* insertBufferButton_ = nullptr;
  ui::TSpeedListButton* deleteButton_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* undoPopupAction_ = nullptr;

  // Page 1.
  enum Page1Input { kReZ, kImZ, kReY, kImY, kF, kZo, kGammaMag, kGammaAngle, kU, kI, kPage1Inputs };
  std::array<QLineEdit*, kPage1Inputs> p1_{};
  std::array<QLabel*, kPage1Inputs> p1Labels_{};
  QLabel* parallelR_ = nullptr;
  QLabel* parallelX_ = nullptr;
  QLabel* seriesR_ = nullptr;
  QLabel* seriesX_ = nullptr;
  QLabel* matchQ_ = nullptr;
  QLabel* matchPicture_ = nullptr;
  ui::SmithChartView* smallView_ = nullptr;
  QPushButton* loadZButton_ = nullptr;
  QRadioButton* cartesian_ = nullptr;
  QRadioButton* polarButton_ = nullptr;
  QAction* cartesianAction_ = nullptr;
  QAction* polarAction_ = nullptr;
  std::array<QAction*, circuit::kMaxElements> nodeActions_{};
  QAction* generatorImpedanceAction_ = nullptr;
  std::array<QAction*, 2> pageActions_{};

  QList<QAction*> page2FileActions_;
  ui::THistoryList* sparHistory_ = nullptr;
  ui::THistoryList* circuitHistory_ = nullptr;
  SParameterCommands* sparCommands_ = nullptr;
  TInfoDlg* infoDlg_ = nullptr;
  TFeedbackDlg* feedbackDlg_ = nullptr;
  QDialog* detailedHelp_ = nullptr;
  ui::THilfeBox* page1Help_ = nullptr;
  ui::THilfeBox* page2Help_ = nullptr;
  ui::THilfeBox* vswrTable_ = nullptr;
};

}  // namespace gammaplot
