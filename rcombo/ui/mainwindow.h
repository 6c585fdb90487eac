// The series/parallel calculator's main window on the shared calculator frame:
// six pages, the element-type panel, the standard-series panels and the n x
// grid. Every number comes from rcombo/core; this window moves texts only.
#pragma once

#include <QStringList>

#include <array>

#include "rcombo/core/calculator.h"
#include "rcombo/core/inputs.h"
#include "rcombo/core/state.h"
#include "ui/inputform.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace rcombo {

class TRCDlg;

ui::AppInfo AppInformation();

inline constexpr int kInputCount = static_cast<int>(Input::Qtp) + 1;
inline constexpr int kPageCount = 6;

class TSDIAppForm : public ui::InputForm<RcomboState, Trigger> {
  Q_OBJECT

 public:
  // `arguments`: the command line after the program name; "1" ... "6" opens
  // that page.
  explicit TSDIAppForm(const QStringList& arguments = {}, QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  void recalculate(Trigger trigger) override;
  TRCDlg* rcDialog() const { return rcDlg_; }

 protected:
  // Typing Xs or Xp may first ask which element follows.
  void beforeTyped(const Row& row) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildTypePanel();
  void buildStarDeltaPage();
  void buildSeriesParallelPage();
  QGroupBox* buildSeriesPanel(QWidget* page, int element);
  void buildNortonPage();
  void buildKurodaPage();
  void buildParallelSeriesPage();
  void buildFilterPage();
  void buildOptionsMenu();
  QLineEdit* addValueRow(QWidget* page, Input input, const QString& name, const QString& caption,
                         const QString& unit, const QString& hint = {});
  QLineEdit* addOutputField(QWidget* parent, const QString& name);

  void pageShown(int index);
  void chooseType(ElementType type);
  void chooseSeries(int element, engine::ESeries series);
  void gridEdited(int row);
  void relabel();
  void refreshPage(Page page);
  void showTexts(const Texts& out);
  QLineEdit* edit(Input input) const { return edits_[static_cast<std::size_t>(input)]; }

  bool fillingGrid_ = false;

  TRCDlg* rcDlg_ = nullptr;
  std::array<QLineEdit*, kInputCount> edits_{};
  std::array<QRadioButton*, 3> typeButtons_{};  // R, C, L
  QWidget* typePanel_ = nullptr;
  std::array<QLabel*, 3> starCaptions_{};
  std::array<QLabel*, 3> deltaCaptions_{};
  std::array<QLabel*, 6> elementUnits_{};  // S1..S3, D1..D3
  QLabel* x1Caption_ = nullptr;
  QLabel* x2Caption_ = nullptr;
  QLabel* xsCaption_ = nullptr;
  QLabel* xpCaption_ = nullptr;
  std::array<QLabel*, 4> seriesParallelUnits_{};  // X1, X2, Xs, Xp
  QLabel* kCaption_ = nullptr;
  std::array<QLabel*, 2> shortNames_{};
  std::array<QLabel*, 2> standardUnits_{};
  std::array<QLineEdit*, 4> standardFields_{};  // X1N1 X1N2 X2N1 X2N2
  std::array<std::array<QRadioButton*, 5>, 2> seriesButtons_{};
  std::array<std::array<QAction*, 5>, 2> seriesItems_{};
  QTableWidget* grid_ = nullptr;
  std::array<QLineEdit*, 4> sumFields_{};  // Rp5 Gp5 Rs5 Gs5
  std::array<QLabel*, 4> filterLines_{};
  std::array<QAction*, kPageCount> pageItems_{};
};

}  // namespace rcombo
