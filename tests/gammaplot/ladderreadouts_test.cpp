/*
 * Checks the text readouts a user sees for reflection and for a whole ladder. The reflection cases
 * go straight through MakeReflectionReadout. The ladder cases either evaluate a real circuit with
 * EvaluateLadder or fill a LadderResult by hand, then format it with MakeLadderReadouts.
 */
#include "gammaplot/core/ladderreadouts.h"

#include <gtest/gtest.h>

#include "circuit/ladder_support.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::Element;
using test::MakeLadder;
using test::Settings;

// The cases cover three bands of |r|. At 0.001 and below the text reads "r<0.001" with RL better
// than 60 dB. From 0.995 upward it reads "r=" and VSWR is capped as ">399.00", because (1 +
// 0.995)/(1 − 0.995) = 399. Between the two, |r| is shown with its exact RL and VSWR.
TEST(ReflectionReadout, TheThreeRanges) {
  struct Case {
    double r;
    const char *text, *hint, *vswr;  // RL = −20·log10 r, VSWR = (1 + r)/(1 − r) by hand
  } cases[] = {
      {0.5, "|r|=0.500", "equals RL=  6.02dB", "VSWR=3.00"},
      {0.002, "|r|=0.002", "equals RL= 53.98dB", "VSWR=1.00"},
      {0.001, "r<0.001", "equals RL better than  60.00dB", "VSWR=1.00"},
      {0, "r<0.001", "equals RL better than  60.00dB", "VSWR=1.00"},
      {0.995, "r=0.995", "equals RL= 0.04dB", "VSWR>399.00"},
      {1.2, "r=1.200", "equals RL=-1.58dB", "VSWR>399.00"},
  };
  for (const Case& c : cases) {
    // The fixed 30° phase changes none of the expected texts, so only the magnitude matters here.
    const ReflectionReadout r = MakeReflectionReadout(engine::CMakePolar(c.r, 30));
    EXPECT_EQ(r.text, c.text) << c.r;
    EXPECT_EQ(r.hint, c.hint) << c.r;
    EXPECT_EQ(r.vswr, c.vswr) << c.r;
  }
}

TEST(LadderReadouts, MismatchedThroughLine) {
  // A short 50 Ω line from 100 Ω into 50 Ω: GT = 8/9 (−0.512 dB) as for the
  // bare mismatch; the line is reciprocal and lossless, so K = 1 and MAG = 0 dB.
  const Ladder ladder = MakeLadder({Element(ElementKind::Line, true, 0.001, 50, 1e9, 1e12)});
  // The generator impedance of 100 Ω is given both in the settings and as the complex value passed
  // to EvaluateLadder.
  const LadderResult r = EvaluateLadder(ladder, Settings(1e6, 50, 100), engine::CMake(100, 0));
  const LadderReadouts out = MakeLadderReadouts(r, engine::CMake(100, 0));
  EXPECT_EQ(out.gt, "GT=-0.512dB");
  EXPECT_EQ(out.gtHint, "S21=0.000dB");
  EXPECT_EQ(out.mag, "MAG=0.00dB");
  EXPECT_EQ(out.reflection.text, "|r|=0.333");
  EXPECT_EQ(out.zout.substr(0, 15), "Zout=100.00Ohms");
  // The output sees 100 Ω against 50 Ω, so |r| = 50/150 = 1/3 and RL = −20·log10(1/3) = 9.54 dB.
  EXPECT_EQ(out.outputReturnLoss, "RL=9.54dB");
  EXPECT_EQ(out.mu1.hint, "Input stability factor (stabile)");
}

TEST(LadderReadouts, UnstableFactorsNameTheVswrLimit) {
  LadderResult r;
  r.figures.mu1 = 0.5;   // (1 + 0.5)/(1 − 0.5) = 3
  r.figures.mu2 = -0.2;  // 0.8/1.2
  // A negative U, and a GT of 1e-120, are both expected to read as undefined rather than as
  // numbers.
  r.figures.U = -1;
  r.GT = 1e-120;
  const LadderReadouts out = MakeLadderReadouts(r, engine::CMake(50, 0));
  EXPECT_EQ(out.mu1.text, "μ1=0.500");
  EXPECT_EQ(out.mu1.hint, "Input stability factor, instabile with VSWR(Generator)>3.00:1");
  EXPECT_EQ(out.mu2.hint, "Output stability factor, instabile with VSWR(Load)>0.67:1");
  EXPECT_EQ(out.u, "U undefined");
  EXPECT_EQ(out.gt, "GT=undef.");
  EXPECT_EQ(out.gav, "Gav undefined");
  EXPECT_EQ(out.zgopt, "ZGopt undefined");
}

}  // namespace
}  // namespace gammaplot
