// One S-parameter block reaches the ladder by four routes: its file name
// typed into "File Name", chosen through the dialog, named in a circuit file,
// or swept by "velmor sweep". Every route must give the block's own S and GT.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "gammaplot/circuitwindow_support.h"
#include "gammaplot/ui/circuitcommands.h"
#include "gammaplot/ui/mainwindow.h"
#include "gammaplot/ui/sparametercommands.h"
#include "support/qttempfolder.h"
#include "support/windowdriver.h"
#include "ui/spardialog.h"
#include "ui/spinbutton.h"
#include "velmor/core/commandline.h"

namespace gammaplot {

using namespace circuit;
namespace {

using Cx = std::complex<double>;

// An amplifier-like block, the same at both table points (so neither the
// interpolation nor the frequency multiplier of a route can change it),
// magnitude and angle in degrees.
struct BlockValue {
  double mag, deg;
  Cx value() const { return std::polar(mag, deg * std::acos(-1.0) / 180); }
};
constexpr BlockValue kS11{0.2, -40}, kS21{2.0, 30}, kS12{0.05, 10}, kS22{0.3, -60};

QByteArray BlockLine(const char* f) {
  return QByteArray(f) + QByteArray::fromStdString(" 0.2 -40  2.0 30  0.05 10  0.3 -60\n");
}

struct RouteResult {
  Cx S11, S21, S12, S22;
  double gtDb = 0;
};

std::complex<double> Std(engine::Complex z) {
  const engine::Complex c = engine::CToCartesian(z);
  return {engine::CRe(c), engine::CIm(c)};
}

class BlockRoutes : public ::testing::Test {
 protected:
  BlockRoutes() {
    blockPath_ = files_.path() + QStringLiteral("/amp.spm");
    QFile f(blockPath_);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("amplifier block, f in Hz, magnitude and angle\n" + BlockLine("50e6") + BlockLine("150e6"));
  }

  // A window at 100 MHz, Zo = RG = 50 Ω, its start element deleted, the
  // input area at position 1 set to an S-parameter block.
  void FreshLadder(TSDIAppForm& w) {
    w.setQuietMessages(true);
    w.setCurrentPage(1);
    windowdriver::Type(w, "fEingabe", "100M");
    windowdriver::Type(w, "RGEingabe", "50");
    windowdriver::Type(w, "ZoEingabe", "50");
    w.deleteAll();
    w.findChild<QAbstractButton*>(QStringLiteral("MasseRadio"))->click();
    w.findChild<QAbstractButton*>(QStringLiteral("Art8"))->click();  // S-Parameter
  }
  static RouteResult FromWindow(const TSDIAppForm& w) {
    const LadderResult& r = w.result();
    return {Std(r.S.S11), Std(r.S.S21), Std(r.S.S12), Std(r.S.S22), 10 * std::log10(r.GT)};
  }
  QString CircuitFile() {
    const QString path = files_.path() + QStringLiteral("/amp.gpc");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Variablen]\r\nZo= 50.000\r\nRG= 50.000\r\nf=100.00M\r\nElemente=1\r\n"
            "[Element1]\r\nAnordnung=shunt\r\nOptimierung=nein\r\nTyp=Sij\r\nDatei=" +
            blockPath_.toUtf8() + "\r\nf-Multiplikator=  1.000\r\nSPM-Typ=1\r\n");
    return path;
  }

  RouteResult Typed() {
    TSDIAppForm w;
    FreshLadder(w);
    // Typed without Return: the next command still reads the file.
    windowdriver::Type(w, "Feld1Eingabe", blockPath_.toUtf8().constData());
    w.findChild<QToolButton*>(QStringLiteral("AnhaengenBtn"))->click();
    return FromWindow(w);
  }
  RouteResult Dialog() {
    TSDIAppForm w;
    FreshLadder(w);
    w.services().setFileChooser([this](const FileRequest&) { return blockPath_; });
    test::ModalAnswer<ui::TfnEingabeDlg> ok(
        [](ui::TfnEingabeDlg* d) { d->findChild<QAbstractButton*>(QStringLiteral("OKBtn"))->click(); });
    emit w.findChild<ui::TSpinButton*>(QStringLiteral("SpinButtonFeld1"))->upClicked();
    EXPECT_TRUE(ok.answered());
    w.findChild<QToolButton*>(QStringLiteral("AnhaengenBtn"))->click();
    return FromWindow(w);
  }
  RouteResult FromCircuitFile() {
    TSDIAppForm w;
    w.setQuietMessages(true);
    EXPECT_TRUE(w.circuitCommands()->OpenCircuitFile(CircuitFile()).ok);
    return FromWindow(w);
  }
  RouteResult Sweep() {
    std::ostringstream out, err;
    const int status =
        velmor::RunCommandLine({"sweep", CircuitFile().toStdString(), "--from", "100M", "--to", "200M", "--points", "2"},
                               out, err);
    EXPECT_EQ(status, 0) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);  // the header
    std::getline(lines, line);  // 100 MHz
    std::vector<double> v;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) v.push_back(std::stod(field));
    EXPECT_EQ(v.size(), 12u) << out.str();
    if (v.size() < 12) return {};
    EXPECT_EQ(v[0], 100e6);
    return {{v[1], v[2]}, {v[3], v[4]}, {v[5], v[6]}, {v[7], v[8]}, v[9]};
  }

  test::FreshConfig config_;
  testsupport::QtTempFolder files_;
  QString blockPath_;
};

TEST_F(BlockRoutes, EveryRouteGivesTheBlocksSAndGain) {
  // The ladder is the block alone between 50 Ω and 50 Ω: its S in reference
  // Zo, and with Γg = ΓL = 0 the transducer gain is |S21|² (6.02 dB).
  const double gtDb = 10 * std::log10(kS21.mag * kS21.mag);
  const struct {
    const char* route;
    RouteResult result;
  } routes[] = {
      {"typed name", Typed()},
      {"dialog", Dialog()},
      {"circuit file", FromCircuitFile()},
      {"velmor sweep", Sweep()},
  };
  for (const auto& r : routes) {
    SCOPED_TRACE(r.route);
    EXPECT_LT(std::abs(r.result.S11 - kS11.value()), 1e-9);
    EXPECT_LT(std::abs(r.result.S21 - kS21.value()), 1e-9);
    EXPECT_LT(std::abs(r.result.S12 - kS12.value()), 1e-9);
    EXPECT_LT(std::abs(r.result.S22 - kS22.value()), 1e-9);
    EXPECT_NEAR(r.result.gtDb, gtDb, 1e-9);
  }
}

}  // namespace
}  // namespace gammaplot
