// Page 2 of the designer: a ladder of up to ten elements drawn as a strip,
// its node table, the input area of the element at the position, the
// editing commands, the settings and the Smith chart with its read-outs.
// The ladder lives in the document; the page shows it, and its own
// controls change it through the editing functions of core/ladderediting.h.
#pragma once

#include <QObject>

#include <array>
#include <vector>

#include "circuit/ladder.h"
#include "gammaplot/core/impedancepage.h"
#include "gammaplot/core/ladderediting.h"
#include "gammaplot/core/montecarlo.h"
#include "gammaplot/ui/designerdocument.h"
#include "ui/smithchart.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QWidget;

namespace ui {
class TSpeedListButton;
class TSpinButton;
}  // namespace ui

namespace gammaplot {

class CircuitStrip;
class DesignerServices;
class TFeedbackDlg;
class TInfoDlg;
class TSDIAppForm;

class LadderDesignerPage : public QObject {
  Q_OBJECT

 public:
  // Builds the page's controls into `page`, a page of `frame`.
  LadderDesignerPage(TSDIAppForm& frame, QWidget* page, DesignerDocument& document, DesignerServices& services);

  // Evaluates the ladder and shows the strip, the table, the chart and the
  // read-outs.
  void recalculateLadder();
  // The input area shows the element at the current position.
  void showInputs();
  void updateUndo();
  // Brings the page up to date after a change of the document (a whole
  // circuit: every field but the evaluation, which the frame's
  // recalculation does).
  void show(DesignerDocument::Change change);
  // The chart check boxes, the settings and the generator source from the
  // document, as at start and "OK".
  void showSettings();
  void showInterchangeLabel();
  // f and Zo, which page 1 shares.
  void showSharedFields();
  void setStripLabel(const QString& text);
  // Monte-Carlo runs drawn over the chart; the ladder and its evaluation
  // stay as they are.
  void showVariedRuns(const std::vector<VariedLadder>& runs);

  // The editing commands.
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
  void valueStepped(int field, bool up);

  // The harmonic number as its field holds it.
  double harmonic() const { return harmonic_; }
  QLineEdit* valueField(int field) const { return fields_[static_cast<std::size_t>(field - 1)]; }
  TInfoDlg* infoDialog() const { return infoDlg_; }
  CircuitStrip* strip() const { return strip_; }
  QAction* undoAction() const { return undoAction_; }

 signals:
  // Before each evaluation: the block files are read then, except the one
  // at `typingPosition` (0: none), whose name is still being typed.
  void aboutToEvaluate(int typingPosition);
  // The spin buttons of an S-parameter block ask for its file.
  void blockFileWanted();
  // The generator reflection was stepped: page 1 shows the impedance.
  void impedanceChanged(ImpedanceChange change, int editedGroup);
  // Zo (and f) changed here: page 1 shows them.
  void sharedSettingsChanged();

 private:
  QWidget* buildElementArea(QWidget* parent);
  QWidget* buildSettingsArea(QWidget* parent);
  QWidget* buildCommandArea(QWidget* parent);
  QWidget* buildChartColumn(QWidget* parent);
  void valueTyped(int field);
  void updateBufferHints();
  void hoverStrip(int cell);
  void clickStrip(int x);
  void generatorSourceChosen(circuit::GeneratorSource source);
  void stepGenerator(bool magnitude, bool up);

  TSDIAppForm& frame_;
  QWidget* page_;
  DesignerDocument& document_;
  DesignerServices& services_;
  ui::SmithChart chart_;
  double harmonic_ = 1;
  bool typingBlockName_ = false;  // field 1 of a block is being typed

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
  TInfoDlg* infoDlg_ = nullptr;
  TFeedbackDlg* feedbackDlg_ = nullptr;
};

}  // namespace gammaplot
