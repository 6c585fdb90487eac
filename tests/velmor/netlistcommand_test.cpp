/*
 * Checks the netlist command in-process. A stage holding every kind a SPICE netlist can express is
 * written in both orientations, turned into a SPICE netlist and run through ngspice, and its gain
 * must match the GT column that the sweep command prints for the same frequencies. Without
 * --spice, the output must be the simulator netlist with CRLF line ends. Each refusal must give
 * kExitError, empty standard output and one message line that starts with a known prefix.
 */
#include "velmor/core/netlistcommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/circuitfile.h"
#include "circuit/ladder_support.h"
#include "support/ngspice.h"
#include "support/tempfolder.h"
#include "velmor/velmor_support.h"

namespace velmor {
namespace {

using circuit::ElementKind;
using circuit::test::Element;

// A stage with every kind a SPICE netlist can hold, as a circuit file.
std::string WriteStage(const testsupport::TempFolder& folder, bool interchanged) {
  // The stub line is built apart because its open flag can only be set after Element returns it,
  // which an element inside the initializer list cannot have.
  circuit::LadderElement stub = Element(ElementKind::Line, false, 0.08, 40, 60, 800e6);
  stub.line.open = true;
  circuit::Ladder ladder = circuit::test::MakeLadder(
      {Element(ElementKind::Capacitor, false, 3e-12, 0.3e-9, 0.2),
       Element(ElementKind::Line, true, 0.05, 70, 30, 800e6),
       Element(ElementKind::Transistor, false, 0.08, 8e9, 0.2e-12),
       Element(ElementKind::RealXformer, false, 20e-9, 80e-9, 0.9, 0.3),
       Element(ElementKind::IdealXformer, false, 0.7), stub,
       Element(ElementKind::Resistor, false, 500, 0.1e-12, 1e-9),
       Element(ElementKind::Inductor, true, 4e-9, 0.05e-12, 0.4)});
  // The same elements with the flag flipped give the second variant of the stage, so one helper
  // serves both orientations.
  ladder.interchanged = interchanged;
  const circuit::LadderSettings settings = circuit::test::Settings(800e6, 50, 30);
  // Separate names keep the two variants from overwriting each other if both are written into one
  // folder.
  const std::string path = folder.Path(interchanged ? "stage_x.gpc" : "stage.gpc");
  // EXPECT rather than ASSERT: gtest's ASSERT macros return void and cannot sit in a function that
  // returns a path. After a failed write the path is still returned, and the later steps fail on
  // it.
  EXPECT_TRUE(circuit::WriteCircuit(path, ladder, settings).ok);
  return path;
}

// Skips the header, then keeps field 9 of each tab-separated line, the GT_dB column when f_Hz is
// counted as 0.
std::vector<double> GtColumn(const std::string& sweepOutput) {
  std::vector<double> gt;
  std::istringstream lines(sweepOutput);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string field;
    // Ten reads leave the tenth field, index 9, in field. The fields after it are never read.
    for (int column = 0; column <= 9; ++column) std::getline(fields, field, '\t');
    gt.push_back(std::stod(field));  // GT_dB
  }
  return gt;
}

// What "velmor netlist --spice" writes, run by ngspice, gives the gain that
// "velmor sweep" prints for the same file and frequencies.
TEST(NetlistCommand, SpiceNetlistAgreesWithTheSweep) {
  for (const bool interchanged : {false, true}) {
    SCOPED_TRACE(interchanged ? "interchanged" : "as drawn");
    testsupport::TempFolder folder("velmor_netlist");
    const std::string circuit = WriteStage(folder, interchanged);
    // The --to=1.4G form sits beside separate values, and the sweep below spells it as two
    // arguments, so both spellings must parse to the same frequencies.
    const Outcome netlist = Velmor({"netlist", circuit, "--spice", "--from", "200M", "--to=1.4G", "--points", "7"});
    ASSERT_EQ(netlist.status, 0) << netlist.err;
    EXPECT_EQ(netlist.err, "");
    folder.Write("stage.cir", netlist.out);
    std::string log;
    const std::vector<testsupport::AcPoint> points = testsupport::RunNgspice(folder, "stage.cir", log);
    // The ngspice log and the netlist text are printed on failure, so a netlist that ngspice
    // rejects can be read directly.
    ASSERT_EQ(points.size(), 7U) << log << netlist.out;

    const Outcome sweep = Velmor({"sweep", circuit, "--from", "200M", "--to", "1.4G", "--points", "7"});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const std::vector<double> gt = GtColumn(sweep.out);
    ASSERT_EQ(gt.size(), 7U);
    // The file's RG is 30 Ω (interchanged too: the file keeps RG as it is), Zo 50 Ω.
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Transducer gain from the simulated output voltage, 4·RG·|Vout|²/Zo in dB. With RG = 30 and
      // Zo = 50, |Vout|² = 50/120 gives 4·30·(50/120)/50 = 1, which is 0 dB.
      const double spice = 10 * std::log10(4 * 30 * std::norm(points[i].vOut) / 50);
      EXPECT_NEAR(spice, gt[i], 1e-4) << "at " << points[i].f << " Hz";
    }
  }
}

TEST(NetlistCommand, WithoutSpiceWritesTheSimulatorNetlist) {
  testsupport::TempFolder folder("velmor_netlist");
  const Outcome run = Velmor({"netlist", WriteStage(folder, false)});
  ASSERT_EQ(run.status, 0) << run.err;
  // rfind at position 0 is a starts-with test: it returns 0 only when the text begins with the
  // header.
  EXPECT_EQ(run.out.rfind("$ File created by gammaplot\r\n", 0), 0U) << run.out;
  EXPECT_NE(run.out.find("\r\n$ #define mctot 10\r\n"), std::string::npos);
  EXPECT_NE(run.out.find("\r\nMuc L14 L24 V4\r\n"), std::string::npos);
}

// A circuit with an S-parameter block has no SPICE form, so it joins the usage errors as a refusal
// case.
TEST(NetlistCommand, RefusalsSayWhyInOneLine) {
  testsupport::TempFolder folder("velmor_netlist");
  circuit::LadderElement block;
  block.kind = ElementKind::SBlock;
  block.series = false;
  block.block.fileName = "amp.s2p";
  const std::string withBlock = folder.Path("block.gpc");
  ASSERT_TRUE(circuit::WriteCircuit(withBlock,
                                    circuit::test::MakeLadder({Element(ElementKind::Inductor, true, 1e-9), block}),
                                    circuit::test::Settings(1e9, 50, 50))
                  .ok);
  const std::string stage = WriteStage(folder, false);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message is a prefix of the expected error. For the missing file only "velmor: " is fixed,
  // because the rest is the reader's own wording.
  const Case cases[] = {
      {{"netlist", withBlock, "--spice"},
       "velmor: " + withBlock +
           ": Element 2 is an S-parameter block (amp.s2p), which a SPICE netlist cannot express\n"},
      {{"netlist", stage, "--from", "1G"}, "velmor: --from, --to and --points set the sweep of --spice"},
      {{"netlist", stage, "--spice", "--from", "2G", "--to", "1G"}, "velmor: the sweep needs --from below --to"},
      {{"netlist", stage, "--spice", "--points", "1"}, "velmor: --points \"1\" is not a whole number"},
      {{"netlist", stage, "--spice", "--to", "0"}, "velmor: --to \"0\" is not a frequency"},
      {{"netlist", folder.Path("missing.gpc"), "--spice"}, "velmor: "},
      {{"netlist", "--spice"}, "velmor: netlist needs a circuit file"},
      {{"netlist", stage, "--spicy"}, "velmor: unknown option \"--spicy\" for netlist"},
  };
  for (const Case& c : cases) {
    // The last argument tells the cases apart in a failure report.
    SCOPED_TRACE(c.args.back());
    const Outcome run = Velmor(c.args);
    EXPECT_EQ(run.status, kExitError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(c.message, 0), 0U) << run.err;
    // The first newline must be the last character, so the message is exactly one line ending in a
    // newline.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

}  // namespace
}  // namespace velmor
