// The main window every calculator shares: speed panel, menus, status panel
// with hints, notebook pages, OK/Abort/Help buttons, sweep factor, ini file,
// print/copy/stay-in-front, help and information boxes, launcher.
//
// A program describes its inputs once, as a table in its core
// (engine/inputtable.h), and its window derives from ui::InputForm (inputform.h),
// which binds the table to this frame: see decicalc/ui/mainwindow.cpp for a
// complete one. The lower-level InputSpec/bindIni binding below stays for
// windows whose values do not live in one state record (the ladder page).
//
// Every control gets its name as objectName: an input row named "X1" makes
// "X1Eingabe", "X1Label", "X1Einheit" and "SpinButtonX1"; an output row
// "ZoAusgabe". A row reacts only to the user's own edits (textEdited):
// text the program writes with showText() never re-enters the calculation.
// InputSpec: a typed value is read with EngParse, clamped into [lo, hi],
// stored through `value`, then recalculate(trigger) runs. A spin button steps
// the stored value (StepUp/StepDown with the sweep factor, or
// ±linearStep·(factor − 1)), clamps it into [lo, hi], writes it back with
// `format` and recalculates.
//
// Object names of the frame's own controls: menu items "Drucken1",
// "Druckereinrichtung1", "Beenden1", "Berechnen1", "Rueckgaengig1",
// "Sweepfaktor1", "Ausfuehren1", "Zwischenablage1", "Rechner1", "Hilfe1",
// "Immervorn1", "Info1"; speed buttons "SpeedButtonBeenden",
// "SpeedButtonBerechnen", "SpeedButtonProgramm", "SpeedButtonSweep",
// "SpeedButtonKopieren"; "OKBtn", "AbbruchBtn", "HilfeBtn"; "StatusPanel";
// "Notebook1" with its tab set "TabSet1" below it.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inifile.h"

class QAction;
class QGridLayout;
class QLabel;
class QStatusBar;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QVBoxLayout;

namespace ui {

class THilfeBox;
class TSpinButton;
class TSweepDlg;

// The message of a print that could not start, naming the printer or file
// tried (empty: there was none).
QString CannotPrintMessage(const QString& target);

struct LaunchItem {
  QString caption;     // menu caption, e.g. "&Voltage Divider"
  QString objectName;  // menu item name
  QString program;     // sibling program, e.g. "divcalc"
  QStringList arguments;
};

struct AppInfo {
  QString stem;         // executable and ini file stem, "decicalc"
  QString title;        // application title, used on message boxes
  QString caption;      // main window caption
  QString productName;  // information box
  QString version;      // "Version 3.0"
  QString comment;      // information box and splash
  QString helpTitle;
  QStringList helpLines;
  QString argumentsHelp;  // extra lines for --help (programs that take arguments)
  std::vector<LaunchItem> launchItems;
  QString printHintPrefix = QStringLiteral("Print window with ");  // + printer name
  int hintPauseMs = 200;
  int hintShowMs = 4000;
};

// Sweep: StepUp/StepDown with the sweep factor; FrequencySweep: the same with
// the frequency sweep factor (the ladder designer's second factor); Linear:
// ±linearStep·(factor − 1).
enum class Spin { None, Sweep, FrequencySweep, Linear };

struct InputSpec {
  QString name{};     // quantity name: "<name>Eingabe", "SpinButton<name>", ...
  QString caption{};
  QString unit{};
  QString hint{};     // shown for the caption and the edit
  double* value = nullptr;  // lives in the program's state record
  double lo = 0;
  double hi = 0;
  int trigger = 0;
  Spin spin = Spin::None;
  double linearStep = 1;  // Spin::Linear moves by ±linearStep·(sweep factor − 1)
  QString spinHint = QStringLiteral("Increasing and decreasing value");
  // Text written back after a spin step; default " " + EngFormatAligned(7, 3, v).
  std::function<std::string(double)> format{};
};

// The window's side of an input row: what the user reads beside the edit.
struct RowText {
  QString caption{};
  QString unit{};
  QString hint{};  // shown for the caption and the edit
  QString spinHint = QStringLiteral("Increasing and decreasing value");
};

struct OutputSpec {
  QString name;  // "<name>Ausgabe"
  QString caption;
  QString unit;
  QString hint;
};

class TSDIAppForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSDIAppForm(AppInfo info, QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  const AppInfo& info() const { return info_; }
  double sweepFactor() const { return *sweep_; }
  // The factor for frequency fields: the second factor where one is bound,
  // else the sweep factor.
  double frequencySweepFactor() const { return frequencySweep_ ? *frequencySweep_ : *sweep_; }
  QString iniPath() const;

  // The program's calculation: fields → state → core → texts → fields.
  // Trigger 0 stands for all inputs (OK, Calculate, start-up).
  virtual void recalculate(int trigger) = 0;

  // Commands, public so that tests and other windows can run them.
  void calculateAll();
  void printWindow();
  void printWindowTo(QPrinter& printer);
  void printerSetup();
  void copyWindowToClipboard();
  void toggleStayInFront();
  void undoFocusedEdit();
  void showHelpBox();
  void showInfoBox();
  void editSweepFactor();
  void executeProgram();
  bool writeIni();  // false after a failed write (a message was shown)
  // The ini file could not be read at start (and is left alone), or its last
  // write failed: a program that keeps more keys in the same file skips its
  // own write then, so the user hears of the trouble once.
  bool iniUnusable() const { return iniUnreadable_ || iniSaveFailed_; }
  // The last message about the ini file, empty when there was none.
  const QString& iniProblem() const { return iniProblem_; }

  QMenu* fileMenu() const { return fileMenu_; }
  QMenu* editMenu() const { return editMenu_; }
  QMenu* optionsMenu() const { return optionsMenu_; }
  QMenu* toolsMenu() const { return toolsMenu_; }
  QMenu* helpMenu() const { return helpMenu_; }
  QAction* sweepFactorAction() const { return sweepAction_; }
  QAction* printAction() const { return printAction_; }
  QAction* exitAction() const { return exitAction_; }
  QToolButton* speedButton(const QString& objectName) const;
  QPushButton* okButton() const { return okButton_; }
  THilfeBox* helpBox() const { return helpBox_; }
  TSweepDlg* sweepDialog() const { return sweepDlg_; }

  int currentPage() const;
  void setCurrentPage(int index);

 Q_SIGNALS:
  void pageChanged(int index);

 protected:
  // Page of the notebook with a grid for input and output rows (columns:
  // caption, edit, unit, spin buttons; column 4 and on are free for pictures).
  QWidget* addPage(const QString& tabCaption);
  static QGridLayout* grid(QWidget* page);

  // One row each; `row` < 0 appends below the last row of the page.
  QLineEdit* addInput(QWidget* page, InputSpec rowSpec, int row = -1);
  QLineEdit* addOutput(QWidget* page, const OutputSpec& rowSpec, int row = -1);
  QLabel* addText(QWidget* page, const QString& objectName, const QString& text, int row = -1);

  // A row's caption, edit, unit and (with `spin`) spin buttons; `typed` runs
  // on the user's own edits, `stepped` on a spin button (true: up).
  QLineEdit* addRow(QWidget* page, const QString& name, const RowText& text, bool spin, int row,
                    std::function<void()> typed, std::function<void(bool)> stepped);

  void bindIni(const QString& key, double* value, double lo, double hi);
  void bindSweepFactor(double* value, double initial);
  // A second factor for frequency fields; the sweep factor dialog then shows
  // both ("Sweep factor for elements", "Sweep factor for frequency").
  void bindFrequencySweepFactor(double* value, double initial);

  // Reads the ini file (unless readIni() ran before), sets the print hint,
  // runs the refresh and fixes the window size. Call at the end of the
  // program's constructor.
  void startUp();
  // Reads the ini file now, for a program that shows values before startUp().
  void readIni();
  // The program's own values of the ini file's section kIniSection, read
  // after and written after the bound ones.
  virtual void readIniValues(const engine::IniFile& ini) { (void)ini; }
  virtual void writeIniValues(engine::IniFile& ini) { (void)ini; }
  static constexpr std::string_view kIniSection = "Variablen";

  void showText(QLineEdit* edit, const std::string& text);
  void showText(const QString& objectName, const std::string& text);
  static void setHint(QWidget* widget, const QString& hint);
  static void setHint(QAction* action, const QString& hint);
  QAction* addMenuItem(QMenu* menu, const QString& objectName, const QString& caption,
                       const QString& hint = {}, const QKeySequence& shortcut = {});

  void closeEvent(QCloseEvent* event) override;

 private:
  struct Binding {
    InputSpec rowSpec;
    QLineEdit* edit = nullptr;
  };
  struct IniBinding {
    QString key;
    double* value;
    double lo, hi;
  };

  void createSpeedPanel(QVBoxLayout* column);
  void createMenus();
  void createButtons(QVBoxLayout* column);
  void userEdited(Binding& binding);
  void spinStep(Binding& binding, bool up);
  void updatePrintHint();

  AppInfo info_;
  double ownSweep_ = 1.05;
  double* sweep_ = &ownSweep_;
  double* frequencySweep_ = nullptr;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::vector<IniBinding> iniBindings_;
  engine::IniFile ini_;
  bool iniRead_ = false;
  bool iniUnreadable_ = false;
  bool iniSaveFailed_ = false;
  QString iniProblem_;
  std::unique_ptr<QPrinter> printer_;

  QVBoxLayout* body_ = nullptr;
  QStackedWidget* notebook_ = nullptr;
  QTabBar* tabSet_ = nullptr;
  QStatusBar* statusPanel_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  QMenu* toolsMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* printAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QAction* sweepAction_ = nullptr;
  QAction* stayInFrontAction_ = nullptr;
  QPushButton* okButton_ = nullptr;
  THilfeBox* helpBox_ = nullptr;
  TSweepDlg* sweepDlg_ = nullptr;
};

}  // namespace ui
