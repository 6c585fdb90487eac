// The matching-network calculator's main window on the shared calculator
// frame: the common inputs and read-outs above a notebook with one page per
// topology.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "tunenet/core/design.h"
#include "tunenet/core/inputs.h"
#include "ui/inputform.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;

namespace tunenet {

ui::AppInfo AppInformation();

class TSDIAppForm : public ui::InputForm<MatchDesign, Trigger> {
  Q_OBJECT

 public:
  explicit TSDIAppForm(QWidget* parent = nullptr);

  void recalculate(Trigger trigger) override;
  // Exchanges R1 and R2 ("Schwitch") and redesigns.
  void switchResistances();
  // The message of the last refused design, empty after a design that went through.
  const QString& lastMessage() const { return lastMessage_; }

 protected:
  void afterChange(const Row& row) override;

 private:
  struct Page {
    QWidget* widget = nullptr;
    QLabel* picture = nullptr;
    QCheckBox* dualBox = nullptr;
    std::vector<QLabel*> valueCaptions;
    std::vector<QLineEdit*> values;
    std::vector<QLabel*> lines;
  };

  void buildFace();
  void buildSpeedButtons();
  void buildPage(MatchTopology t);
  void buildPageInputs(MatchTopology t, QWidget* page);
  void buildOptionsMenu();
  void pageShown(int index);
  void setDual(bool dual);
  void showInput(std::string_view name);
  void showMessage(const QString& text);
  Page& page(MatchTopology t) { return pages_[static_cast<std::size_t>(t) - 1]; }

  std::array<Page, kTopologyCount> pages_{};
  std::array<QAction*, kTopologyCount> pageItems_{};
  QLineEdit* bandwidth_ = nullptr;
  QLineEdit* v_ = nullptr;
  QLineEdit* gainDb_ = nullptr;
  QLineEdit* lossDb_ = nullptr;
  QLineEdit* qeff_ = nullptr;
  QCheckBox* qByPhase_ = nullptr;
  QScrollBar* resonators_ = nullptr;
  QListWidget* bandPassList_ = nullptr;
  double sweep_ = 1.025;
  bool refreshing_ = false;
  QString lastMessage_;
};

}  // namespace tunenet
