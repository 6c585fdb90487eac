// The texts of the window: textbook values in the page formats, the labels
// of both display forms, the conditional read-outs, and degenerate devices
// that must show "∞" or "infinite" instead of NaN or a huge stand-in.
#include "quadnet/core/readouts.h"

#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "engine/valuetext.h"
#include "quadnet_support.h"

namespace quadnet {
namespace {

using test::C;

std::vector<std::string> AllTexts(const Texts& t) {
  std::vector<std::string> all;
  for (const SetTexts& set : t.sets) {
    for (const ElementTexts& e : set.elements) {
      all.insert(all.end(), {e.label1, e.label2, e.value1, e.value2, e.unit2, e.readout});
    }
  }
  auto circle = [&](const CircleTexts& c) { all.insert(all.end(), {c.centreMagnitude, c.centrePhase, c.radius}); };
  auto point = [&](const PointTexts& p) { all.insert(all.end(), {p.magnitude, p.phase, p.hint}); };
  auto hinted = [&](const Hinted& h) { all.insert(all.end(), {h.text, h.hint}); };
  all.insert(all.end(), {t.image, t.mag, t.magDb, t.msg, t.msgDb, t.mug, t.mugDb, t.u, t.uDb, t.gbwp,
                         t.stabilityK, t.delta, t.verdict, t.inputStability, t.outputStability, t.gpDb, t.gpHint,
                         t.vPhase, t.zinMagnitude, t.zinPhase, t.zoutMagnitude, t.zoutPhase, t.gu1, t.gu1Db,
                         t.s21Squared, t.s21SquaredDb, t.gu2, t.gu2Db, t.mugUnilateral, t.mugUnilateralDb, t.uFom,
                         t.q1, t.q2, t.q12, t.qTotal, t.zlApproximation, t.delay, t.uFomVerdict, t.feedbackY,
                         t.feedbackZ, t.f, t.z0, t.area, t.gp, t.zGenMagnitude, t.zGenPhase, t.zLoadMagnitude,
                         t.zLoadPhase});
  for (const Hinted* h : {&t.k, &t.mu1, &t.mu2, &t.vMagnitude, &t.powerGain, &t.input, &t.output, &t.cross,
                          &t.total}) {
    hinted(*h);
  }
  circle(t.inputCircle);
  circle(t.outputCircle);
  for (const GainPageTexts* page : {&t.inputGain, &t.loadGain}) {
    all.insert(all.end(), {page->maxLabel, page->maxValue, page->maxDb});
    circle(page->circle);
    point(page->rGen);
    point(page->rLoad);
  }
  point(t.rGopt);
  point(t.rLopt);
  return all;
}

// Whether the word (nan, inf) stands in the text on its own, as the number
// formatter writes it, rather than inside a word such as "determinant".
bool HasWord(const std::string& lower, const std::string& word) {
  for (auto at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
    const bool letterBefore = at > 0 && std::isalpha(static_cast<unsigned char>(lower[at - 1]));
    const bool infinite = lower.compare(at, 8, "infinite") == 0;
    if (!letterBefore && !infinite) return true;
  }
  return false;
}

// No NaN and no infinity of the number formatter; unless standIns, also no
// stand-in of a division by zero (1e20 and more).
::testing::AssertionResult Clean(const Texts& t, bool standIns = false) {
  for (const std::string& text : AllTexts(t)) {
    std::string lower;
    for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool huge = text.find("E+2") != std::string::npos || text.find("E+3") != std::string::npos;
    if (HasWord(lower, "nan") || HasWord(lower, "inf") || (huge && !standIns)) {
      return ::testing::AssertionFailure() << "\"" << text << "\"";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(FormatResults, GaAsFetInThePageFormats) {
  // Gonzalez, example 3.6.1 (K 1.195, |Δ| 0.488, GT,max 16.7 dB, ΓMS 0.872∠123.4°);
  // with 50 Ω terminations GT = |S21|² = 8.30 dB and Zin = 50(1 + S11)/(1 − S11)
  // = 32.12 Ω ∠ −69.6° (hand calculation).
  const Texts t = FormatResults(test::StateWithS(test::GaAsFet()), false);
  EXPECT_EQ(t.k.text, "  1.1948");
  EXPECT_EQ(t.k.hint, "");
  EXPECT_EQ(t.delta, "  0.4875");
  EXPECT_EQ(t.magDb, "16.71");
  EXPECT_EQ(t.verdict, "=> stable");
  EXPECT_EQ(t.inputStability, "stable for all input impedances");
  EXPECT_EQ(t.rGopt.magnitude, " 0.872");
  EXPECT_EQ(t.rGopt.phase, "123.4");
  EXPECT_EQ(t.powerGain.text, "Power gain 8.30dB");
  EXPECT_EQ(t.zinMagnitude, " " + engine::EngFormatAligned(7, 2, 32.1206));
  EXPECT_EQ(t.zinPhase, " -69.6");
  EXPECT_EQ(t.inputGain.maxLabel, "Maximum Available Gain MAG");
  EXPECT_EQ(t.loadGain.maxDb, " 16.71");
  // u = |S11·S12·S21·S22| / ((1 − |S11|²)(1 − |S22|²)) = 0.1822: the error
  // bounds 1/(1 + u)² = 0.72 and 1/(1 − u)² = 1.50, 1.75 dB.
  EXPECT_EQ(t.uFom, "  0.182");
  EXPECT_EQ(t.uFomVerdict, "=> 0.72< Gt/Gtu < 1.50 (Fehler < 1.75dB)");
  EXPECT_TRUE(Clean(t));
}

TEST(FormatResults, SetLabelsValuesAndUnitsFollowTheDisplayForm) {
  State st = test::StateWithS(test::GaAsFet());
  Texts t = FormatResults(st, false);
  const ElementTexts& s21 = t.sets[static_cast<int>(ParamSet::S)].elements[1];
  EXPECT_EQ(s21.label1, "|S21| =");
  EXPECT_EQ(s21.label2, "phi21 =");
  EXPECT_EQ(s21.value2, "   76.00");
  EXPECT_EQ(s21.unit2, "°");
  EXPECT_EQ(s21.readout, "= 8.30dB");  // 20·log10 2.6
  // |S11| has no SI prefix, |S21| has.
  EXPECT_EQ(t.sets[static_cast<int>(ParamSet::S)].elements[0].value1, "   0.720");
  EXPECT_EQ(s21.value1, " " + engine::EngFormatAligned(7, 3, 2.6));
  EXPECT_EQ(t.sets[static_cast<int>(ParamSet::Pi)].elements[2].label1, "|Yr| =");

  st.polar = false;
  t = FormatResults(st, false);
  const auto& a = t.sets[static_cast<int>(ParamSet::A)].elements;
  EXPECT_EQ(a[2].label1, "ReA12=");
  EXPECT_EQ(a[2].label2, "ImA12=");
  EXPECT_EQ(a[2].unit2, "Ω");
  EXPECT_EQ(a[1].unit2, "S");
  EXPECT_EQ(a[0].unit2, "");
  EXPECT_EQ(t.sets[static_cast<int>(ParamSet::Tee)].elements[1].label2, "ImZm=");
  EXPECT_EQ(t.sets[static_cast<int>(ParamSet::H)].elements[0].unit2, "Ω");
  EXPECT_EQ(t.sets[static_cast<int>(ParamSet::S)].elements[1].readout, "");
}

TEST(FormatResults, PotentiallyUnstableDeviceShowsStableGainAndNoOptimum) {
  // The GaAs FET with S12 = 0.2∠57°: K = 0.190 (hand calculation).
  engine::ScatterParams s = test::GaAsFet();
  s.S12 = engine::CMakePolar(0.2, 57);
  const Texts t = FormatResults(test::StateWithS(s), false);
  EXPECT_EQ(t.k.text, "  0.1900");
  EXPECT_EQ(t.mag, "infinite");
  EXPECT_EQ(t.magDb, "   -");
  EXPECT_EQ(t.msgDb, "11.14");  // 10·log10(2.6/0.2)
  EXPECT_EQ(t.inputGain.maxLabel, "Maximum Stable Gain MSG");
  EXPECT_EQ(t.loadGain.maxLabel, "Maximum Stable Gain MSG");
  EXPECT_EQ(t.rGopt.magnitude, "   -");
  EXPECT_EQ(t.rLopt.phase, "  - ");
  EXPECT_EQ(t.verdict, "=> instable");
  EXPECT_EQ(t.inputStability.rfind("stabile for Rs>", 0), 0u);
  EXPECT_TRUE(Clean(t));
}

TEST(FormatResults, DeterminantAboveOneKeepsTheHint) {
  // S11 = S22 = 0, S12·S21 = 2: K = (1 + 4)/4 = 1.25 but |Δ| = 2.
  const engine::ScatterParams s{engine::CZero, engine::CMake(1, 0), engine::CMake(2, 0), engine::CZero};
  const Texts t = FormatResults(test::StateWithS(s), false);
  EXPECT_EQ(t.k.text, "  1.2500");
  EXPECT_EQ(t.k.hint, "but determinant not smaller than unity");
  EXPECT_EQ(t.verdict, "=> instable");
  EXPECT_TRUE(Clean(t));
}

TEST(FormatResults, StrongFeedbackVerdict) {
  // u = 0.81·1 / 0.19² = 22.4.
  const engine::ScatterParams s{engine::CMake(0.9, 0), engine::CMake(0.5, 0), engine::CMake(2, 0),
                                engine::CMake(0.9, 0)};
  EXPECT_EQ(FormatResults(test::StateWithS(s), false).uFomVerdict, "=> strong feedback");
}

TEST(FormatResults, EquivalentCircuitBranchesByHand) {
  // At 1 GHz: Yi = 10 mS ∥ 1 pF; Yo the admittance of 50 Ω + 10 nH in series;
  // Yr a pure 0.1 pF; Ym = 50 mS delayed by 100 ps.
  State st;
  const double w = 2 * 3.14159265358979323846 * 1e9;
  const C yi(0.01, w * 1e-12), yo = 1.0 / C(50, w * 10e-9), yr(0, w * 0.1e-12);
  const C ym = std::polar(0.05, -w * 100e-12);
  st.Pi = {test::engine_from(yi), test::engine_from(ym), test::engine_from(yr), test::engine_from(yo)};
  Recalculate(st, ChangeKind::PiEdited);
  Texts t = FormatResults(st, false);
  EXPECT_EQ(t.input.text, "100.00Ohms + 1.00pF");
  EXPECT_EQ(t.q12, kInfinite);  // no real part
  EXPECT_EQ(t.q1, "   0.69");   // Y11 = Yi + Yr: ω·1.1 pF / 10 mS
  EXPECT_EQ(t.delay, engine::EngFormat(2, 100e-12) + "s");
  EXPECT_EQ(t.cross.text, "∞Ohms + 0.10pF");
  t = FormatResults(st, true);
  EXPECT_EQ(t.output.text, "50.00Ohms + 10.00nH");
  EXPECT_TRUE(Clean(t));
}

TEST(FormatResults, ZeroBranchesShowInfinityNotNaN) {
  // A pi with nothing in its input branch and no transconductance, then an
  // open two-port (all Y zero) and a short (all Z zero).
  State st = test::StateWithS(test::GaAsFet());
  st.Pi.Yi = engine::CZero;
  st.Pi.Ym = engine::CZero;
  Recalculate(st, ChangeKind::PiEdited);
  Texts t = FormatResults(st, true);
  EXPECT_EQ(t.sets[static_cast<int>(ParamSet::Pi)].elements[0].readout, "= ∞Ohms");
  EXPECT_EQ(t.sets[static_cast<int>(ParamSet::Pi)].elements[1].readout, "= ∞Ohms");
  EXPECT_EQ(t.input.text, "∞");
  EXPECT_EQ(t.q1.find("nan"), std::string::npos);
  EXPECT_TRUE(Clean(t));
  EXPECT_TRUE(Clean(FormatResults(st, false)));

  // The sets of these carry the conversions' stand-ins for infinity (a zero
  // divisor gives the dividend times 1e20); the texts still hold no NaN.
  State open;
  open.two.Y = {engine::CZero, engine::CZero, engine::CZero, engine::CZero};
  Recalculate(open, ChangeKind::YEdited);
  EXPECT_TRUE(Clean(FormatResults(open, false), true));
  EXPECT_TRUE(Clean(FormatResults(open, true), true));

  State shorted;
  shorted.two.Z = {engine::CZero, engine::CZero, engine::CZero, engine::CZero};
  Recalculate(shorted, ChangeKind::ZEdited);
  EXPECT_TRUE(Clean(FormatResults(shorted, false), true));
  EXPECT_TRUE(Clean(FormatResults(shorted, true), true));
}

TEST(Reciprocal, ZeroAndOverflowHaveNone) {
  EXPECT_EQ(Reciprocal(4), 0.25);
  EXPECT_FALSE(Reciprocal(0));
  EXPECT_FALSE(Reciprocal(-0.0));
  EXPECT_FALSE(Reciprocal(1e-320));
}

}  // namespace
}  // namespace quadnet
