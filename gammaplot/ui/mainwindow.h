// The ladder designer's main window on the shared calculator frame: page 1
// the impedance calculator, page 2 the Smith chart ladder designer. The
// window assembles them: the document (designerdocument.h), one class per
// page, the command classes (designermenus.h tells how one joins), the
// menus, and the ini file.
#pragma once

#include <QPointer>

#include <array>

#include <memory>
#include <optional>

#include "engine/status.h"
#include "gammaplot/core/impedancepage.h"
#include "gammaplot/core/ladderediting.h"
#include "gammaplot/ui/designerdocument.h"
#include "gammaplot/ui/designerservices.h"
#include "gammaplot/ui/dialogs.h"
#include "ui/sdiappform.h"

class QAction;
class QLineEdit;

namespace ui {
class THilfeBox;
class THistoryList;
}  // namespace ui

namespace gammaplot {

class CircuitCommands;
class CircuitStrip;
class DesignerMenus;
class ImpedanceCalculatorPage;
class LadderDesignerPage;
class MonteCarloCommands;
class NetlistCommands;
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

  // What the frame's recalculation is asked for: everything, or the ladder
  // after a setting of page 2.
  enum Trigger { kAll = 0, kLadder = 1 };
  void recalculate(int trigger) override;

  // The frame's row builders, for the page classes that fill its pages.
  using ui::TSDIAppForm::addInput;
  using ui::TSDIAppForm::addOutput;
  using ui::TSDIAppForm::addRow;
  using ui::TSDIAppForm::addText;
  using ui::TSDIAppForm::grid;
  using ui::TSDIAppForm::setHint;
  using ui::TSDIAppForm::showText;

  // Applies the command line after start-up. A circuit file shows page 2 and
  // is handed to OpenCircuitFileHook.
  void ApplyStartRequest(const StartRequest& request);
  // Opens a circuit file given on the command line or chosen from "Last
  // Circuit Files" on page 2; on failure the ladder stays as it was and the
  // message has been shown.
  engine::Status OpenCircuitFileHook(const QString& path);
  // The circuit-file and frequency-sweep commands.
  CircuitCommands* circuitCommands() const { return circuits_; }
  SParameterCommands* sParameterCommands() const { return sparCommands_; }
  // The simulator netlists and the optimisation deck.
  NetlistCommands* netlistCommands() const { return netlists_; }
  // The Monte-Carlo analyses and the S-parameter export.
  MonteCarloCommands* monteCarloCommands() const { return monteCarlo_; }
  SParameterExportCommands* sParameterExport() const { return sparExport_; }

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

  const DesignerDocument& document() const { return document_; }
  const LadderEditor& editor() const { return document_.editor(); }
  const circuit::LadderResult& result() const { return document_.result(); }
  const ImpedancePage& impedancePage() const { return document_.impedance(); }
  const circuit::GeneratorFile& generatorFile() const { return document_.generatorFile(); }
  QLineEdit* valueField(int field) const;
  TInfoDlg* infoDialog() const;
  CircuitStrip* strip() const;
  ui::THistoryList* sParameterHistory() const { return sparHistory_; }
  ui::THistoryList* circuitHistory() const { return circuitHistory_; }
  // The dialogs and boxes the commands use; tests answer the file dialog here.
  WindowServices& services() { return services_; }
  // The last message a command showed (tests read it; the box itself is modal).
  QString lastMessage() const { return services_.lastMessage(); }
  // Tests and the benchmark answer messages without a modal box.
  void setQuietMessages(bool quiet) { services_.setQuiet(quiet); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The last circuit, the chart options, the optimisation settings and the
  // tolerances come from the frame's one reading of the ini file and go
  // into its one write.
  void readIniValues(const engine::IniFile& ini) override;
  void writeIniValues(engine::IniFile& ini) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildMenus();
  void bindIniKeys();
  void connectPages();
  void documentChanged(DesignerDocument::Change change);
  void setPolar(bool polar);
  void pageShown(int index);
  void loadImpedance(int which);  // -1 actual, -2 last, 0 generator, k node

  DesignerDocument document_;
  WindowServices services_;
  std::unique_ptr<DesignerMenus> menus_;
  ImpedanceCalculatorPage* impedancePage_ = nullptr;
  LadderDesignerPage* ladderPage_ = nullptr;
  CircuitCommands* circuits_ = nullptr;
  SParameterCommands* sparCommands_ = nullptr;
  NetlistCommands* netlists_ = nullptr;
  MonteCarloCommands* monteCarlo_ = nullptr;
  SParameterExportCommands* sparExport_ = nullptr;
  // The ini file as read at start, until the commands have taken theirs.
  std::optional<engine::IniFile> lastSession_;

  bool generatorMark_ = false;
  bool visitedPage2_ = false;
  bool started_ = false;  // the first full calculation has run

  // Shadows of the ini file's numbers.
  double iniPage_ = 1, iniReZ_ = 1000, iniImZ_ = 1000, sweepValue_ = 1.02;
  double frequencySweepValue_ = 1.02;

  QAction* cartesianAction_ = nullptr;
  QAction* polarAction_ = nullptr;
  std::array<QAction*, circuit::kMaxElements> nodeActions_{};
  QAction* generatorImpedanceAction_ = nullptr;
  std::array<QAction*, 2> pageActions_{};

  ui::THistoryList* sparHistory_ = nullptr;
  ui::THistoryList* circuitHistory_ = nullptr;
  QDialog* detailedHelp_ = nullptr;
  ui::THilfeBox* page1Help_ = nullptr;
  ui::THilfeBox* page2Help_ = nullptr;
  ui::THilfeBox* vswrTable_ = nullptr;
};

}  // namespace gammaplot
