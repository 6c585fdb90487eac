// The transmission line calculator's main window on the shared frame: the
// cross-section page and the per-length page over one block of length,
// time, phase and frequency, and the results beside them. The window only
// moves text between its fields and the state; lineparm/core computes.
#pragma once

#include <QString>

#include <array>
#include <functional>

#include "lineparm/core/lineparameters.h"
#include "lineparm/core/modelexport.h"
#include "lineparm/core/state.h"
#include "ui/sdiappform.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace lineparm {

ui::AppInfo AppInformation();

class TSDIAppForm : public ui::TSDIAppForm {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);

  const State& state() const { return state_; }

  void recalculate(Trigger trigger);
  void recalculate(int) override { recalculate(Trigger::Refresh); }

  // Type selector, Options items and start-up.
  void selectType(LineType type);
  void setConfiguration(Configuration configuration);
  // Asks for the file, writes the line as a one-element circuit and tells
  // what the designer's ranges changed or why the write failed.
  void exportModel(ExportKind kind);

  // The save dialog; tests answer it themselves. An empty name cancels.
  using FileChooser = std::function<QString()>;
  void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

 protected:
  void readIniValues(const engine::IniFile& ini) override;
  void writeIniValues(engine::IniFile& ini) override;

 private:
  QWidget* block(const QString& name);
  QLineEdit* inputRow(QWidget* where, Input input, const QString& caption, const QString& unit,
                      const QString& hint = {}, const QString& spinHint = {});
  QLineEdit* geometryRow(QWidget* page, int which);
  void buildGeometryPage();
  void buildPerLengthPage();
  void buildSharedInputs(QWidget* b);
  void buildOutputs(QWidget* b);
  void buildMenus();
  void buildButtons();
  void arrangeBlocks(QWidget* shared, QWidget* outputs);
  void typed(Input input);
  void stepped(Input input, bool up);
  Input geometryInput(int which) const;
  QLineEdit* field(Input input) const;
  QLabel* heading(QWidget* b, const QString& objectName, const QString& text);

  State state_;
  Results results_;
  std::array<QLineEdit*, 16> edits_{};  // by Input; the geometry pair is geometry_
  std::array<QLineEdit*, 2> geometry_{};
  QComboBox* typeBox_ = nullptr;
  QLabel* crossSection_ = nullptr;
  QLabel* section_ = nullptr;
  QLabel* resonator_ = nullptr;
  std::array<QLabel*, 2> gResistance_{};
  QRadioButton* parallelButton_ = nullptr;
  QRadioButton* seriesButton_ = nullptr;
  std::array<QAction*, 4> typeItems_{};
  FileChooser chooser_;
};

}  // namespace lineparm
