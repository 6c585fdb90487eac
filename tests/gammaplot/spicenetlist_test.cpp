/*
 * Checks the SPICE export against the ladder model. The ladders cover lumped parts, lines and
 * stubs, both transformer kinds, a transistor and an interchanged ladder. Each is written as a
 * netlist with a sweep around its frequency and run through ngspice, and the gain taken from
 * V(out) must match EvaluateLadder's GT in decibels. The other tests pin the default sweep (for 2
 * GHz, 0.5 to 3.5 GHz in 301 points) and the refusals: an S-parameter block or an empty ladder
 * yields a message and no text, and a refused write leaves an existing file untouched.
 */
#include "gammaplot/core/spicenetlist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "circuit/ladder_support.h"
#include "support/ngspice.h"
#include "support/tempfolder.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::Element;
using test::MakeLadder;

using testsupport::AcPoint;
using testsupport::RunNgspice;

// Every circuit built here carries the same fixed Beta and VAF, and the same settings go to both
// WriteSpiceNetlist and EvaluateLadder.
LadderSettings Stage(double f, double zo, double rg) {
  LadderSettings s = test::Settings(f, zo, rg);
  s.Beta = 80;
  s.VAF = 40;
  return s;
}

// nl, zl, q and fl pass to Element in that order; open marks the line's far end open, which gives
// the open against the shorted stubs below.
LadderElement Line(bool series, bool open, double nl, double zl, double q, double fl) {
  LadderElement e = Element(ElementKind::Line, series, nl, zl, q, fl);
  e.line.open = open;
  return e;
}

LadderElement Transistor() {
  // One fixed element to ground with every listed value nonzero, so each of them has to reach the
  // netlist for the gains to agree.
  LadderElement e = Element(ElementKind::Transistor, false, 0.05, 5e9, 0.3e-12);
  TransistorValues& t = e.transistor;
  t.Rs = 300, t.Ls = 2e-9, t.Cs = 10e-12;
  t.Rp = 2, t.Lp = 0.5e-9, t.Cp = 1e-12;
  t.Rb = 5, t.Re = 0.5, t.Rc = 1;
  t.Lb = 0.5e-9, t.Le = 0.2e-9, t.Lc = 0.4e-9;
  return e;
}

// name only labels failures through SCOPED_TRACE; settings belong to this ladder alone.
struct Circuit {
  const char* name;
  Ladder ladder;
  LadderSettings settings;
};

// The ladder is taken by value, so InterchangeLadder turns round a copy while it changes the
// caller's settings in place; the two must be used together.
Ladder Interchanged(Ladder ladder, LadderSettings& settings) {
  InterchangeLadder(ladder, settings);
  return ladder;
}

std::vector<Circuit> ExportableCircuits() {
  std::vector<Circuit> circuits;
  // RG 10 Ω to Zo 50 Ω at 100 MHz, every lumped kind in series and to ground.
  circuits.push_back({"lumped L-match",
                      MakeLadder({Element(ElementKind::Inductor, true, 40e-9, 0.2e-12, 0.5),
                                  Element(ElementKind::Capacitor, false, 60e-12, 1e-9, 0.2),
                                  Element(ElementKind::Resistor, true, 2, 0.3e-12, 2e-9),
                                  Element(ElementKind::Resistor, false, 2000, 0.1e-12, 5e-9),
                                  Element(ElementKind::Capacitor, true, 200e-12, 0.5e-9, 0.1),
                                  Element(ElementKind::Inductor, false, 300e-9, 0.5e-12, 1)}),
                      Stage(100e6, 50, 10)});
  // Lossy and nearly lossless sections, open and shorted stubs, nominal
  // frequencies apart from the ladder's.
  circuits.push_back({"lines and stubs",
                      MakeLadder({Line(true, false, 0.12, 35, 40, 0.8e9), Line(false, true, 0.1, 70, 60, 1e9),
                                  Line(true, false, 0.2, 90, 1e9, 1.2e9), Line(false, false, 0.15, 50, 25, 1e9),
                                  Line(false, true, 0.3, 120, 1000, 2e9)}),
                      Stage(1e9, 50, 50)});
  circuits.push_back({"real transformer",
                      MakeLadder({Element(ElementKind::Capacitor, false, 20e-12),
                                  Element(ElementKind::RealXformer, false, 200e-9, 800e-9, 0.95, 0.5),
                                  Element(ElementKind::Inductor, true, 30e-9)}),
                      Stage(50e6, 50, 12.5)});
  circuits.push_back({"ideal transformer",
                      MakeLadder({Element(ElementKind::Inductor, true, 100e-9, 0.1e-12, 0.3),
                                  Element(ElementKind::IdealXformer, false, 2),
                                  Element(ElementKind::Capacitor, false, 10e-12)}),
                      Stage(200e6, 50, 200)});
  circuits.push_back({"transistor stage",
                      MakeLadder({Element(ElementKind::Capacitor, false, 2e-12), Transistor(),
                                  Element(ElementKind::Resistor, false, 300),
                                  Element(ElementKind::Inductor, true, 5e-9)}),
                      Stage(1e9, 50, 50)});
  // Interchanged: the blocks' ports turn round (and RG and Zo change place).
  LadderSettings settings = Stage(300e6, 50, 25);
  // Interchanged changes settings here, so the Circuit below has to be built after this call to
  // pick up the swapped RG and Zo.
  const Ladder ladder = Interchanged(
      MakeLadder({Element(ElementKind::Inductor, true, 20e-9), Element(ElementKind::IdealXformer, false, 1.5),
                  Element(ElementKind::RealXformer, false, 100e-9, 300e-9, 0.9, 0.2), Transistor(),
                  Line(true, false, 0.1, 60, 30, 300e6), Line(false, true, 0.05, 40, 80, 300e6)}),
      settings);
  circuits.push_back({"every kind, interchanged", ladder, settings});
  return circuits;
}

// GT from V(out) as the netlist drives and loads the ladder:
// 4·RG·|V(out)|²/Zo, against the model at several frequencies.
TEST(SpiceNetlist, NgspiceGivesTheModelsGainForEveryExportableKind) {
  for (const Circuit& c : ExportableCircuits()) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder folder("spicenetlist");
    // From 0.3·f to 1.7·f: for the 100 MHz L-match that is 30 to 170 MHz. The 8 points must match
    // the count asserted below.
    const SpiceSweep sweep{0.3 * c.settings.f, 1.7 * c.settings.f, 8};
    const std::string path = folder.Path("ladder.cir");
    ASSERT_TRUE(WriteSpiceNetlist(path, c.ladder, c.settings, sweep).ok);
    std::string log;
    const std::vector<AcPoint> points = RunNgspice(folder, path, log);
    // On a short result the ngspice log and the netlist text are printed to show where the run
    // failed.
    ASSERT_EQ(points.size(), 8U) << log << folder.Read("ladder.cir");
    for (const AcPoint& p : points) {
      LadderSettings at = c.settings;
      at.f = p.f;
      // The model is evaluated at the frequency ngspice reports for each point, with a purely real
      // generator impedance RG.
      const double model = EvaluateLadder(c.ladder, at, engine::CMake(c.settings.RG, 0)).GT;
      // With RG = Zo = 50 Ω a lossless match (GT = 1) means |V(out)|² = 0.25, so |V(out)| = 0.5.
      const double spice = 4 * c.settings.RG * std::norm(p.vOut) / c.settings.Zo;
      // The comparison is in decibels, so the 1e-4 dB tolerance is relative and holds for deep and
      // shallow gains alike.
      EXPECT_NEAR(test::Db(spice), test::Db(model), 1e-4) << "at " << p.f << " Hz";
    }
  }
}

TEST(SpiceNetlist, DefaultSweepSpansTheNetlistRange) {
  const SpiceSweep sweep = DefaultSpiceSweep(test::Settings(2e9, 50, 50));
  EXPECT_EQ(sweep.from, 0.5e9);
  EXPECT_EQ(sweep.to, 3.5e9);
  EXPECT_EQ(sweep.points, 301);
}

TEST(SpiceNetlist, RefusesWhatSpiceCannotExpress) {
  LadderElement block;
  block.kind = ElementKind::SBlock;
  block.series = false;
  block.block.fileName = "amp.s2p";
  const Ladder withBlock = MakeLadder({Element(ElementKind::Inductor, true, 10e-9), block});
  const LadderSettings settings = Stage(1e9, 50, 50);

  // The block is the second element, and the message counts from 1: "Element 2".
  const engine::Read<std::string> refused = SpiceNetlistText(withBlock, settings, DefaultSpiceSweep(settings));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.status.message,
            "Element 2 is an S-parameter block (amp.s2p), which a SPICE netlist cannot express");

  const engine::Read<std::string> empty = SpiceNetlistText(Ladder{}, settings, DefaultSpiceSweep(settings));
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.status.message, "Circuit is empty!");

  // A refusal leaves a file already there as it was.
  testsupport::TempFolder folder("spicenetlist");
  const std::string path = folder.Write("old.cir", "old\r\n");
  // The write is refused before anything is written, so the old file's bytes survive unchanged.
  EXPECT_FALSE(WriteSpiceNetlist(path, withBlock, settings, DefaultSpiceSweep(settings)).ok);
  EXPECT_EQ(folder.Read("old.cir"), "old\r\n");
}

}  // namespace
}  // namespace gammaplot
