// The exported circuit, written by the circuit-file writer, read back by the
// ladder designer's reader and evaluated with its ladder model, must give
// the matching design's power gain at fo.
#include "tunenet/core/circuitexport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <unistd.h>

#include "circuit/circuitfile.h"
#include "circuit/ladder.h"
#include "engine/inifile.h"
#include "support/tempfolder.h"
#include "tunenet/core/designtopology.h"
#include "tunenet/core/inputs.h"
#include "tunenet/core/response.h"

namespace tunenet {
namespace {

using circuit::ElementKind;

// Builds a design from StartValues with the given topology, resistances, Q and dual flag, then
// runs DesignTopology on it. A refused design is recorded as a test failure, but the design is
// still returned. The returned copy carries the element values that DesignTopology wrote into d.
MatchDesign Designed(MatchTopology t, double R1, double R2, double Q, bool dual = false) {
  MatchDesign d = StartValues();  // fo = 100 MHz, QL = QC = 1000
  d.topology = t;
  d.R1 = R1;
  d.R2 = R2;
  d.Q = Q;
  d.dual = dual;
  const DesignResult r = DesignTopology(d);
  EXPECT_TRUE(r.ok()) << r.message;
  return d;
}

// GT of the file's ladder at its frequency, in dB.
double LadderGtDb(const circuit::Circuit& c) {
  // GT is a power ratio, so it takes 10·log10 rather than 20·log10. A GT of 0.5 reads −3.01 dB.
  const circuit::LadderResult r =
      circuit::EvaluateLadder(c.ladder, c.settings, engine::CMake(c.settings.RG, 0));
  return 10 * std::log10(r.GT);
}

// Runs the full round trip: export the design, write it with the circuit-file writer, and read it
// back with the ladder designer's reader. A failure at any stage is recorded without stopping.
// Empty notes mean the reader raised nothing about the file it got.
circuit::Circuit WrittenAndReadBack(const MatchDesign& d, const testsupport::TempFolder& folder) {
  const engine::Read<circuit::Circuit> exported = ExportedCircuit(d);
  EXPECT_TRUE(exported.ok()) << exported.status.message;
  const std::string path = folder.Path("match.gpc");
  // Every case of a test reuses the same path in one folder, so the previous case's file is
  // removed first. std::filesystem::remove simply returns false when no file is there.
  std::filesystem::remove(path);
  const engine::Status written = circuit::WriteCircuit(path, exported.value.ladder, exported.value.settings);
  EXPECT_TRUE(written.ok) << written.message;
  const engine::Read<circuit::CircuitRead> read = circuit::ReadCircuit(path, circuit::StartupCircuit());
  EXPECT_TRUE(read.ok()) << read.status.message;
  EXPECT_TRUE(read.value.notes.empty());
  return read.value.circuit;
}

// For each case, the read-back ladder must have count elements, RG = R1, Zo = R2 and f = 1e8. Its
// GT in dB must be the negative of the design's loss. The cases include a one-element Trl and an
// eight-element Broadband.
TEST(CircuitExport, TheFileReadBackGivesTheDesignsLoss) {
  const struct {
    MatchTopology t;
    double R1, R2, Q;
    bool dual;
    // The number of ladder elements the export must produce for this topology, dual flag and Q.
    int count;
  } cases[] = {
      {MatchTopology::SeriesTank, 20, 50, 2, false, 3},   {MatchTopology::SeriesTank, 20, 50, 2, true, 3},
      {MatchTopology::ParallelTank, 200, 50, 3, false, 3}, {MatchTopology::PiSection, 50, 200, 3, true, 3},
      {MatchTopology::TSection, 50, 200, 3, false, 3},    {MatchTopology::Gamma, 200, 50, 3, false, 3},
      {MatchTopology::Lccl, 200, 50, 4, false, 4},        {MatchTopology::Lccl, 200, 50, 4, true, 4},
      {MatchTopology::Trl, 50, 200, 1, false, 1},         {MatchTopology::PassiveL, 200, 50, 1, false, 2},
      {MatchTopology::Broadband, 50, 200, 1, false, 8},   {MatchTopology::Transformer, 50, 200, 3, false, 3},
  };
  const testsupport::TempFolder folder("tunenet_export");
  for (const auto& c : cases) {
    const MatchDesign d = Designed(c.t, c.R1, c.R2, c.Q, c.dual);
    // The "Loss" read-out of the design.
    MatchDesign again = d;
    // Designed discards its DesignResult, so the loss is taken from a second run on a copy, which
    // leaves d as designed.
    const double lossDb = DesignTopology(again).lossDb;
    // The loss is the shortfall of |V(fo)| below TargetV in dB. For example, |V| one per cent
    // below target gives about 0.087 dB.
    EXPECT_NEAR(lossDb, -20 * std::log10(std::abs(NetworkResponse(d, d.fo)) / TargetV(d)), 1e-9);
    const circuit::Circuit back = WrittenAndReadBack(d, folder);
    EXPECT_EQ(back.ladder.count, c.count) << Info(c.t).page;
    EXPECT_EQ(back.settings.RG, c.R1);
    EXPECT_EQ(back.settings.Zo, c.R2);
    EXPECT_EQ(back.settings.f, 1e8);
    // Gain and loss have opposite signs: a loss of 0.05 dB must read as a GT of −0.05 dB, within
    // 0.01 dB.
    EXPECT_NEAR(LadderGtDb(back), -lossDb, 0.01) << Info(c.t).page << (c.dual ? " dual" : "");
  }
}

// The series tank: series L with Rx = ω·L1/QL, series C, shunt C; its dual a
// series C of 1/(ω²·L1) first and inductors in the other two places.
TEST(CircuitExport, TheSeriesTankAndItsDualElementByElement) {
  const testsupport::TempFolder folder("tunenet_export");
  const MatchDesign d = Designed(MatchTopology::SeriesTank, 20, 50, 2);
  // This is the angular frequency of fo = 100 MHz, the StartValues frequency.
  const double w = 2 * M_PI * 1e8;
  const circuit::Circuit plain = WrittenAndReadBack(d, folder);
  ASSERT_EQ(plain.ladder.count, 3);
  const auto& e1 = plain.ladder.At(1);
  EXPECT_EQ(e1.kind, ElementKind::Inductor);
  EXPECT_TRUE(e1.series);
  EXPECT_FALSE(e1.constant);
  EXPECT_NEAR(e1.Lx, d.L1, 1e-12 * d.L1);
  // The inductor's series resistance comes from its reactance over QL = 1000. The tolerance is
  // relative to the expected value.
  EXPECT_NEAR(e1.Rx, w * d.L1 / 1000, 1e-9 * e1.Rx);
  EXPECT_EQ(plain.ladder.At(2).kind, ElementKind::Capacitor);
  EXPECT_TRUE(plain.ladder.At(2).series);
  // The series capacitor's resistance is 1/(ω·C1·QC), with QC = 1000 from StartValues.
  EXPECT_NEAR(plain.ladder.At(2).Rx, 1 / (w * d.C1 * 1000), 1e-9 * plain.ladder.At(2).Rx);
  EXPECT_EQ(plain.ladder.At(3).kind, ElementKind::Capacitor);
  EXPECT_FALSE(plain.ladder.At(3).series);

  // Only the flag changes; the design is not run again. The expected dual values are therefore
  // built from the plain design's L1 and C2.
  MatchDesign dual = d;
  dual.dual = true;
  const circuit::Circuit swapped = WrittenAndReadBack(dual, folder);
  ASSERT_EQ(swapped.ladder.count, 3);
  EXPECT_EQ(swapped.ladder.At(1).kind, ElementKind::Capacitor);
  EXPECT_TRUE(swapped.ladder.At(1).series);
  // The dual's first element has the same reactance magnitude at fo as L1: C = 1/(ω²·L1).
  EXPECT_NEAR(swapped.ladder.At(1).Cx, 1 / (w * w * d.L1), 1e-9 / (w * w * d.L1));
  EXPECT_EQ(swapped.ladder.At(2).kind, ElementKind::Inductor);
  EXPECT_EQ(swapped.ladder.At(3).kind, ElementKind::Inductor);
  EXPECT_FALSE(swapped.ladder.At(3).series);
  // The shunt inductor takes C2's place with equal reactance at fo: L = 1/(ω²·C2).
  EXPECT_NEAR(swapped.ladder.At(3).Lx, 1 / (w * w * d.C2), 1e-9 / (w * w * d.C2));
}

TEST(CircuitExport, TheLcclDualEndsInASeriesCapacitor) {
  const testsupport::TempFolder folder("tunenet_export");
  // The LCCL dual keeps four elements, and the last one must be a series capacitor.
  const circuit::Circuit c = WrittenAndReadBack(Designed(MatchTopology::Lccl, 200, 50, 4, true), folder);
  ASSERT_EQ(c.ladder.count, 4);
  EXPECT_EQ(c.ladder.At(4).kind, ElementKind::Capacitor);
  EXPECT_TRUE(c.ladder.At(4).series);
}

// The band-pass (and the pages without a ladder) export nothing, so no key
// is written into any file.
TEST(CircuitExport, PagesWithoutAnExportAreRefused) {
  // For each of these four topologies, CanExport must agree with ExportedCircuit, which fails with
  // the exact kExportNotSupported text.
  for (const MatchTopology t : {MatchTopology::BandPass, MatchTopology::Balun, MatchTopology::RLopt,
                                MatchTopology::LeffCeff}) {
    MatchDesign d = StartValues();
    d.topology = t;
    EXPECT_FALSE(CanExport(t));
    const auto exported = ExportedCircuit(d);
    EXPECT_FALSE(exported.ok());
    EXPECT_EQ(exported.status.message, kExportNotSupported);
  }
  // These topologies are absent from the loss table above, yet they must still report themselves
  // as exportable.
  for (const MatchTopology t : {MatchTopology::KombLC, MatchTopology::ClassE, MatchTopology::PassivePad}) {
    EXPECT_TRUE(CanExport(t));
  }
}

// The class-E stage: R as both terminations, four elements.
TEST(CircuitExport, TheClassEStageTakesItsLoadResistanceForBothEnds) {
  MatchDesign d = StartValues();
  d.topology = MatchTopology::ClassE;
  d.Q = 5;
  const auto exported = ExportedCircuit(d);
  ASSERT_TRUE(exported.ok());
  // This works out to 0.5768·6.25/0.5 = 7.21 Ω, expected at both the source and the load.
  const double R = 0.5768 * 2.5 * 2.5 / 0.5;
  EXPECT_NEAR(exported.value.settings.Zo, R, 1e-12 * R);
  EXPECT_NEAR(exported.value.settings.RG, R, 1e-12 * R);
  EXPECT_EQ(exported.value.ladder.count, 4);
  d.Usat = d.Ub;  // no stage: the page names it and nothing is exported
  EXPECT_FALSE(ExportedCircuit(d).ok());
}

// A failed write says so and leaves what was there.
TEST(CircuitExport, AFailedWriteSaysSoAndLeavesTheOldFile) {
  const testsupport::TempFolder folder("tunenet_export");
  const auto exported = ExportedCircuit(Designed(MatchTopology::PiSection, 50, 200, 3));
  // A folder where the file should be: refused even for root.
  std::filesystem::create_directories(folder.Dir() / "taken.gpc" / "inside");
  // The target path is an existing directory that is not empty.
  const engine::Status onFolder =
      circuit::WriteCircuit(folder.Path("taken.gpc"), exported.value.ladder, exported.value.settings);
  EXPECT_FALSE(onFolder.ok);
  // The failure message must name the file it could not write.
  EXPECT_NE(onFolder.message.find("taken.gpc"), std::string::npos) << onFolder.message;
  // The subfolder still being there shows the failed write removed nothing.
  EXPECT_TRUE(std::filesystem::is_directory(folder.Dir() / "taken.gpc" / "inside"));
}

TEST(CircuitExport, AFileInAReadOnlyFolderStaysAsItWas) {
  const testsupport::TempFolder folder("tunenet_export");
  const auto exported = ExportedCircuit(Designed(MatchTopology::PiSection, 50, 200, 3));
  // Writes an old file with known contents and returns its path. The read-only step below must
  // leave these bytes untouched.
  const std::string path = folder.Write("locked/old.gpc", "[Variablen]\r\nZo=50\r\n");
  // Without write permission on the folder, no file in it can be created, replaced or renamed.
  std::filesystem::permissions(folder.Dir() / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const engine::Status written = circuit::WriteCircuit(path, exported.value.ladder, exported.value.settings);
  // Permissions are restored before any check or skip, so the temporary folder can still be
  // emptied whatever the outcome.
  std::filesystem::permissions(folder.Dir() / "locked", std::filesystem::perms::owner_all);
  // Root ignores permission bits and the write may succeed, so the checks would not hold there.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  EXPECT_FALSE(written.ok);
  EXPECT_NE(written.message.find("old.gpc"), std::string::npos) << written.message;
  EXPECT_EQ(folder.Read("locked/old.gpc"), "[Variablen]\r\nZo=50\r\n");
}

}  // namespace
}  // namespace tunenet
