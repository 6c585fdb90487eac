// The radio-system calculator's main window on the shared frame: six pages
// (link budget, antennas, mixer, intermodulation, dynamic range, LO noise
// and blocking) over one state. The window only moves texts between its
// fields and the state and draws what radiolink/core computed.
#pragma once

#include <QString>

#include <array>

#include "radiolink/core/inputs.h"
#include "radiolink/core/intermodulation.h"
#include "radiolink/core/recalculate.h"
#include "radiolink/core/state.h"
#include "ui/inputform.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace radiolink {

class GraphImage;

ui::AppInfo AppInformation();

class TSDIAppForm : public ui::InputForm<State, Trigger> {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);

  void recalculate(Trigger trigger) override;

  // Page, gain mode and antenna as the tabs, menus and radio buttons set them.
  void showPage(Page page);
  void setGainMode(GainMode mode);
  void selectAntenna(AntennaType type);
  // The signal table's click: the row's "Aktiv" cell toggles.
  void toggleSignal(int row);
  // A limit of the intermodulation graph as the axis dialog sets it.
  void setIntermodLimit(intermod::AxisEnd end, double value);

  GraphImage* mixerGraph() const { return graphs_[0]; }
  GraphImage* intermodGraph() const { return graphs_[1]; }
  GraphImage* levelGraph() const { return graphs_[2]; }

 protected:
  void readIniValues(const engine::IniFile& ini) override;
  void writeIniValues(engine::IniFile& ini) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* block(QWidget* page, const QString& name);
  QLineEdit* input(QWidget* where, std::string_view stem, const QString& caption, const QString& unit,
                   const QString& hint = {}, const QString& spinHint = {});
  QLineEdit* output(QWidget* where, const QString& name, const QString& caption, const QString& unit,
                    const QString& hint = {});
  QLabel* note(QWidget* where, const QString& name, const QString& text, int width);
  QLabel* coordinates(QWidget* where, const QString& name);
  QTableWidget* makeTable(QWidget* where, const QString& name, const QStringList& headings,
                      std::initializer_list<int> widths, int rows);
  void hideRow(std::string_view stem);

  void buildLinkPage();
  void buildAntennaPage();
  void buildMixerPage();
  void buildIntermodPage();
  void buildDynamicRangePage();
  void buildBlockingPage();
  void buildMenus();

  void showInputs(const EditTexts& texts);
  void showTexts(const link::Texts& t);
  void showTexts(const antennas::Texts& t);
  void showTexts(const mixer::Texts& t);
  void showTexts(const intermod::Texts& t);
  void showTexts(const dynamicrange::Texts& t);
  void showTexts(const blocking::Texts& t);
  void fillSignalTable();
  void intermodPressed(QPoint pixel, QPoint globalPos);

  std::array<QAction*, kPageCount> pageItems_{};
  std::array<QAction*, 2> gainItems_{};
  std::array<QRadioButton*, 2> gainButtons_{};
  std::array<QRadioButton*, kAntennaTypeCount> antennaButtons_{};
  QLabel* antennaPicture_ = nullptr;
  QLineEdit* dfField_ = nullptr;
  QTableWidget* mixerTable_ = nullptr;
  QTableWidget* signalTable_ = nullptr;
  QTableWidget* productTable_ = nullptr;
  QLabel* signalStatus_ = nullptr;
  QCheckBox* autoscaleBox_ = nullptr;
  QCheckBox* harmonicsBox_ = nullptr;
  std::array<GraphImage*, 3> graphs_{};
  std::array<QLabel*, 3> readouts_{};
  bool started_ = false;
};

}  // namespace radiolink
