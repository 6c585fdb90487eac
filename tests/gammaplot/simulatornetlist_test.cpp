/*
 * Checks the simulator netlist and optimisation deck writers: the text they give for a ladder with
 * one element of every kind is compared with hand-written fixtures, single lines are checked for
 * node and value edge cases, and the tests also cover the generator warning, the sweep loops and
 * the cases the writers refuse. Helpers build ladder elements and settings, turn the readable
 * fixtures into the CR LF, code page 1252 bytes the writers give, and split output into lines.
 * NetlistText and OptimisationDeckText return the text or a failed status. WriteNetlist and
 * WriteOptimisationDeck put it at a path, and the tests check that a refused write leaves any file
 * already there as it was.
 */
#include "gammaplot/core/simulatornetlist.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/ladder_support.h"
#include "engine/codepage.h"
#include "support/tempfolder.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::Element;
using test::MakeLadder;

// Reads a fixture from the test data folder byte for byte; binary mode keeps the stored line ends,
// and a file that cannot be opened gives an empty string, not an error.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(GAMMAPLOT_TEST_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixtures are kept readable (UTF-8, LF); the files are cp1252 with CR LF.
std::string AsWritten(const std::string& fixture) {
  std::string crlf;
  // Puts a CR before each LF, so "a\nb" becomes "a\r\nb"; the code page conversion then runs once
  // on the whole text.
  for (const char c : fixture) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return engine::Utf8ToCp1252(crlf);
}

// Keeps only lines that end in CR LF: "a\r\nb" gives just {"a"}, and text with no CR LF gives no
// lines at all.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // end is set by the find inside the condition, and start then skips both bytes of the separator.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Only a whole CR LF terminated line that equals line counts; a line that merely contains it does
// not.
bool HasLine(const std::string& text, const std::string& line) {
  for (const std::string& l : LinesOf(text)) {
    if (l == line) return true;
  }
  return false;
}

// Takes the element by value and returns the changed copy, so the call can sit inside MakeLadder's
// list.
LadderElement Constant(LadderElement e, bool constant) {
  e.constant = constant;
  return e;
}

// The arguments go to Element in the order nl, zl, q, fl; afterwards the far end is marked open or
// not, which EveryKind uses for its open and shorted stubs.
LadderElement Line(bool series, bool open, double nl, double zl, double q, double fl) {
  LadderElement e = Element(ElementKind::Line, series, nl, zl, q, fl);
  e.line.open = open;
  return e;
}

// A shunt S-parameter block that carries only its file name, which is what the writers put into
// the text.
LadderElement Block(const std::string& fileName) {
  LadderElement e;
  e.kind = ElementKind::SBlock;
  e.series = false;
  e.block.fileName = fileName;
  return e;
}

// The ladder of the hand-written fixtures: one of every kind, lines as a
// section, an open and a shorted stub.
Ladder EveryKind() {
  LadderElement transistor = Element(ElementKind::Transistor, false, 0.1, 1e9, 1e-12);
  transistor.transistor = TransistorValues{};  // Rs 1 Ω, Ls 1 nH, Cs 1 fF, Rp 1 mΩ, ...
  // Gm is set after the defaults are assigned, because the assignment of TransistorValues{} on the
  // line above would reset it.
  transistor.transistor.Gm = 0.1;
  // Ten elements in order. The constant flag is true for the capacitor and the open stub, false
  // for the other elements built here, and the block keeps its default.
  return MakeLadder({Constant(Element(ElementKind::Inductor, true, 10e-9, 1e-15, 0.1), false),
                     Constant(Element(ElementKind::Capacitor, false, 4.7e-12, 0.5e-9, 0.5), true),
                     Constant(Element(ElementKind::Resistor, true, 10, 1e-14, 1e-10), false),
                     Constant(Line(true, false, 0.1, 60, 1000, 1e9), false),
                     Constant(Line(false, true, 0.125, 50, 500, 1e9), true),
                     Constant(Line(false, false, 0.2, 75, 1000, 2e9), false),
                     Constant(Element(ElementKind::IdealXformer, false, 2), false),
                     Constant(Element(ElementKind::RealXformer, false, 1e-6, 4e-6, 0.99, 0.1), false),
                     Block("amp.s2p"), Constant(transistor, false)});
}

// Adds ereff, Beta and VAF to the common settings, because the fixtures print these values.
LadderSettings EveryKindSettings() {
  LadderSettings s = test::Settings(1e9, 50, 50);
  s.ereff = 2.25;
  s.Beta = 50;
  s.VAF = 30;
  return s;
}

// Each percentage is different, so a value printed in the fixture can have come from only one
// tolerance.
ToleranceSettings Tolerances() {
  ToleranceSettings t;
  t.runs = 25;
  t.capacitorPercent = 5;
  t.inductorPercent = 4;
  t.resistorPercent = 3;
  t.transformerPercent = 2;
  t.lengthPercent = 1.5;
  t.lineImpedancePercent = 2.5;
  t.gmPercent = 10;
  return t;
}

OptimisationSettings Goals() {
  OptimisationSettings o;
  o.gainGoal = 12;
  o.returnLossGoal = 15;
  o.stabilityGoal = 1.2;
  o.fmin = 2e9;  // typed the wrong way round: the deck sweeps from 500 MHz to 2 GHz
  o.fmax = 5e8;
  o.points = 5;
  o.iterations = 30;
  return o;
}

TEST(SimulatorNetlist, EveryKindGivesTheHandWrittenFiles) {
  testsupport::TempFolder folder("simulatornetlist");
  ASSERT_TRUE(WriteNetlist(folder.Path("every.i"), EveryKind(), EveryKindSettings(), Tolerances()).ok);
  const std::string netlist = folder.Read("every.i");
  // The fixture goes through AsWritten, so the comparison covers CR LF line ends and the code
  // page. The raw byte check that follows stops a conversion fault in AsWritten from hiding in
  // both sides.
  EXPECT_EQ(netlist, AsWritten(ReadFixture("everykind_netlist.txt")));
  EXPECT_NE(netlist.find("and \xDF for"), std::string::npos) << "ß in code page 1252";

  ASSERT_TRUE(WriteOptimisationDeck(folder.Path("every_opt.i"), EveryKind(), EveryKindSettings(), Goals()).ok);
  EXPECT_EQ(folder.Read("every_opt.i"), AsWritten(ReadFixture("everykind_deck.txt")));
}

TEST(SimulatorNetlist, EdgeCasesOfNodesAndValues) {
  const LadderSettings settings = test::Settings(1e9, 50, 50);
  const ToleranceSettings tolerances;
  struct Case {
    const char* what;
    Ladder ladder;
    std::vector<std::string> lines;  // consecutive lines of the netlist
  };
  // interchanged is a flag of the ladder, set outside the case list; its case expects the
  // transformer's ports written as 2 then 1.
  Ladder interchanged = MakeLadder({Element(ElementKind::IdealXformer, false, 2)});
  interchanged.interchanged = true;
  LadderElement lowFt = Element(ElementKind::Transistor, false, 1e-6, 1e9, 2e-12);
  const std::vector<Case> cases = {
      {"open stub at 3 on node 2",
       MakeLadder({Element(ElementKind::Inductor, true, 1e-9), Element(ElementKind::Capacitor, false, 1e-12),
                   Line(false, true, 0.1, 50, 1000, 1e9)}),
       {"Res Rdummy3 0 103 1G", "TLine Topen3 2 0 103 0 FC=1.000G NF=NL3 ER=1.000 Z=ZL3 ATTEN=91.022M $ Q=1.000K"}},
      {"interchanged block ports", interchanged, {"IdealTransformer s1 2 0 1 0 V1"}},
      {"shunt elements keep the output on node 1",
       MakeLadder({Element(ElementKind::Capacitor, false, 1e-12), Line(false, false, 0.1, 50, 1000, 1e9)}),
       {"DefNPort Nport 2", "+ 1 0 (50.000,0) 1 0 (50.000,0)"}},
      // Gm/(2π·fT) = 0.16 fF is below Cr = 2 pF: Cin = −2.000 pF, G = Gm/Beta = 1e-6/100.
      {"negative Cin written as it is", MakeLadder({lowFt}), {"Cap Cin B Ei -2.000P G=10.000N"}},
  };
  // Each case gives the first line of a run; the loop finds that line and then requires the rest
  // to follow it directly.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::Read<std::string> text = NetlistText(c.ladder, settings, tolerances);
    ASSERT_TRUE(text.ok());
    const std::vector<std::string> lines = LinesOf(text.value);
    // Only the first line that matches is used as the start, if the line appears more than once.
    auto at = std::find(lines.begin(), lines.end(), c.lines.front());
    ASSERT_NE(at, lines.end()) << text.value;
    for (const std::string& expected : c.lines) {
      // The end is checked before each dereference, so an expected run that goes past the last
      // line fails instead of reading beyond the vector.
      ASSERT_NE(at, lines.end());
      EXPECT_EQ(*at++, expected);
    }
  }
}

// Under FirstTab the RG value of 75 is not used. Both files carry the warning, on the second line
// of the netlist and the third of the deck, and write 50 for RG and both ports, the netlist with
// three decimals and the deck with two.
TEST(SimulatorNetlist, GeneratorOutsideTheRgFieldIsTakenAsZo) {
  LadderSettings settings = test::Settings(1e9, 50, 75);
  settings.generatorSource = GeneratorSource::FirstTab;
  const Ladder ladder = MakeLadder({Element(ElementKind::Inductor, true, 1e-9)});
  const std::string netlist = NetlistText(ladder, settings, ToleranceSettings{}).value;
  const std::string deck = OptimisationDeckText(ladder, settings, OptimisationSettings{}).value;
  const std::string attention = "$ Attention : Look at R(Generator) and R(Load) !";
  EXPECT_EQ(LinesOf(netlist)[1], attention);
  EXPECT_EQ(LinesOf(deck)[2], attention);
  EXPECT_TRUE(HasLine(netlist, "$Res RG 1 0 50.000"));
  EXPECT_TRUE(HasLine(netlist, "+ 1 0 (50.000,0) 2 0 (50.000,0)"));
  EXPECT_TRUE(HasLine(deck, "$Res RG 1 0 50.00"));
  EXPECT_TRUE(HasLine(deck, "+ 1 0 (50.00,0) 2 0 (50.00,0)"));
}

// With 150 points from 100 MHz to 1 GHz the deck has three LOOP lines: 150 points over that range,
// 300 over the same range, and 300 from 50 MHz to 2 GHz, that is fmin halved and fmax doubled.
TEST(SimulatorNetlist, DeckSweepPoints) {
  const Ladder ladder = MakeLadder({Element(ElementKind::Inductor, true, 1e-9)});
  OptimisationSettings o;
  o.fmin = 1e8;
  o.fmax = 1e9;
  o.points = 150;
  const std::string deck = OptimisationDeckText(ladder, test::Settings(1e9, 50, 50), o).value;
  EXPECT_TRUE(HasLine(deck, "+ LOOP 300 FREQ LIN 100.000MEG 1.000G"));
  EXPECT_TRUE(HasLine(deck, "+ LOOP 150 FREQ LIN 100.000MEG 1.000G"));
  EXPECT_TRUE(HasLine(deck, "+ LOOP 300 FREQ LIN 50.000MEG 2.000G"));
}

TEST(SimulatorNetlist, EmptyLadder) {
  const LadderSettings settings = test::Settings(1e9, 50, 50);
  // An empty ladder fails the netlist with this message, and WriteNetlist then creates no file at
  // all.
  const engine::Read<std::string> netlist = NetlistText(Ladder{}, settings, ToleranceSettings{});
  ASSERT_FALSE(netlist.ok());
  EXPECT_EQ(netlist.status.message, "Circuit is empty!");

  testsupport::TempFolder folder("simulatornetlist");
  EXPECT_FALSE(WriteNetlist(folder.Path("empty.i"), Ladder{}, settings, ToleranceSettings{}).ok);
  EXPECT_FALSE(std::filesystem::exists(folder.Path("empty.i")));

  // The deck is written: no variables, no statements, the output on node 1.
  const std::vector<std::string> deck = LinesOf(OptimisationDeckText(Ladder{}, settings, OptimisationSettings{}).value);
  // Only the first 15 lines are compared, which takes the deck up to its Sweep statement.
  const std::vector<std::string> head(deck.begin(), deck.begin() + 15);
  EXPECT_EQ(head, (std::vector<std::string>{"$ File created by gammaplot", "$ Optimization", "",
                                            "$ For transistors you may need to define further variables to optimize",
                                            "$ feedback or other parameters (Cbe, Rb, Cbc, etc.) !",
                                            "$ You can also define MS lines manually!", "", "",
                                            "$ Characteristic impedance Zo=50.00Ohm", "$Res RG 1 0 50.00", "", "",
                                            "DefNPort Nport 2", "+ 1 0 (50.00,0) 1 0 (50.00,0)",
                                            "Sweep \"Start Simulation\""}));
}

// A block's file name is quoted in both files; a name that would end the
// quoted text or the line is refused, naming the element, and nothing is written.
TEST(SimulatorNetlist, BlockFileNamesAreQuotedOrRefused) {
  const LadderSettings settings = test::Settings(1e9, 50, 50);
  // A name already in quotes is written with a single pair of quotes, not quoted again, in both
  // the netlist and the deck.
  const Ladder quoted = MakeLadder({Element(ElementKind::Inductor, true, 1e-9), Block("\"my amp.s2p\"")});
  EXPECT_TRUE(HasLine(NetlistText(quoted, settings, ToleranceSettings{}).value,
                      "NPort NPort_2 2 2 0 3 0  load \"my amp.s2p\""));
  EXPECT_TRUE(HasLine(OptimisationDeckText(quoted, settings, OptimisationSettings{}).value,
                      "NPort NPort_2 2 2 0 3 0  load \"my amp.s2p\""));

  testsupport::TempFolder folder("simulatornetlist");
  // Each name would break the quoted field: a CR LF followed by deck text, a bare LF, and a double
  // quote inside the name.
  for (const std::string name : {"amp.s2p\r\nDefEnd", "amp\n.s2p", "a\"mp.s2p"}) {
    SCOPED_TRACE(name);
    const Ladder ladder = MakeLadder({Element(ElementKind::Inductor, true, 1e-9), Block(name)});
    const engine::Read<std::string> netlist = NetlistText(ladder, settings, ToleranceSettings{});
    ASSERT_FALSE(netlist.ok());
    // rfind from position 0 can match only at the start, so the message must begin with the
    // element number and this phrase.
    EXPECT_EQ(netlist.status.message.rfind("Element 2: the S-parameter file name", 0), 0U) << netlist.status.message;
    EXPECT_FALSE(OptimisationDeckText(ladder, settings, OptimisationSettings{}).ok());
    // The target is written again with "old" on each pass, so each refusal is checked against a
    // file that already exists.
    const std::string path = folder.Write("old.i", "old");
    EXPECT_FALSE(WriteNetlist(path, ladder, settings, ToleranceSettings{}).ok);
    EXPECT_FALSE(WriteOptimisationDeck(path, ladder, settings, OptimisationSettings{}).ok);
    EXPECT_EQ(folder.Read("old.i"), "old");
  }
}

// A target the user may not write is refused with a message and keeps its
// bytes. The tests run as root, who may write anything, so the writes are
// made by a child that has become the unprivileged user "nobody".
TEST(SimulatorNetlist, AnUnwritableTargetIsReportedAndKept) {
  testsupport::TempFolder folder("simulatornetlist");
  const std::string path = folder.Write("locked.i", "old");
  // The file is read-only for everyone while the folder is open to all, so the child running as
  // nobody can reach the file but not write it.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
  const Ladder ladder = MakeLadder({Element(ElementKind::Inductor, true, 1e-9)});
  const LadderSettings settings = test::Settings(1e9, 50, 50);

  constexpr uid_t kNobody = 65534;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Exit code 3 means the child could not give up root, and the parent turns it into a skip; a
    // child not running as root keeps its own user. _exit ends the child without running the
    // parent's cleanup, such as the temp folder's.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    const engine::Status netlist = WriteNetlist(path, ladder, settings, ToleranceSettings{});
    const engine::Status deck = WriteOptimisationDeck(path, ladder, settings, OptimisationSettings{});
    // Both writers must fail, and both messages must name the file. The result reaches the parent
    // only as the exit code, because a failed expectation in the child would not show up in the
    // parent's test.
    const bool said = !netlist.ok && !deck.ok && netlist.message.find("locked.i") != std::string::npos &&
                      deck.message.find("locked.i") != std::string::npos;
    ::_exit(said ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot become an unprivileged user here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a write was not refused with a message naming the file";
  // The parent reads the file after waitpid returns, so both writes in the child have already
  // finished.
  EXPECT_EQ(folder.Read("locked.i"), "old");
}

}  // namespace
}  // namespace gammaplot
