/*
 * Tests how circuits are read from and written to .gpc files and to the program ini: byte-exact
 * output, save-load-save round trips, files with three-digit values, failures, range clamping,
 * defaults, appending, block-file paths and the repair of single bad keys. The CircuitFolder
 * fixture gives each test its own temporary folder, with Write to create files in it and Read to
 * return their bytes. Every read takes the caller's circuit from Current(), which supplies values
 * for missing keys and must come back unchanged when a read fails. Results are engine::Read values
 * whose status tells success and whose value carries the circuit and the notes about repaired
 * values.
 */
#include "circuit/circuitfile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "circuit/blockfiles.h"
#include "circuit/ladder_support.h"
#include "engine/valuetext.h"
#include "support/tempfolder.h"

namespace circuit {
namespace {

namespace fs = std::filesystem;
using test::Element;
using test::MakeLadder;

class CircuitFolder : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.Path(name); }
  std::string Write(const std::string& name, const std::string& bytes) const { return folder_.Write(name, bytes); }
  // Opened in binary mode so the CR LF endings arrive as written and byte comparisons see them.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  testsupport::TempFolder folder_{"circuitfile_test"};
  // dir_ is initialised from folder_, so folder_ must stay declared above it.
  const fs::path dir_ = folder_.Dir();
};

// The caller's circuit: what missing keys default to and what a failed read
// must leave alone.
Circuit Current() {
  // One series resistor of 33 and settings that differ from the example file's, so a test can tell
  // a kept value from one that was read.
  Circuit c;
  c.ladder = MakeLadder({Element(ElementKind::Resistor, true, 33)});
  c.settings.f = 2e9;
  c.settings.Zo = 75;
  c.settings.RG = 60;
  c.settings.ereff = 2.5;
  return c;
}

// A header and the lines after it, CR LF ended.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  // Every line gets CR LF, the last one included, as the writer ends them.
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// The settings section of the example file, with Elemente taken as raw text so tests can also put
// invalid counts such as "-1" or "1.5".
std::string Variablen(const char* elementCount) {
  return Lines({"[Variablen]", "Zo= 50.000", "RG= 50.000", "f=  1.00G", "ereff=  1.000"}) + "Elemente=" +
         elementCount + "\r\nSchaltung vertauscht=Nein\r\n";
}

// Exactly the section the writer produces for the capacitor of the first test; Optimierung=ja
// stands for constant == false, as that test reads back.
const std::string kCapacitorSection =
    Lines({"[Element1]", "Anordnung=series", "Optimierung=ja", "Typ=C", "Lx=100.00p", "Rx=100.00m", "Cx=  4.70p"});

TEST_F(CircuitFolder, TheExampleFileIsWrittenByteForByte) {
  Circuit c;
  c.settings.Zo = 50;
  c.settings.RG = 50;
  c.settings.f = 1e9;
  c.settings.ereff = 1;
  LadderElement cap;
  cap.kind = ElementKind::Capacitor;
  cap.series = true;
  cap.constant = false;
  cap.Cx = 4.7e-12;
  cap.Lx = 100e-12;
  cap.Rx = 0.1;
  c.ladder = MakeLadder({cap});
  // An empty message means the write succeeded.
  ASSERT_EQ(WriteCircuit(Path("example.gpc"), c.ladder, c.settings).message, "");
  // The whole file must equal the settings section for one element followed by the capacitor
  // section, byte for byte.
  EXPECT_EQ(Read(Path("example.gpc")), Variablen("1") + kCapacitorSection);

  // And it reads back as the values it was written from.
  const engine::Read<CircuitRead> r = ReadCircuit(Path("example.gpc"), Current());
  ASSERT_TRUE(r.ok()) << r.status.message;
  EXPECT_EQ(r.value.circuit.ladder.At(1).Cx, 4.7e-12);
  EXPECT_EQ(r.value.circuit.settings.Zo, 50);
  EXPECT_FALSE(r.value.circuit.ladder.At(1).constant);
}

// Each value is written in the fixed-width classic form when that form parses back exactly, and
// otherwise with as many digits as exactness needs; EngParse must then return the very same
// double.
TEST(CircuitValueText, ClassicTextWhereItIsExactMoreDigitsWhereNot) {
  struct Case {
    double value;
    const char* text;  // classic format of the example file, or the shortest exact digits
  } values[] = {
      {4.7e-12, "  4.70p"}, {1e9, "  1.00G"}, {50, " 50.000"}, {0.1, "100.00m"}, {1, "  1.000"},
      {15.9155e-12, "15.9155p"},         // three decimals would lose the last digits
      {79.5775e-9, "79.5775n"},          //
      {1.0000000000000002, "1.0000000000000002"},  // one ulp above 1
      {1234.5678, "1.2345678k"},
  };
  for (const Case& c : values) {
    EXPECT_EQ(CircuitValueText(c.value), c.text) << c.value;
    EXPECT_EQ(engine::EngParse(CircuitValueText(c.value)), c.value) << c.value;
  }
  struct RatioCase {
    double value;
    const char* text;
  } ratios[] = {{1.5, "  1.50"}, {0.99, "  0.99"}, {-0.5, " -0.50"}, {0.003, " 0.003"}, {0.12345, "0.12345"}};
  for (const RatioCase& c : ratios) {
    EXPECT_EQ(CircuitRatioText(c.value), c.text) << c.value;
    EXPECT_EQ(engine::EngParse(CircuitRatioText(c.value)), c.value) << c.value;
  }
}

// Every kind with values that need more than three digits.
Circuit EveryKind() {
  // Settings and element values carry more than three significant digits, so any rounding in
  // writing or reading shows up in the comparisons.
  Circuit c;
  c.settings.f = 1.23456789e9;
  c.settings.Zo = 50.5;
  c.settings.RG = 12.3456;
  c.settings.ereff = 3.14159;
  LadderElement line = Element(ElementKind::Line, true, 0.123456, 70.7107, 1234.5, 433.92e6);
  LadderElement stub = Element(ElementKind::Line, false, 0.0871, 35.355, 250, 2.4e9);
  // An open stub, so the open/shorted distinction is written and read back.
  stub.line.open = true;
  LadderElement xformer = Element(ElementKind::IdealXformer, false, 0.003);
  LadderElement real = Element(ElementKind::RealXformer, false, 1.234e-7, 5.678e-7, -0.987654, 0.4321);
  LadderElement transistor = Element(ElementKind::Transistor, false, 0.0777, 12.3e9, 0.123e-12);
  transistor.transistor.Rb = 3.3333;
  transistor.transistor.Lc = 1.2345e-10;
  LadderElement block;
  block.kind = ElementKind::SBlock;
  block.series = false;
  SetBlockFileName(block.block, "blocks/amp.s2p");
  // A non-default multiplier and format, so the block keys cannot pass by matching their defaults.
  block.block.multiplier = 1e6;
  block.block.format = engine::SparFormat::RealImaginary;
  LadderElement resistor = Element(ElementKind::Resistor, false, 47.5, 0.33e-12, 1.5e-9);
  resistor.constant = false;
  c.ladder = MakeLadder({Element(ElementKind::Capacitor, false, 4.71234e-12, 0.4e-9, 0.123),
                         Element(ElementKind::Inductor, true, 79.5775e-9, 0.1e-12, 0.77), line, stub, xformer,
                         real, transistor, block, resistor});
  // Interchanged is set so the "Schaltung vertauscht" key is written as yes and must read back as
  // true.
  c.ladder.interchanged = true;
  return c;
}

// Write a, read it, write b from what was read: equal bytes show that reading and writing are
// exact inverses for every kind.
TEST_F(CircuitFolder, SaveLoadSaveGivesTheSameBytesAndTheSameValues) {
  const Circuit original = EveryKind();
  ASSERT_EQ(WriteCircuit(Path("a.gpc"), original.ladder, original.settings).message, "");
  const engine::Read<CircuitRead> r = ReadCircuit(Path("a.gpc"), Current());
  ASSERT_TRUE(r.ok()) << r.status.message;
  // No notes means no value was outside its range and clamped.
  EXPECT_TRUE(r.value.notes.empty());
  ASSERT_EQ(WriteCircuit(Path("b.gpc"), r.value.circuit.ladder, r.value.circuit.settings).message, "");
  EXPECT_EQ(Read(Path("a.gpc")), Read(Path("b.gpc")));

  const Ladder& l = r.value.circuit.ladder;
  ASSERT_EQ(l.count, original.ladder.count);
  EXPECT_TRUE(l.interchanged);
  EXPECT_EQ(r.value.circuit.settings.f, 1.23456789e9);
  EXPECT_EQ(r.value.circuit.settings.RG, 12.3456);
  EXPECT_EQ(r.value.circuit.settings.ereff, 3.14159);
  for (int k = 1; k <= l.count; ++k) {
    const LadderElement& want = original.ladder.At(k);
    const LadderElement& got = l.At(k);
    EXPECT_EQ(got.kind, want.kind) << k;
    EXPECT_EQ(got.series, want.series) << k;
    EXPECT_EQ(got.constant, want.constant) << k;
    // Compares every numbered field from 1 to kElementFields, whatever the kind uses.
    for (int field = 1; field <= kElementFields; ++field) {
      EXPECT_EQ(FieldValue(got, field), FieldValue(want, field)) << k << " field " << field;
    }
  }
  EXPECT_TRUE(l.At(3).series);  // a series line section, written "Tshort", stays in series
  EXPECT_TRUE(l.At(4).line.open);
  EXPECT_EQ(l.At(5).v, 0.003);  // two decimals would have made it 0
  EXPECT_EQ(l.At(7).transistor.Rb, 3.3333);
  EXPECT_EQ(l.At(7).transistor.Lc, 1.2345e-10);
  EXPECT_EQ(l.At(8).block.fileName, "blocks/amp.s2p");
  EXPECT_EQ(l.At(8).block.multiplier, 1e6);
  EXPECT_EQ(l.At(8).block.format, engine::SparFormat::RealImaginary);
  // The series line section is written with the type text "Tshort".
  EXPECT_NE(Read(Path("a.gpc")).find("Typ=Tshort\r\n"), std::string::npos);
}

// Values with three digits, a "Ja" followed by blanks and the type texts "Tr" and "T" must still
// load.
TEST_F(CircuitFolder, OlderFilesWithThreeDigitValuesStillLoad) {
  const std::string file = Write("old.gpc", Lines({"[Variablen]", "Zo= 50.000", "RG=100.000", "f=100.00M",
                                                   "ereff=  1.000", "Elemente=2", "Schaltung vertauscht=Ja  ",
                                                   "[Element1]", "Anordnung=shunt", "Optimierung=nein", "Typ=Tr",
                                                   "n1/n2=  1.50", "[Element2]", "Anordnung=series",
                                                   "Optimierung=nein", "Typ=T", "NL=100.00m", "Zo= 50.000",
                                                   "Q=100.000", "f=  1.00G"}));
  const engine::Read<CircuitRead> r = ReadCircuit(file, Current());
  ASSERT_TRUE(r.ok()) << r.status.message;
  EXPECT_TRUE(r.value.circuit.ladder.interchanged);  // "Ja  " with its blanks
  EXPECT_EQ(r.value.circuit.settings.RG, 100);
  EXPECT_EQ(r.value.circuit.ladder.At(1).v, 1.5);
  EXPECT_EQ(r.value.circuit.ladder.At(2).kind, ElementKind::Line);
  EXPECT_FALSE(r.value.circuit.ladder.At(2).line.open);  // "T" is a shorted line
  EXPECT_EQ(r.value.circuit.ladder.At(2).line.NL, 0.1);
}

// Each broken file must fail with a message naming the file's path and the offending key or
// section, and must hand back the caller's circuit untouched.
TEST_F(CircuitFolder, AFileThatCannotBeUsedNamesItselfAndChangesNothing) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* names;  // what the message names besides the file
  } cases[] = {
      {"twelve.gpc", Variablen("12") + kCapacitorSection, "[Element2]"},  // read as 10, but only one is there
      {"negative.gpc", Variablen("-1") + kCapacitorSection, "Elemente"},
      {"half.gpc", Variablen("1.5") + kCapacitorSection, "Elemente"},
      {"word.gpc", Lines({"[Variablen]", "Zo=abc", "Elemente=1"}) + kCapacitorSection, "Zo"},
      {"huge.gpc", Lines({"[Variablen]", "f=1e999", "Elemente=1"}) + kCapacitorSection, "f"},
      {"nan.gpc", Variablen("1") + Lines({"[Element1]", "Typ=C", "Cx=nan"}), "Cx"},
      {"noheader.gpc", kCapacitorSection, "[Variablen]"},
      {"nosection.gpc", Variablen("2") + kCapacitorSection, "[Element2]"},
      {"empty.gpc", "", "[Variablen]"},
  };
  const Circuit current = Current();
  for (const Case& c : cases) {
    const std::string path = Write(c.name, c.bytes);
    const engine::Read<CircuitRead> r = ReadCircuit(path, current);
    EXPECT_FALSE(r.ok()) << c.name;
    EXPECT_NE(r.status.message.find(path), std::string::npos) << r.status.message;
    EXPECT_NE(r.status.message.find(c.names), std::string::npos) << r.status.message;
    // The circuit returned on failure is Current(): one element with Rx 33 and Zo 75.
    EXPECT_EQ(r.value.circuit.ladder.count, 1) << c.name;
    EXPECT_EQ(r.value.circuit.ladder.At(1).Rx, 33) << c.name;
    EXPECT_EQ(r.value.circuit.settings.Zo, 75) << c.name;

    // Append is run on every case; only the two files whose bad key lies in settings that append
    // ignores are let through without checks.
    const engine::Read<CircuitAppend> a = AppendCircuit(path, current);
    if (std::string(c.name) == "word.gpc" || std::string(c.name) == "huge.gpc") continue;  // keys append ignores
    EXPECT_FALSE(a.ok()) << c.name;
    EXPECT_EQ(a.value.circuit.ladder.count, 1) << c.name;
  }
  // A path that does not exist and a path that is a folder must both fail with the path in the
  // message.
  for (const std::string& path : {Path("missing.gpc"), dir_.string()}) {
    const engine::Read<CircuitRead> r = ReadCircuit(path, current);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.status.message.find(path), std::string::npos) << r.status.message;
  }
}

// f=0, Lx=1.00 and Rx=-5 each lie outside their ranges; each is read as the nearer bound with one
// note, three notes in all.
TEST_F(CircuitFolder, ValuesOutsideTheirRangesAreReadAsTheNearerBoundWithANote) {
  const std::string path = Write("ranges.gpc", Lines({"[Variablen]", "Zo= 50.000", "f=0", "Elemente=1",
                                                      "[Element1]", "Anordnung=series", "Typ=C", "Lx=1.00",
                                                      "Rx=-5", "Cx=  4.70p"}));
  const engine::Read<CircuitRead> r = ReadCircuit(path, Current());
  ASSERT_TRUE(r.ok()) << r.status.message;
  EXPECT_EQ(r.value.circuit.settings.f, kFrequencyRange.lo);
  EXPECT_EQ(r.value.circuit.ladder.At(1).Lx, 1e-6);  // a capacitor's series inductance ends at 1 µH
  // A negative resistance is raised to the same lower bound of 1e-6.
  EXPECT_EQ(r.value.circuit.ladder.At(1).Rx, 1e-6);
  EXPECT_EQ(r.value.circuit.ladder.At(1).Cx, 4.7e-12);
  ASSERT_EQ(r.value.notes.size(), 3u);
  EXPECT_NE(r.value.notes[0].find("[Variablen] f=0"), std::string::npos) << r.value.notes[0];
  EXPECT_NE(r.value.notes[1].find("[Element1] Lx"), std::string::npos) << r.value.notes[1];
}

// Keys that are missing take Current()'s settings, and an unrecognised Typ becomes a resistor with
// a note naming the type.
TEST_F(CircuitFolder, MissingKeysTakeTheDefaultsAndAnUnknownTypeIsAResistor) {
  const std::string path = Write("sparse.gpc", Lines({"[Variablen]", "Elemente=2", "[Element1]", "Typ=Topen",
                                                      "[Element2]", "Typ=Diode"}));
  const engine::Read<CircuitRead> r = ReadCircuit(path, Current());
  ASSERT_TRUE(r.ok()) << r.status.message;
  EXPECT_EQ(r.value.circuit.settings.Zo, 75);  // the current values
  EXPECT_EQ(r.value.circuit.settings.f, 2e9);
  const LadderElement& stub = r.value.circuit.ladder.At(1);
  EXPECT_TRUE(stub.series);  // "Anordnung" defaults to series
  EXPECT_TRUE(stub.constant);
  EXPECT_EQ(stub.line.NL, 0.24999);  // 0.25 steps aside like a typed quarter wave
  // No f key is present, so the line takes Current()'s 2 GHz.
  EXPECT_EQ(stub.line.f, 2e9);        // the ladder frequency just read
  EXPECT_EQ(stub.line.Q, 100);
  const LadderElement& unknown = r.value.circuit.ladder.At(2);
  EXPECT_EQ(unknown.kind, ElementKind::Resistor);
  EXPECT_EQ(unknown.Rx, 50);
  ASSERT_EQ(r.value.notes.size(), 1u);
  EXPECT_NE(r.value.notes[0].find("Diode"), std::string::npos);
}

// The current position is clamped to between 1 and the number of elements read: count 3 with
// position 5 gives 3, count 0 with position 5 gives 1, count 3 with position 2 stays 2.
TEST_F(CircuitFolder, ThePositionStaysBetweenOneAndTheNewElement) {
  struct Case {
    const char* count;
    int current, expected;
  } cases[] = {{"0", 5, 1}, {"0", 1, 1}, {"3", 5, 3}, {"3", 2, 2}, {"1", 11, 1}};
  for (const Case& c : cases) {
    std::string bytes = Variablen(c.count);
    for (int k = 1; k <= 3; ++k) {
      // Three sections are always present, so only Elemente decides how many elements are read.
      bytes += "[Element" + std::to_string(k) + "]\r\nTyp=R\r\n";
    }
    Circuit current = Current();
    current.ladder.current = c.current;
    const engine::Read<CircuitRead> r = ReadCircuit(Write("position.gpc", bytes), current);
    ASSERT_TRUE(r.ok()) << r.status.message;
    EXPECT_EQ(r.value.circuit.ladder.current, c.expected) << c.count << " " << c.current;
  }
}

// Saving three elements over a file of ten updates the keys in the existing file: [Element10]
// stays in the text, but Elemente=3 stops the reader before it.
TEST_F(CircuitFolder, ASmallerSaveLeavesTheOldSectionsThatElementeNoLongerReaches) {
  Circuit ten;
  for (int k = 0; k < kMaxElements; ++k) ten.ladder.elements[static_cast<std::size_t>(k)] =
      Element(ElementKind::Resistor, true, 10.0 + k);
  ten.ladder.count = 10;
  ASSERT_EQ(WriteCircuit(Path("c.gpc"), ten.ladder, ten.settings).message, "");
  Circuit three = ten;
  three.ladder.count = 3;
  three.ladder.At(1).Rx = 99;
  ASSERT_EQ(WriteCircuit(Path("c.gpc"), three.ladder, three.settings).message, "");
  const std::string text = Read(Path("c.gpc"));
  EXPECT_NE(text.find("[Element10]"), std::string::npos);
  EXPECT_NE(text.find("Elemente=3\r\n"), std::string::npos);
  const engine::Read<CircuitRead> r = ReadCircuit(Path("c.gpc"), Current());
  ASSERT_TRUE(r.ok()) << r.status.message;
  EXPECT_EQ(r.value.circuit.ladder.count, 3);
  EXPECT_EQ(r.value.circuit.ladder.At(1).Rx, 99);
}

TEST_F(CircuitFolder, AFailedWriteLeavesTheOldFile) {
  // A folder stands where the file should go, so the write cannot replace it.
  fs::create_directories(dir_ / "folder.gpc");
  EXPECT_NE(WriteCircuit(Path("folder.gpc"), EveryKind().ladder, EveryKind().settings).message.find("folder.gpc"),
            std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir_ / "folder.gpc"));
  // No temporary file is left beside it.
  int entries = 0;
  // Counting every entry of the test folder: only the folder itself may remain, so no temporary
  // file is left behind.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 1);
}

// Appending five elements to eight fills the ladder to ten, adds two and warns; the file's ereff
// is taken while the caller's Zo is kept.
TEST_F(CircuitFolder, AppendAddsWhatFitsAndWarnsAboutTheRest) {
  Circuit five;
  for (int k = 0; k < 5; ++k) five.ladder.elements[static_cast<std::size_t>(k)] =
      Element(ElementKind::Capacitor, false, (k + 1) * 1e-12);
  five.ladder.count = 5;
  five.settings.ereff = 4;
  five.settings.Zo = 25;
  ASSERT_EQ(WriteCircuit(Path("five.gpc"), five.ladder, five.settings).message, "");

  Circuit eight = Current();
  for (int k = 0; k < 8; ++k) eight.ladder.elements[static_cast<std::size_t>(k)] =
      Element(ElementKind::Inductor, true, (k + 1) * 1e-9);
  eight.ladder.count = 8;
  // The position 9 lies inside the grown ladder and is kept.
  eight.ladder.current = 9;
  const engine::Read<CircuitAppend> a = AppendCircuit(Path("five.gpc"), eight);
  ASSERT_TRUE(a.ok()) << a.status.message;
  EXPECT_EQ(a.value.added, 2);
  EXPECT_EQ(a.value.warning, "Warnung : Die Schaltung kann nur maximal 10 Bl\u00F6" "cke enthalten");
  EXPECT_EQ(a.value.circuit.ladder.count, 10);
  EXPECT_EQ(a.value.circuit.ladder.At(9).Cx, 1e-12);
  EXPECT_EQ(a.value.circuit.ladder.At(10).Cx, 2e-12);
  EXPECT_EQ(a.value.circuit.ladder.current, 9);
  EXPECT_EQ(a.value.circuit.settings.ereff, 4);  // taken from the file
  EXPECT_EQ(a.value.circuit.settings.Zo, 75);    // kept

  Circuit two = Current();
  // One element plus five fits without a warning, giving six.
  const engine::Read<CircuitAppend> fits = AppendCircuit(Path("five.gpc"), two);
  ASSERT_TRUE(fits.ok());
  EXPECT_EQ(fits.value.added, 5);
  EXPECT_EQ(fits.value.warning, "");
  EXPECT_EQ(fits.value.circuit.ladder.count, 6);

  // A full ladder takes nothing, yet the append still succeeds.
  const engine::Read<CircuitAppend> full = AppendCircuit(Path("five.gpc"), a.value.circuit);
  EXPECT_TRUE(full.ok());
  EXPECT_EQ(full.value.added, 0);
  EXPECT_EQ(full.value.circuit.ladder.count, 10);
}

// Three points, real and imaginary parts, S21 = 0.5 throughout.
constexpr const char* kBlockTable =
    "title\n"
    "1e6 0 0 0.5 0 0.5 0 0 0\n"
    "2e6 0 0 0.5 0 0.5 0 0 0\n"
    "3e6 0 0 0.5 0 0.5 0 0 0\n";

// One shunt S-parameter block element whose Datei key is the given name, with SPM-Typ set to 2.
std::string BlockCircuit(const std::string& datei) {
  return Variablen("1") + "[Element1]\r\nAnordnung=shunt\r\nTyp=Sij\r\nDatei=" + datei +
         "\r\nSPM-Typ=2\r\n";
}

// A relative block-file name is resolved against the circuit file's folder, not the working
// folder.
TEST_F(CircuitFolder, ABlockFileIsFoundBesideTheCircuitFileWhereverItIsMoved) {
  Write("design/data/amp.spm", kBlockTable);
  const std::string circuit = Write("design/amp.gpc", BlockCircuit("data/amp.spm"));
  engine::Read<CircuitRead> r = ReadCircuit(circuit, Current());
  ASSERT_TRUE(r.ok()) << r.status.message;
  // LoadBlockTables returns one message per table it could not load, so empty means every table is
  // there.
  EXPECT_TRUE(LoadBlockTables(r.value.circuit.ladder).empty());  // the working folder is elsewhere
  EXPECT_TRUE(r.value.circuit.ladder.At(1).block.loaded);

  // Saved into its own folder the name stays relative; saved elsewhere it
  // becomes the full path, so both files find the table.
  ASSERT_EQ(WriteCircuit(Path("design/copy.gpc"), r.value.circuit.ladder, r.value.circuit.settings).message, "");
  // Saved into the same folder, the name is written relative, as it was read.
  EXPECT_NE(Read(Path("design/copy.gpc")).find("Datei=data/amp.spm\r\n"), std::string::npos);
  ASSERT_EQ(WriteCircuit(Path("elsewhere/moved.gpc"), r.value.circuit.ladder, r.value.circuit.settings).message, "");
  engine::Read<CircuitRead> moved = ReadCircuit(Path("elsewhere/moved.gpc"), Current());
  ASSERT_TRUE(moved.ok()) << moved.status.message;
  // Saved into another folder, the name becomes absolute so the moved file still finds the table.
  EXPECT_TRUE(fs::path(moved.value.circuit.ladder.At(1).block.fileName).is_absolute());
  EXPECT_TRUE(LoadBlockTables(moved.value.circuit.ladder).empty());

  // The program's ini lives elsewhere too: it keeps the full path.
  engine::IniFile ini;
  // The ini is stored apart from any circuit file, so the block name kept there is the full path.
  PutLastCircuit(ini, r.value.circuit);
  engine::Read<CircuitRead> last = GetLastCircuit(engine::IniFile::Parse(ini.Serialize()), Current());
  ASSERT_TRUE(last.ok()) << last.status.message;
  EXPECT_EQ(last.value.circuit.ladder.At(1).block.fileName, Path("design/data/amp.spm"));
  EXPECT_TRUE(LoadBlockTables(last.value.circuit.ladder).empty());
}

TEST_F(CircuitFolder, OnlyRegularFilesAreReadAndAFailureIsNotRetriedUntilTheNameChanges) {
  // A named pipe would block a read forever, so the reader must check for a regular file before
  // opening it.
  ASSERT_EQ(::mkfifo(Path("pipe.spm").c_str(), 0600), 0);  // reading it would wait forever
  fs::create_directories(dir_ / "folder.spm");
  for (const char* name : {"pipe.spm", "folder.spm", "missing.spm"}) {
    engine::Read<CircuitRead> r = ReadCircuit(Write("block.gpc", BlockCircuit(name)), Current());
    ASSERT_TRUE(r.ok()) << r.status.message;
    Ladder& ladder = r.value.circuit.ladder;
    EXPECT_EQ(LoadBlockTables(ladder).size(), 1u) << name;
    // The failure is remembered: a second load of the same name reports nothing and does not try
    // again.
    EXPECT_TRUE(LoadBlockTables(ladder).empty()) << name;  // remembered: no second read, no second beep
    EXPECT_FALSE(ladder.At(1).block.loaded);
  }
  // A new name is read again.
  engine::Read<CircuitRead> r = ReadCircuit(Write("block.gpc", BlockCircuit("missing.spm")), Current());
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(LoadBlockTables(r.value.circuit.ladder).size(), 1u);
  // Creating the file under the remembered name is not enough: the load still reports nothing and
  // the table stays unloaded.
  Write("missing.spm", kBlockTable);
  EXPECT_TRUE(LoadBlockTables(r.value.circuit.ladder).empty());
  EXPECT_FALSE(r.value.circuit.ladder.At(1).block.loaded);
  // Setting the name again clears the remembered failure, so the next load reads the table and
  // marks it loaded.
  SetBlockFileName(r.value.circuit.ladder.At(1).block, "missing.spm");
  EXPECT_TRUE(LoadBlockTables(r.value.circuit.ladder).empty());
  EXPECT_TRUE(r.value.circuit.ladder.At(1).block.loaded);
}

// PutLastCircuit writes only the circuit keys and leaves unrelated keys in [Variablen] and in
// other sections as they were.
TEST(LastCircuit, KeptInTheProgramIniBesideItsOtherKeys) {
  engine::IniFile ini = engine::IniFile::Parse("[Variablen]\r\nU= 1.000\r\nTyp=2\r\n[Optimierung]\r\nx=1\r\n");
  const Circuit saved = EveryKind();
  PutLastCircuit(ini, saved);
  EXPECT_EQ(ini.ReadString("Variablen", "U", ""), "1.000");
  EXPECT_EQ(ini.ReadString("Variablen", "Typ", ""), "2");
  EXPECT_EQ(ini.ReadString("Optimierung", "x", ""), "1");
  const engine::Read<CircuitRead> r = GetLastCircuit(engine::IniFile::Parse(ini.Serialize()), Current());
  ASSERT_TRUE(r.ok()) << r.status.message;
  EXPECT_EQ(r.value.circuit.ladder.count, saved.ladder.count);
  EXPECT_EQ(r.value.circuit.ladder.At(2).Lx, 79.5775e-9);
  EXPECT_EQ(r.value.circuit.settings.f, saved.settings.f);

  // An ini without the circuit keys holds no elements; without the section
  // the designer starts as without an ini file.
  const engine::Read<CircuitRead> none = GetLastCircuit(engine::IniFile::Parse("[Variablen]\r\nU=1\r\n"), Current());
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(none.value.circuit.ladder.count, 0);
  EXPECT_EQ(none.value.circuit.ladder.current, 1);
  const engine::Read<CircuitRead> fresh = GetLastCircuit(engine::IniFile(), Current());
  ASSERT_TRUE(fresh.ok());
  EXPECT_EQ(fresh.value.circuit.ladder.count, 1);
  EXPECT_EQ(fresh.value.circuit.ladder.At(1).kind, ElementKind::Inductor);
  EXPECT_EQ(fresh.value.circuit.ladder.At(1).Lx, 1e-9);
  EXPECT_EQ(fresh.value.circuit.settings.f, 1e9);
  EXPECT_EQ(fresh.value.circuit.settings.Beta, 50);
  EXPECT_EQ(fresh.value.circuit.settings.VAF, 30);

}

// One bad key used to drop the whole stored circuit (and the exit then wrote
// the start circuit over it): each key is repaired on its own, with a note.
TEST(LastCircuit, ABadKeyIsRepairedAloneWithANoteAndTheRestIsKept) {
  // Three bad keys: Zo=abc falls back to Current()'s 75, Lx=wrong to the key's default of 5 nH,
  // and SPM-Typ=4 gives MagnitudeAngle; each gives one note with the file name, section and key.
  const std::string ini = Lines({"[Variablen]", "Zo=abc", "RG= 50.000", "f=  1.00G", "Elemente=3"}) +
                          Lines({"[Element1]", "Anordnung=shunt", "Typ=C", "Cx=  4.70p"}) +
                          Lines({"[Element2]", "Typ=L", "Lx=wrong", "Rx=  1.00"}) +
                          Lines({"[Element3]", "Typ=Sij", "Datei=fet.s2p", "f-Multiplikator=  1.00G", "SPM-Typ=4"});
  const engine::Read<CircuitRead> r = GetLastCircuit(engine::IniFile::Parse(ini), Current());
  ASSERT_TRUE(r.ok()) << r.status.message;
  ASSERT_EQ(r.value.circuit.ladder.count, 3);
  EXPECT_EQ(r.value.circuit.settings.Zo, 75) << "the current value, as for a missing key";
  EXPECT_EQ(r.value.circuit.settings.f, 1e9);
  EXPECT_EQ(r.value.circuit.ladder.At(1).Cx, 4.7e-12);
  EXPECT_FALSE(r.value.circuit.ladder.At(1).series);
  EXPECT_EQ(r.value.circuit.ladder.At(2).kind, ElementKind::Inductor);
  EXPECT_EQ(r.value.circuit.ladder.At(2).Lx, 5e-9) << "the key's default";
  EXPECT_EQ(r.value.circuit.ladder.At(2).Rx, 1);
  EXPECT_EQ(r.value.circuit.ladder.At(3).kind, ElementKind::SBlock);
  EXPECT_EQ(r.value.circuit.ladder.At(3).block.format, engine::SparFormat::MagnitudeAngle);
  EXPECT_EQ(r.value.circuit.ladder.At(3).block.multiplier, 1e9);
  const char* named[] = {"gammaplot.ini: [Variablen] Zo", "gammaplot.ini: [Element2] Lx",
                         "gammaplot.ini: [Element3] SPM-Typ=4"};
  ASSERT_EQ(r.value.notes.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(r.value.notes[i].find(named[i]), std::string::npos) << r.value.notes[i];
}

// With eleven sections the first ten are kept, as element 10 holding Rx 10 shows, along with one
// note.
TEST(LastCircuit, MoreThanTenElementsAreCutToTenWithANote) {
  std::string ini = Lines({"[Variablen]", "Elemente=11"});
  for (int k = 1; k <= 11; ++k) {
    ini += "[Element" + std::to_string(k) + "]\r\nTyp=R\r\nRx=" + std::to_string(k) + "\r\n";
  }
  const engine::Read<CircuitRead> r = GetLastCircuit(engine::IniFile::Parse(ini), Current());
  ASSERT_TRUE(r.ok()) << r.status.message;
  ASSERT_EQ(r.value.circuit.ladder.count, 10);
  EXPECT_EQ(r.value.circuit.ladder.At(10).Rx, 10);
  ASSERT_EQ(r.value.notes.size(), 1u);
  EXPECT_NE(r.value.notes[0].find("gammaplot.ini: [Variablen] Elemente=11 is more than 10 and is read as 10"),
            std::string::npos)
      << r.value.notes[0];

  // A section that is missing altogether gives the element of a section
  // without keys: a series resistor of 50 Ω (the reader's defaults).
  const engine::Read<CircuitRead> gap = GetLastCircuit(
      engine::IniFile::Parse(Lines({"[Variablen]", "Elemente=2", "[Element1]", "Typ=C", "Cx=  4.70p"})), Current());
  ASSERT_TRUE(gap.ok()) << gap.status.message;
  ASSERT_EQ(gap.value.circuit.ladder.count, 2);
  EXPECT_EQ(gap.value.circuit.ladder.At(1).Cx, 4.7e-12);
  EXPECT_EQ(gap.value.circuit.ladder.At(2).kind, ElementKind::Resistor);
  EXPECT_TRUE(gap.value.circuit.ladder.At(2).series);
  EXPECT_EQ(gap.value.circuit.ladder.At(2).Rx, 50);
  ASSERT_EQ(gap.value.notes.size(), 1u);
  EXPECT_NE(gap.value.notes[0].find("gammaplot.ini: section [Element2] is missing"), std::string::npos) << gap.value.notes[0];
}

}  // namespace
}  // namespace circuit
