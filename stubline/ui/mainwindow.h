// The line transformer's main window on the shared calculator frame.
#pragma once

#include <array>

#include "stubline/core/captions.h"
#include "stubline/core/inputs.h"
#include "stubline/core/linetransform.h"
#include "stubline/core/state.h"
#include "ui/inputform.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace stubline {

class TZgenDlg;

ui::AppInfo AppInformation();

// The main form on the shared InputForm frame over State and Trigger; recalculate overrides the
// frame's method and receives the Trigger of each change.
class TSDIAppForm : public ui::InputForm<State, Trigger> {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);

  void recalculate(Trigger trigger) override;

  // "Polar"/"Cartesian" (radio buttons and menu items) and the "r + Z" box.
  void setDisplayMode(bool polar);
  void setReflectionsLikeImpedances(bool on);
  // The "ZG " button: the generator dialog, then a refresh.
  void editGenerator();
  // Returns the pointer as stored; it is null until zgenDlg_ is assigned, so callers must check it
  // before use.
  TZgenDlg* generatorDialog() const { return zgenDlg_; }

 private:
  QWidget* block(QWidget* page, const QString& name);
  void buildInputBlock(QWidget* block);
  void buildOutputBlock(QWidget* block);
  void buildEquivalentCircuit(QWidget* block, int row);
  void buildTypeRow(QWidget* block, int row);
  void buildOptionsMenu();
  void addInputRow(QWidget* block, int row, Input input, const char* name, const QString& caption,
                   const QString& unit, const QString& spinHint);
  QLineEdit* addOutputRow(QWidget* block, int row, const QString& name, const QString& caption,
                          const QString& unit, const QString& hint = {});
  QLabel* heading(QWidget* block, int row, const QString& objectName, const QString& text);
  void applyCaptions(const Captions& captions);
  void showElement(const QString& name, const ElementText& element, const char* where);
  // Indexes inputs_ by the numeric value of Input without a bounds check, so every Input used must
  // convert to 0 through 6; a slot not yet filled gives null.
  QLineEdit* field(Input input) const { return inputs_[static_cast<std::size_t>(input)]; }

  // One edit per Input, all null at construction.
  std::array<QLineEdit*, 7> inputs_{};

  // Widgets kept for later updates; each pointer starts null, so code that runs before they are
  // assigned must not dereference them.
  QLabel* piLabel_ = nullptr;
  QLabel* swrCaption_ = nullptr;
  QRadioButton* polarButton_ = nullptr;
  QRadioButton* cartesianButton_ = nullptr;
  QCheckBox* rLikeZBox_ = nullptr;
  QAction* polarItem_ = nullptr;
  QAction* cartesianItem_ = nullptr;
  TZgenDlg* zgenDlg_ = nullptr;
};

}  // namespace stubline
