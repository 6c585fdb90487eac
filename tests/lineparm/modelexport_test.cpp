// The exported circuit file read back by the ladder designer's reader and
// evaluated by its ladder model: the element transforms a generator
// impedance exactly as the textbook lossy line of the calculator's
// impedance, length and attenuation does.
#include "lineparm/core/modelexport.h"

#include <stdlib.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/complex.h"
#include "circuit/circuitfile.h"
#include "circuit/entryranges.h"
#include "circuit/ladder.h"

namespace lineparm {
namespace {

namespace fs = std::filesystem;
using C = std::complex<double>;

class ModelExport : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lineparm_export.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static circuit::Circuit ReadBack(const std::string& path) {
    const engine::Read<circuit::CircuitRead> read = circuit::ReadCircuit(path, circuit::StartupCircuit());
    EXPECT_TRUE(read.ok()) << read.status.message;
    EXPECT_TRUE(read.value.notes.empty()) << read.value.notes.front();
    return read.value.circuit;
  }

  fs::path dir_;
};

// Pozar, Microwave Engineering, 4th ed., eq. 2.91: a lossy line of
// impedance zl and propagation γℓ = αℓ + jβℓ terminated by zg.
C LineInput(double zl, C gl, C zg) {
  const C t = std::tanh(gl);
  return zl * (zg + zl * t) / (zl + zg * t);
}

// The node impedance after the exported element, from the calculator's own
// numbers: ZL, NL = ℓ/λ and the attenuation in dB.
C ExpectedNode(const Results& r, ExportKind kind, C zg) {
  const C gl{r.attenuationDb * std::log(10.0) / 20, 2 * M_PI * r.NL};
  switch (kind) {
    case ExportKind::SeriesLine: return LineInput(r.ZL, gl, zg);
    case ExportKind::ShortedStub: return 1.0 / (1.0 / zg + 1.0 / (r.ZL * std::tanh(gl)));
    case ExportKind::OpenStub: return 1.0 / (1.0 / zg + std::tanh(gl) / r.ZL);
  }
  return {};
}

TEST_F(ModelExport, TheDesignerSeesTheLineAtTheExportFrequency) {
  struct Case {
    const char* what;
    ExportKind kind;
    State st;
  };
  State coax;  // 0.3 m of lossy coax at 100 MHz: 0.15 wavelengths
  coax.s = 0.3;
  coax.tanD = 2e-3;
  State strip;  // 5 cm of FR4 microstrip at 1 GHz
  strip.type = LineType::Microstrip;
  strip.er = 4.5;
  strip.tanD = 0.02;
  strip.w = 2e-3;
  strip.s = 0.05;
  strip.f = 1e9;
  State wires;  // 2.3 m of wire pair: 7.7 wavelengths, beyond the designer's 0.4999
  wires.type = LineType::ParallelWires;
  wires.er = 1.2;
  wires.tanD = 1e-3;
  wires.s = 2.3;
  State triplate;  // 3 mm of 50 Ω-ish stripline at 10 GHz
  triplate.type = LineType::Triplate;
  triplate.er = 2.2;
  triplate.w = 1.2e-3;
  triplate.h = 1.5e-3;
  triplate.s = 3e-3;
  triplate.f = 10e9;
  State shortCoax = coax;  // 1 mm at 10 MHz: 5e-5 wavelengths, below the designer's 0.001
  shortCoax.s = 1e-3;
  shortCoax.f = 10e6;
  State lowFrequency = wires;  // 1 km at 10 Hz, below the element's lowest 50 Hz
  lowFrequency.s = 1000;
  lowFrequency.f = 10;
  const Case cases[] = {{"coax, series line", ExportKind::SeriesLine, coax},
                        {"short coax, series line", ExportKind::SeriesLine, shortCoax},
                        {"wire pair at 10 Hz, shorted stub", ExportKind::ShortedStub, lowFrequency},
                        {"microstrip, shorted stub", ExportKind::ShortedStub, strip},
                        {"wire pair, open stub", ExportKind::OpenStub, wires},
                        {"triplate, series line", ExportKind::SeriesLine, triplate},
                        {"wire pair, series line", ExportKind::SeriesLine, wires}};
  const C zg{20, 35};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    State st = c.st;
    const Results r = recalculate(st, Trigger::Refresh);
    const std::string path = Path("line" + std::to_string(++n) + ".gpc");
    ASSERT_EQ(WriteLineModel(path, BuildLineModel(st, r, c.kind)).message, "");

    const circuit::Circuit back = ReadBack(path);
    ASSERT_EQ(back.ladder.count, 1);
    const circuit::LadderElement& e = back.ladder.At(1);
    EXPECT_EQ(e.kind, circuit::ElementKind::Line);
    EXPECT_EQ(e.series, c.kind == ExportKind::SeriesLine);
    EXPECT_EQ(e.line.open, c.kind == ExportKind::OpenStub);
    EXPECT_EQ(back.settings.f, st.f);
    EXPECT_NEAR(e.line.Zo / r.ZL, 1, 1e-12);
    // The electrical length at f, whatever nominal frequency carries it.
    EXPECT_NEAR(e.line.NL * st.f / e.line.f / r.NL, 1, 1e-12);
    ASSERT_TRUE(r.tankHasQ);
    EXPECT_NEAR(e.line.Q / r.tankQ, 1, 1e-12);

    const circuit::LadderResult ladder =
        circuit::EvaluateLadder(back.ladder, back.settings, engine::CMake(zg.real(), zg.imag()));
    const C node{engine::CRe(ladder.Z[1]), engine::CIm(ladder.Z[1])};
    const C expected = ExpectedNode(r, c.kind, zg);
    EXPECT_NEAR(std::abs(node - expected) / std::abs(expected), 0, 1e-9) << node << " " << expected;
  }
}

TEST_F(ModelExport, ALosslessLineGetsTheHighestQTheFileAccepts) {
  // No loss, and a loss so small that its Q is beyond the designer's range.
  State lossless;
  lossless.tanD = 0;
  State tiny;
  tiny.tanD = 1e-15;
  const double highest = circuit::FieldRange(circuit::ElementKind::Line, 3)->hi;
  EXPECT_EQ(highest, 1e9);
  int n = 0;
  for (State* st : {&lossless, &tiny}) {
    const Results r = recalculate(*st, Trigger::Refresh);
    const LineModel model = BuildLineModel(*st, r, ExportKind::ShortedStub);
    const std::string path = Path("q" + std::to_string(++n) + ".gpc");
    ASSERT_EQ(WriteLineModel(path, model).message, "");
    EXPECT_NE(Read(path).find("\r\nQ=  1.00G\r\n"), std::string::npos) << Read(path);
    EXPECT_EQ(ReadBack(path).ladder.At(1).line.Q, highest);
  }
  // The tiny loss says that its Q was limited.
  const Results r = recalculate(tiny, Trigger::Refresh);
  EXPECT_EQ(BuildLineModel(lossless, recalculate(lossless, Trigger::Refresh), ExportKind::SeriesLine).notes.size(),
            1u);  // only the length, 0.51 wavelengths at 100 MHz
  const LineModel model = BuildLineModel(tiny, r, ExportKind::SeriesLine);
  ASSERT_EQ(model.notes.size(), 2u);
  EXPECT_EQ(model.notes[1].rfind("Q ", 0), 0u) << model.notes[1];
}

TEST_F(ModelExport, ValuesBeyondTheDesignersRangesAreNamed) {
  // Thin wires far apart: about 2.6 kΩ, above the designer's 1 kΩ.
  State st;
  st.type = LineType::ParallelWires;
  st.D = 1e-6;
  st.a = 1000;
  st.s = 0.1;
  const Results r = recalculate(st, Trigger::Refresh);
  ASSERT_GT(r.ZL, 1000);
  const LineModel model = BuildLineModel(st, r, ExportKind::SeriesLine);
  EXPECT_EQ(model.ladder.At(1).line.Zo, 1000);
  ASSERT_EQ(model.notes.size(), 1u);
  EXPECT_EQ(model.notes[0].rfind("Zo ", 0), 0u) << model.notes[0];

  // A very lossy per-length line: Q below the designer's 5.
  State lossy;
  lossy.page = Page::PerLength;
  lossy.Lprime = 250e-9;
  lossy.Cprime = 100e-12;
  lossy.Rprime = 100;
  lossy.s = 0.2;
  const Results lr = recalculate(lossy, Trigger::Refresh);
  ASSERT_LT(lr.tankQ, 5);
  const LineModel lm = BuildLineModel(lossy, lr, ExportKind::SeriesLine);
  EXPECT_EQ(lm.ladder.At(1).line.Q, 5);
  ASSERT_FALSE(lm.notes.empty());
  EXPECT_EQ(lm.notes.back().rfind("Q ", 0), 0u) << lm.notes.back();
}

TEST_F(ModelExport, AFreshFileReplacesAnOldCircuit) {
  // An old circuit of three elements and a section of another program.
  const std::string path = Path("old.gpc");
  std::ofstream(path, std::ios::binary) << "[Variablen]\r\nZo=75\r\nElemente=3\r\n"
                                        << "[Element1]\r\nTyp=R\r\nRx=10\r\n[Element2]\r\nTyp=L\r\nLx=1n\r\n"
                                        << "[Element3]\r\nTyp=C\r\nCx=1p\r\n[Fremd]\r\nx=1\r\n";
  State st;
  st.s = 0.2;
  const Results r = recalculate(st, Trigger::Refresh);
  ASSERT_EQ(WriteLineModel(path, BuildLineModel(st, r, ExportKind::SeriesLine)).message, "");
  const std::string bytes = Read(path);
  EXPECT_EQ(bytes.find("Element2"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("Fremd"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("Elemente=1\r\n"), std::string::npos) << bytes;
  const circuit::Circuit back = ReadBack(path);
  EXPECT_EQ(back.ladder.count, 1);
  EXPECT_EQ(back.settings.Zo, 50);  // the designer's reference, not the old file's 75
  // Nothing is left beside the file.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(ModelExport, AFailedWriteIsReportedAndLeavesNoFile) {
  // The folder of the target is a regular file.
  const std::string blocker = Path("blocker");
  std::ofstream(blocker) << "x";
  State st;
  const Results r = recalculate(st, Trigger::Refresh);
  const std::string target = blocker + "/line.gpc";
  const engine::Status written = WriteLineModel(target, BuildLineModel(st, r, ExportKind::OpenStub));
  EXPECT_FALSE(written.ok);
  const std::string& message = written.message;
  EXPECT_FALSE(message.empty());
  EXPECT_NE(message.find("line.gpc"), std::string::npos) << message;
  EXPECT_EQ(Read(blocker), "x");
}

}  // namespace
}  // namespace lineparm
