// The S-parameter reading dialog, driven as a user would: a file is chosen,
// format, multiplier and row are changed, and the table and the selected
// point are read from the window.
#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/complex.h"
#include "support/qttempfolder.h"
#include "ui/spardialog.h"
#include "ui/spinbutton.h"

namespace ui {
namespace {

using Variant = TfnEingabeDlg::Variant;

class ReadDialog : public ::testing::Test {
 protected:
  QString write(const QString& name, const std::string& text) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
  }

  // Runs `action`, which is expected to open a modal message box; returns its text.
  static QString TextOfModalBox(const std::function<void()>& action) {
    QString text = "<no box>";
    // Owned here, so a box that never comes leaves no timer behind.
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text = box->text();
        box->accept();
      }
    });
    answer.start(0);
    action();
    return text;
  }

  static QString Cell(const TfnEingabeDlg& dialog, int row, int column) {
    const QAbstractItemModel* model = dialog.findChild<QTableView*>("SPTabelle")->model();
    return model->data(model->index(row, column)).toString();
  }

  static QStringList Row(const TfnEingabeDlg& dialog, int row) {
    QStringList cells;
    for (int c = 0; c < 9; ++c) cells << Cell(dialog, row, c);
    return cells;
  }

  static int Rows(const TfnEingabeDlg& dialog) {
    return dialog.findChild<QTableView*>("SPTabelle")->model()->rowCount();
  }

  static void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  testsupport::QtTempFolder dir_;
};

// A Touchstone file in GHz and real/imaginary pairs. By hand:
// row 1: S11 = 0.3 + j0.4 = 0.5 ∠ 53.13°, S21 = 1 ∠ 0°, S12 = j0.1 = 0.1 ∠ 90°, S22 = 0.6 ∠ 0°;
// row 2: S11 = j0.5 = 0.5 ∠ 90°, S21 = j2 = 2 ∠ 90°, S12 = 0.1 ∠ 0°, S22 = −0.6 = 0.6 ∠ 180°.
const char* const kGhzRealImaginary =
    "! two-port measured on the bench\r\n"
    "# GHz S RI R 50\r\n"
    "! freq  reS11 imS11  reS21 imS21  reS12 imS12  reS22 imS22\r\n"
    "1.0\t0.3 0.4  1.0 0.0  0.0 0.1  0.6 0.0\r\n"
    "2.0\t0.0 0.5  0.0 2.0  0.1 0.0  -0.6 0.0\r\n";

TEST_F(ReadDialog, OptionLinePresetsFormatAndMultiplierAndTheTableShowsEveryPoint) {
  TfnEingabeDlg dialog(nullptr, Variant::PointSelection);
  ASSERT_TRUE(dialog.openFile(write("amp.s2p", kGhzRealImaginary)));
  dialog.show();

  EXPECT_TRUE(dialog.findChild<QRadioButton*>("FormatRIBtn")->isChecked());
  EXPECT_EQ(dialog.multiplier(), 1e9);  // "GHz"
  EXPECT_EQ(dialog.findChild<QLineEdit*>("MultiplikatorEingabe")->text().trimmed(), "1.0G");
  EXPECT_EQ(dialog.lastRead().referenceImpedance, 50);

  ASSERT_EQ(Rows(dialog), 2);
  EXPECT_EQ(Row(dialog, 0), QStringList({"1.00G", "  0.500", " 53.1°", "  1.000", "  0.0°", "  0.100", " 90.0°",
                                         "  0.600", "  0.0°"}));
  EXPECT_EQ(Row(dialog, 1), QStringList({"2.00G", "  0.500", " 90.0°", "  2.000", " 90.0°", "  0.100", "  0.0°",
                                         "  0.600", "180.0°"}));
  // Row 1 is the selected point.
  EXPECT_EQ(dialog.findChild<QLineEdit*>("FrequenzAusgabe")->text(), "1.00G");
  EXPECT_EQ(dialog.pointFrequency(), 1e9);

  // The user can still overrule the option line: multiplier 1 reads 1 Hz
  // and 2 Hz, magnitude/angle reads the pairs as 0.3 ∠ 0.4° and so on.
  QSignalSpy reads(&dialog, &TfnEingabeDlg::tableRead);
  Type(dialog.findChild<QLineEdit*>("MultiplikatorEingabe"), "1");
  EXPECT_EQ(dialog.multiplier(), 1);
  EXPECT_EQ(Cell(dialog, 0, 0), "1.00");
  EXPECT_EQ(Cell(dialog, 1, 0), "2.00");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("FrequenzAusgabe")->text(), "1.00");
  QTest::mouseClick(dialog.findChild<QRadioButton*>("FormatMABtn"), Qt::LeftButton);
  EXPECT_EQ(dialog.format(), engine::SparFormat::MagnitudeAngle);
  EXPECT_EQ(Row(dialog, 0), QStringList({"1.00", "  0.300", "  0.4°", "  1.000", "  0.0°", "  0.000", "  0.1°",
                                         "  0.600", "  0.0°"}));
  EXPECT_EQ(reads.size(), 2);
}

// Without an option line the dialog's own settings hold. Format dB: by hand
// 10^(−6.0206/20) = 0.5, 10^(6.0206/20) = 2, 10^(−20/20) = 0.1,
// 10^(−3.0103/20) = 0.7071; 100 × 1e6 = 100 MHz.
TEST_F(ReadDialog, FileWithoutOptionLineIsReadWithTheDialogsSettings) {
  TfnEingabeDlg dialog(nullptr, Variant::Table);
  dialog.setFormat(static_cast<engine::SparFormat>(7));  // an unknown code from a damaged circuit file
  EXPECT_EQ(dialog.format(), engine::SparFormat::MagnitudeAngle);
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("FormatMABtn")->isChecked());
  dialog.setFormat(engine::SparFormat::DecibelAngle);
  dialog.setMultiplier(1e6);
  ASSERT_TRUE(dialog.openFile(write("amp.spm",
                                    "AMP 1 title line, always skipped\n"
                                    "100 -6.0206 -30 6.0206 60 -20 20 -3.0103 -45\n")));
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("FormatDBBtn")->isChecked());
  EXPECT_EQ(dialog.multiplier(), 1e6);
  ASSERT_EQ(Rows(dialog), 1);
  EXPECT_EQ(Row(dialog, 0), QStringList({"100.00M", "  0.500", "-30.0°", "  2.000", " 60.0°", "  0.100", " 20.0°",
                                         "  0.707", "-45.0°"}));
}

TEST_F(ReadDialog, MalformedFileShowsWhereAndKeepsThePreviousTable) {
  TfnEingabeDlg dialog(nullptr, Variant::PointSelection);
  const QString good = write("good.s2p", kGhzRealImaginary);
  ASSERT_TRUE(dialog.openFile(good));
  const QStringList before = Row(dialog, 1);
  const QString bad = write("bad.s2p",
                            "! title\n"
                            "# MHz S DB R 75\n"
                            "100 -6 -30 6 60 -20 20 -3 -45\n"
                            "200 -6 -30 6\n");  // line 4: four numbers missing
  QString message;
  bool opened = true;
  message = TextOfModalBox([&] { opened = dialog.openFile(bad); });
  EXPECT_FALSE(opened);
  EXPECT_TRUE(message.contains("bad.s2p")) << message.toStdString();
  EXPECT_TRUE(message.contains("line 4")) << message.toStdString();
  // Nothing of the bad file was taken: not its presets, not its points.
  EXPECT_EQ(dialog.fileName(), good);
  EXPECT_EQ(dialog.format(), engine::SparFormat::RealImaginary);
  EXPECT_EQ(dialog.multiplier(), 1e9);
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("FormatRIBtn")->isChecked());
  ASSERT_EQ(Rows(dialog), 2);
  EXPECT_EQ(Row(dialog, 1), before);
  EXPECT_EQ(dialog.pointFrequency(), 1e9);

  // A file that vanished is reported by name too.
  message = TextOfModalBox([&] { opened = dialog.openFile(dir_.filePath("gone.s2p")); });
  EXPECT_FALSE(opened);
  EXPECT_TRUE(message.contains("gone.s2p")) << message.toStdString();
  EXPECT_EQ(Rows(dialog), 2);
}

// Three points at 1, 2, 3 MHz; S21 = 2, 3, 4 ∠ 0°.
const char* const kThreePoints =
    "title\n"
    "1M 0.5 0 2 0 0.1 0 0.5 0\n"
    "2M 0.5 0 3 0 0.1 0 0.5 0\n"
    "3M 0.5 0 4 0 0.1 0 0.5 0\n";

TEST_F(ReadDialog, RowNumberFromSpinButtonTypingAndTable) {
  TfnEingabeDlg dialog(nullptr, Variant::PointSelection);
  ASSERT_TRUE(dialog.openFile(write("three.spm", kThreePoints)));
  dialog.show();
  auto* rowEdit = dialog.findChild<QLineEdit*>("ZeileEingabe");
  auto* frequency = dialog.findChild<QLineEdit*>("FrequenzAusgabe");
  auto* spin = dialog.findChild<TSpinButton*>("SpinButtonZeile");
  ASSERT_TRUE(rowEdit && frequency && spin);
  EXPECT_EQ(rowEdit->text(), "1");

  QTest::mouseClick(spin->upButton(), Qt::LeftButton);
  EXPECT_EQ(dialog.row(), 2);
  EXPECT_EQ(rowEdit->text(), "2");
  EXPECT_EQ(frequency->text(), "2.00M");
  EXPECT_NEAR(engine::CMag(dialog.pointS().S21), 3, 1e-12);
  QTest::mouseClick(spin->downButton(), Qt::LeftButton);
  QTest::mouseClick(spin->downButton(), Qt::LeftButton);  // held at 1
  EXPECT_EQ(dialog.row(), 1);
  EXPECT_EQ(frequency->text(), "1.00M");

  // Typed rows are held within 1…200; a row past the last point uses the last.
  struct Case {
    const char* typed;
    int row;
    const char* shown;
    const char* frequency;
  };
  for (const Case& c : {Case{"0", 1, "1", "1.00M"}, Case{"300", 200, "200", "3.00M"}, Case{"2", 2, "2", "2.00M"}}) {
    Type(rowEdit, c.typed);
    EXPECT_EQ(dialog.row(), c.row) << c.typed;
    EXPECT_EQ(frequency->text(), c.frequency) << c.typed;
    emit rowEdit->editingFinished();  // leaving the edit shows the row used
    EXPECT_EQ(rowEdit->text(), c.shown) << c.typed;
  }

  // A click on a cell selects its row.
  auto* view = dialog.findChild<QTableView*>("SPTabelle");
  const QRect cell = view->visualRect(view->model()->index(2, 4));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(dialog.row(), 3);
  EXPECT_EQ(rowEdit->text(), "3");
  EXPECT_EQ(frequency->text(), "3.00M");
}

TEST_F(ReadDialog, PointHookShapesTableAndSelectedPoint) {
  TfnEingabeDlg dialog(nullptr, Variant::PointSelection);
  std::vector<double> seen;
  dialog.setPointHook([&](double f, engine::ScatterParams& s) {
    seen.push_back(f);
    s.S21 = engine::CScale(s.S21, 10);  // as an area factor would
  });
  dialog.setRow(2);
  ASSERT_TRUE(dialog.openFile(write("three.spm", kThreePoints)));
  EXPECT_EQ(Cell(dialog, 0, 3), " 20.000");
  EXPECT_EQ(Cell(dialog, 2, 3), " 40.000");
  EXPECT_NEAR(engine::CMag(dialog.pointS().S21), 30, 1e-12);
  // Every table row, then the selected point, each with its own frequency.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen.front(), 1e6);
  EXPECT_EQ(seen.back(), 2e6);
}

// The table keeps every point of a long file, so every row can be chosen.
TEST_F(ReadDialog, RowsPastTwoHundredCanBeChosenInALongFile) {
  std::string text = "title\n";
  for (int i = 1; i <= 300; ++i) text += std::to_string(i) + "k 0.5 0 2 0 0.1 0 0.5 0\n";
  TfnEingabeDlg dialog(nullptr, Variant::PointSelection);
  ASSERT_TRUE(dialog.openFile(write("long.spm", text)));
  EXPECT_EQ(Rows(dialog), 300);
  EXPECT_EQ(dialog.maxRow(), 300);
  dialog.setRow(250);
  EXPECT_EQ(dialog.pointFrequency(), 250e3);
  dialog.setRow(400);
  EXPECT_EQ(dialog.row(), 300);
}

TEST_F(ReadDialog, CaptionsOfBothVariants) {
  struct Case {
    Variant variant;
    QStringList formats;
    QString multiplier;
    bool rowControls;
  };
  const Case cases[] = {
      {Variant::PointSelection,
       {"Magnitude and phase", "Real and imaginary part", "Magnitude in dB and phase"},
       "Multiplier",
       true},
      {Variant::Table,
       {"Magnitude and Phase", "Real and imaginary Part", "Magnitude in dB and Phase"},
       "Frequency Multiplier",
       false},
  };
  for (const Case& c : cases) {
    TfnEingabeDlg dialog(nullptr, c.variant);
    EXPECT_EQ(dialog.windowTitle(), "Read S-Parameters");
    EXPECT_EQ(dialog.findChild<QGroupBox*>("FormatGroup")->title(), "File Format");
    const char* names[] = {"FormatMABtn", "FormatRIBtn", "FormatDBBtn"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.findChild<QRadioButton*>(names[i])->text(), c.formats[i]);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("FormatMABtn")->isChecked());  // the default
    EXPECT_EQ(dialog.findChild<QLabel*>("MultiplikatorLabel")->text(), c.multiplier);
    EXPECT_EQ(dialog.findChild<QPushButton*>("OKBtn")->toolTip(), "Read from file");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("ZeileEingabe") != nullptr, c.rowControls);
    EXPECT_EQ(dialog.findChild<QLabel*>("HinweisLabel") != nullptr, c.rowControls);
    const QAbstractItemModel* model = dialog.findChild<QTableView*>("SPTabelle")->model();
    QStringList titles;
    for (int col = 0; col < model->columnCount(); ++col) titles << model->headerData(col, Qt::Horizontal).toString();
    EXPECT_EQ(titles, QStringList({"f/Hz", "|S11|", "phi11", "|S21|", "phi21", "|S12|", "phi12", "|S22|", "phi22"}));
  }
  TfnEingabeDlg point(nullptr, Variant::PointSelection);
  EXPECT_EQ(point.findChild<QLabel*>("HinweisLabel")->text(),
            "Attention: The values in the table already contains the menue data (area, feedback, etc.)");
}

}  // namespace
}  // namespace ui
