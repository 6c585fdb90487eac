// Page 1 of the designer, the impedance calculator: an impedance typed as
// Z, Y or a reflection coefficient, its equivalent circuits, the L-section
// match to Zo, the powers at a voltage, and the point on a small Smith
// chart. Its values live in the document (impedance(), settings().f, Zo).
#pragma once

#include <QObject>

#include <array>

#include "gammaplot/core/impedancepage.h"
#include "ui/smithchart.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace gammaplot {

class DesignerDocument;
class TSDIAppForm;

class ImpedanceCalculatorPage : public QObject {
  Q_OBJECT

 public:
  // Builds the page's rows into `page`, a page of `frame`.
  ImpedanceCalculatorPage(TSDIAppForm& frame, QWidget* page, DesignerDocument& document);

  // Works out the page after `change` and shows it; the inputs of
  // `editedGroup` (-1: none) keep what the user is typing.
  void update(ImpedanceChange change, int editedGroup);
  // Captions and units of the polar or the cartesian form (the values
  // follow with the next update()).
  void showForm(bool polar);
  // f and Zo, which the ladder page shares.
  void showSharedFields();
  // "Load Z" takes an impedance of the ladder once the ladder page was seen.
  QPushButton* loadZButton() const { return loadZButton_; }
  void enableLoadZ();

 signals:
  // The user typed (true) or stepped a value; the page is up to date.
  void impedanceEdited(bool typed);
  void polarChosen(bool polar);

 private:
  void typed(int input);
  void stepped(int input, bool up);
  void writeFields(int skipGroup);

  enum Input { kReZ, kImZ, kReY, kImY, kF, kZo, kGammaMag, kGammaAngle, kU, kI, kInputs };

  TSDIAppForm& frame_;
  QWidget* page_;
  DesignerDocument& document_;
  ui::SmallSmithChart smallChart_;
  std::array<QLineEdit*, kInputs> p1_{};
  std::array<QLabel*, kInputs> p1Labels_{};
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
};

}  // namespace gammaplot
