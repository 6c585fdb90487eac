// The transformer calculator's main window on the shared calculator frame.
#pragma once

#include <QString>

#include <array>
#include <map>
#include <vector>

#include "coilset/core/calculator.h"
#include "coilset/core/inputs.h"
#include "coilset/core/state.h"
#include "coilset/ui/pictures.h"
#include "ui/inputform.h"

class QAction;
class QLabel;
class QLineEdit;

namespace coilset {

class TN1N2Dlg;

// Shared by main and by the window's constructor.
ui::AppInfo AppInformation();

// state_ and the row handling come from InputForm; this class builds the five tabs and writes the
// results.
class TSDIAppForm : public ui::InputForm<CoilsetState, Trigger> {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);

  void recalculate(Trigger trigger) override;
  TN1N2Dlg* sideDialog() const { return sideDlg_; }
  void takeFourWindingValues();

 protected:
  // Asks which side follows a change of the turns, and echoes L1, L2 and k
  // into their edit on the other page.
  void afterChange(const Row& row) override;

 private:
  // One input edit and the zero-based tab it sits on, which afterChange compares with currentPage.
  struct Field {
    QLineEdit* edit;
    int page;
  };

  void buildIdealPage();
  void buildStrayFluxPage();
  void buildFourWindingsPage();
  void buildAutoTransformerPage();
  void buildCenterTapPage();
  void buildOptionsMenu();
  void pageShown(int index);
  QLineEdit* input(QWidget* page, int pageIndex, Input which, const char* name, const QString& caption,
                   const QString& unit, const QString& hint = {}, const QString& spinHint = {});
  QLineEdit* output(QWidget* page, const QString& name, const QString& caption, const QString& unit = {},
                    const QString& hint = {});
  QLabel* textLine(QWidget* page, const QString& name, int row, int column);
  std::vector<QLabel*> placeLabels(QWidget* page, const QString& name, const Picture& picture, int row,
                                   int column, int rowSpan);
  void put(QLineEdit* edit, const std::string& text) { showText(edit, text); }

  TN1N2Dlg* sideDlg_ = nullptr;
  // Each Input maps to its edits: two each for L1, L2 and K, one for every other input.
  std::map<Input, std::vector<Field>> fields_;
  // Filled by buildOptionsMenu in PageIndex order. pageShown uses all five, so it cannot run
  // before the menu is built.
  std::array<QAction*, 5> pageItems_{};

  // Outputs, page by page.
  QLineEdit *p_ = nullptr, *v_ = nullptr, *crossSection_ = nullptr, *efficiency_ = nullptr;
  QLineEdit *sigma_ = nullptr, *m_ = nullptr, *ls1_ = nullptr, *ls2_ = nullptr;
  // The three stray-flux formula lines. The size also bounds the loop in recalculate.
  std::array<QLabel*, 3> strayLines_{};
  // Value labels placed in the stray-flux picture's two boxes.
  std::vector<QLabel*> strayLabels_;
  QLineEdit *la_ = nullptr, *lb_ = nullptr, *mab_ = nullptr, *kab_ = nullptr;
  // Six lines beside the four-winding picture, one for each text in the four-winding lines.
  std::array<QLabel*, 6> mutualLines_{};
  QLineEdit *autoSigma_ = nullptr, *keff_ = nullptr, *autoM_ = nullptr, *lsec_ = nullptr, *lpri_ = nullptr;
  // Value labels placed in the auto-transformer picture's two boxes.
  std::vector<QLabel*> autoLabels_;
  QLineEdit *halfA_ = nullptr, *halfB_ = nullptr, *cross13_ = nullptr, *cross23_ = nullptr;
};

}  // namespace coilset
