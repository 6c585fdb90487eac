#include "circuit/entryranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "circuit/ladder_support.h"

namespace circuit {
namespace {

using test::MakeLadder;
using test::Settings;

constexpr ElementKind kValueKinds[] = {ElementKind::Resistor,     ElementKind::Inductor,    ElementKind::Capacitor,
                                       ElementKind::Line,         ElementKind::IdealXformer, ElementKind::RealXformer,
                                       ElementKind::Transistor};

TEST(EntryRanges, TheRangeTable) {
  struct Case {
    ElementKind kind;
    int field;
    double min, max;
  } cases[] = {
      {ElementKind::Resistor, 1, 1e-6, 1e12},   {ElementKind::Resistor, 2, 1e-15, 1e-9},
      {ElementKind::Resistor, 3, 1e-12, 0.001}, {ElementKind::Inductor, 1, 1e-11, 1e6},
      {ElementKind::Inductor, 2, 1e-15, 1e-9},  {ElementKind::Inductor, 3, 1e-6, 1000},
      {ElementKind::Capacitor, 1, 1e-15, 1},    {ElementKind::Capacitor, 2, 1e-12, 1e-6},
      {ElementKind::Capacitor, 3, 1e-6, 1000},  {ElementKind::Line, 1, 0.001, 0.4999},
      {ElementKind::Line, 2, 0.001, 1000},      {ElementKind::Line, 3, 5, 1e9},
      {ElementKind::Line, 4, 50, 1e12},         {ElementKind::IdealXformer, 1, 0.001, 1000},
      {ElementKind::RealXformer, 1, 1e-12, 1000}, {ElementKind::RealXformer, 2, 1e-12, 1000},
      {ElementKind::RealXformer, 3, -1, 1},     {ElementKind::RealXformer, 4, 1e-6, 1e6},
      {ElementKind::Transistor, 1, 1e-6, 50},   {ElementKind::Transistor, 2, 1e4, 5e11},
      {ElementKind::Transistor, 3, 1e-15, 1e-7},
  };
  for (const Case& c : cases) {
    const auto range = FieldRange(c.kind, c.field);
    ASSERT_TRUE(range) << int(c.kind) << " " << c.field;
    EXPECT_EQ(range->lo, c.min) << int(c.kind) << " " << c.field;
    EXPECT_EQ(range->hi, c.max) << int(c.kind) << " " << c.field;
    EXPECT_FALSE(range->symmetric) << int(c.kind) << " " << c.field;
  }
  EXPECT_FALSE(FieldRange(ElementKind::SBlock, 1));
  EXPECT_FALSE(FieldRange(ElementKind::Capacitor, 4));
  EXPECT_FALSE(FieldRange(ElementKind::IdealXformer, 2));
}

TEST(EntryRanges, EveryStoredValueStaysInside) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const ElementKind kind : kValueKinds) {
    for (int field = 1; field <= kElementFields; ++field) {
      const auto range = FieldRange(kind, field);
      if (!range) continue;
      for (const double typed : {0.0, -1.0, -1e300, 1e300, nan, std::numeric_limits<double>::infinity()}) {
        LadderElement e;
        e.kind = kind;
        SetFieldValue(e, field, typed);
        const double stored = FieldValue(e, field);
        EXPECT_GE(stored, range->lo) << int(kind) << " " << field << " " << typed;
        EXPECT_LE(stored, range->hi) << int(kind) << " " << field << " " << typed;
      }
    }
  }
}

TEST(EntryRanges, AQuarterWaveLineLengthIsSteppedBelow) {
  LadderElement e;
  e.kind = ElementKind::Line;
  SetFieldValue(e, 1, 0.25);
  EXPECT_EQ(e.line.NL, 0.24999);
  SetFieldValue(e, 1, 0.3);
  EXPECT_EQ(e.line.NL, 0.3);

  // An open quarter-wave stub, lossless as far as the range allows, stays finite.
  e.series = false;
  e.line.open = true;
  SetFieldValue(e, 1, 0.25);
  SetFieldValue(e, 3, 1e9);
  SetFieldValue(e, 4, 100e6);
  const Ladder ladder = MakeLadder({e});
  const LadderResult r = EvaluateLadder(ladder, Settings(100e6, 50, 50), engine::CMake(50, 0));
  EXPECT_TRUE(std::isfinite(engine::CMag(r.Z[1])));
  EXPECT_LT(engine::CMag(r.Z[1]), 1);  // nearly a short
}

TEST(EntryRanges, ValuesOutsideTheRangesNeverReachTheFormulas) {
  // A record filled behind the setters' back (a file, a step without
  // limits): zero and negative frequencies, inductances, capacitances, line
  // impedance, Q and fT are evaluated at their bounds.
  LadderElement c;
  c.kind = ElementKind::Capacitor;
  c.series = false;
  c.Cx = 0;
  c.Lx = -1e-9;
  LadderElement l;
  l.kind = ElementKind::Inductor;
  l.Lx = 0;
  l.Cx = -5;
  LadderElement line;
  line.kind = ElementKind::Line;
  line.line = {0, 0, 0, 0, false};
  LadderElement stub = line;
  stub.series = false;
  LadderElement x;
  x.kind = ElementKind::RealXformer;
  x.series = false;
  x.xformer = {0, 0, 3, -1};
  LadderElement t;
  t.kind = ElementKind::Transistor;
  t.series = false;
  t.transistor.fT = 0;
  t.transistor.Gm = 0;
  t.transistor.Cr = 0;
  t.transistor.Cs = t.transistor.Cp = 0;
  t.transistor.Ls = t.transistor.Lp = 0;
  t.transistor.Rp = 0;
  const Ladder raw = MakeLadder({c, l, line, stub, x, t});
  LadderSettings settings = Settings(0, 0, 0, 0);
  settings.Beta = 0;
  settings.VAF = 0;

  const LadderResult r = EvaluateLadder(raw, settings, engine::CMake(50, 0));
  for (int k = 0; k <= r.count; ++k) {
    EXPECT_TRUE(std::isfinite(engine::CRe(r.Z[k])) && std::isfinite(engine::CIm(r.Z[k]))) << k;
  }
  EXPECT_TRUE(std::isfinite(r.GT));

  // The same as evaluating the ladder with every value moved to its bound.
  Ladder clamped = raw;
  ClampLadder(clamped);
  const LadderResult expected = EvaluateLadder(clamped, ClampedSettings(settings), engine::CMake(50, 0));
  EXPECT_EQ(r.GT, expected.GT);
  EXPECT_EQ(engine::CRe(r.Z[6]), engine::CRe(expected.Z[6]));
  EXPECT_GT(clamped.At(1).Cx, 0);
  EXPECT_EQ(clamped.At(3).line.Q, 5);
  EXPECT_EQ(clamped.At(6).transistor.fT, 1e4);
  EXPECT_EQ(ClampedSettings(settings).f, 1e-6);
  EXPECT_EQ(ClampedSettings(settings).n, 1);
}

TEST(EntryRanges, SteppingStaysInsideTheRanges) {
  // Stepping down from the smallest capacitance, or up past the largest
  // coupling factor, stops at the bound instead of reaching zero or beyond 1.
  LadderElement c;
  c.kind = ElementKind::Capacitor;
  SetFieldValue(c, 1, 2e-15);
  for (int i = 0; i < 50; ++i) StepFieldValue(c, 1, false, 2);
  EXPECT_EQ(c.Cx, 1e-15);
  LadderElement x;
  x.kind = ElementKind::RealXformer;
  SetFieldValue(x, 3, 0.99);
  StepFieldValue(x, 3, true, 1.5);
  EXPECT_EQ(x.xformer.K, 1);
  // A line length moves by 0.1·(factor − 1): from 0.2 by 0.05 it lands on
  // 0.25, which the entry keeps just below a quarter wave, and the next step
  // goes on from there.
  LadderElement line;
  line.kind = ElementKind::Line;
  SetFieldValue(line, 1, 0.2);
  StepFieldValue(line, 1, true, 1.5);
  EXPECT_NEAR(line.line.NL, 0.24999, 1e-12);
  StepFieldValue(line, 1, true, 1.5);
  EXPECT_NEAR(line.line.NL, 0.29999, 1e-12);
  for (int i = 0; i < 20; ++i) StepFieldValue(line, 1, false, 1.5);
  EXPECT_EQ(line.line.NL, 0.001);
  // An inductance steps by the value rule: 10 nH up by the factor 2 is 20 nH.
  LadderElement l;
  l.kind = ElementKind::Inductor;
  SetFieldValue(l, 1, 10e-9);
  StepFieldValue(l, 1, true, 2);
  EXPECT_DOUBLE_EQ(l.Lx, 20e-9);
}

TEST(EntryRanges, SharedRlcValuesFollowTheCurrentKindsRanges) {
  // Rx, Lx and Cx belong to the resistor, inductor and capacitor alike: a
  // 1 µF capacitor keeps its value although a resistor's parallel C stops at 1 nF.
  LadderElement e;
  e.kind = ElementKind::Capacitor;
  SetFieldValue(e, 1, 1e-6);
  ClampElement(e);
  EXPECT_EQ(e.Cx, 1e-6);
  e.kind = ElementKind::Resistor;
  ClampElement(e);
  EXPECT_EQ(e.Cx, 1e-9);
}

TEST(EntryRanges, LadderCountAndPositionStayInRange) {
  Ladder ladder;
  ladder.count = 14;
  ladder.current = 0;
  ClampLadder(ladder);
  EXPECT_EQ(ladder.count, 10);
  EXPECT_EQ(ladder.current, 1);
  ladder.count = -3;
  ladder.current = 12;
  ClampLadder(ladder);
  EXPECT_EQ(ladder.count, 0);
  EXPECT_EQ(ladder.current, 1);
}

TEST(EntryRanges, BlocksAreShuntAndAnSBlockStaysConstant) {
  LadderElement e;
  e.kind = ElementKind::SBlock;
  e.series = true;
  e.constant = false;
  ClampElement(e);
  EXPECT_FALSE(e.series);
  EXPECT_TRUE(e.constant);
}

}  // namespace
}  // namespace circuit
