#include "gammaplot/core/elementinput.h"

#include <gtest/gtest.h>

#include "circuit/ladder_support.h"

namespace gammaplot {

using namespace circuit;
namespace {

using test::Element;
using test::Settings;

TEST(NewElementDefaults, ValuesAt100MHz) {
  const LadderSettings s = Settings(100e6, 50, 50);
  struct Case {
    ElementKind kind;
    bool series, open;
    double f1, f2, f3, f4;  // by hand: "up" is the value rounded up to one digit
  } cases[] = {
      {ElementKind::Capacitor, true, false, 4e-11, 1e-10, 0.1, 0},  // up(1/(300·f)) = up(3.3e-11)
      {ElementKind::Inductor, false, false, 3e-8, 1e-14, 0.1, 0},   // up(3/f)
      {ElementKind::Resistor, true, false, 10, 1e-14, 1e-10, 0},
      {ElementKind::Line, true, false, 0.01, 50, 1000, 1e9},
      {ElementKind::Line, false, true, 0.01, 50, 1000, 1e9},  // open stub
      {ElementKind::Line, false, false, 0.1, 50, 1000, 1e9},  // shorted stub
      {ElementKind::IdealXformer, false, false, 1, 0, 0, 0},
      {ElementKind::RealXformer, false, false, 3e-8, 3e-8, 0.99, 0.1},
      {ElementKind::Transistor, false, false, 0.1, 1e9, 1e-11, 0},  // up(5/Zo), up(10·f), up(0.001/f)
  };
  for (const Case& c : cases) {
    const LadderElement e = NewElementDefaults(c.kind, c.series, s, c.open);
    const double expected[] = {c.f1, c.f2, c.f3, c.f4};
    for (int field = 1; field <= 4; ++field) {
      EXPECT_DOUBLE_EQ(FieldValue(e, field), expected[field - 1]) << int(c.kind) << " field " << field;
    }
    EXPECT_TRUE(e.constant);
    if (IsBlock(c.kind)) {
      EXPECT_FALSE(e.series);
    }
  }
  const LadderElement t = NewElementDefaults(ElementKind::Transistor, false, s);
  EXPECT_EQ(t.transistor.Rs, 1);
  EXPECT_EQ(t.transistor.Cs, 1e-15);
  EXPECT_EQ(t.transistor.Re, 0.001);
  EXPECT_EQ(t.transistor.Lc, 1e-11);
  EXPECT_EQ(NewElementDefaults(ElementKind::SBlock, false, s).block.fileName, "*.spm");
}

TEST(NewElementDefaults, StayInsideTheRangesAtExtremeFrequencies) {
  // At 1 µHz, 1/(300·f) would be 3.3 MF: the capacitor gets its largest, 1 F.
  EXPECT_EQ(NewElementDefaults(ElementKind::Capacitor, true, Settings(1e-6, 50, 50)).Cx, 1);
  EXPECT_EQ(NewElementDefaults(ElementKind::Inductor, true, Settings(1e15, 50, 50)).Lx, 1e-11);
}

TEST(ElementQReadout, CoilCapacitorAndTransistor) {
  const LadderSettings s = Settings(100e6, 50, 50);
  // 79.5775 nH is 50 Ω at 100 MHz; with 0.5 Ω, Q = 100; with 1 fF across,
  // fres = 1/(2π·√(79.5775 nH · 1 fF)) = 17.84 GHz (hand calculation).
  EXPECT_EQ(ElementQReadout(Element(ElementKind::Inductor, true, 79.5775e-9, 0, 0.5), s),
            "Q(f)=100.0, |Z(f)|=50.00Ohms, fres=17.84GHz");
  // 15.9155 pF is 100 Ω; with 1 µΩ its Q is far above the limit.
  EXPECT_EQ(ElementQReadout(Element(ElementKind::Capacitor, false, 15.9155e-12), s).substr(0, 19),
            "Element Q(f)>10.000");
  // Above its self-resonance a capacitor's Q is negative: 1 nF with 10 nH
  // resonates at 50.3 MHz; at 100 MHz, X = 6.283 − 1.592 = 4.692 Ω, R = 1 Ω.
  EXPECT_EQ(ElementQReadout(Element(ElementKind::Capacitor, false, 1e-9, 10e-9, 1), s).substr(0, 11),
            "Q(f)=-4.7, ");

  LadderSettings transistor = s;
  transistor.Beta = 100;
  transistor.VAF = 50;
  // fß = 1 GHz/100, ri = 100/40 mS, ro = 38.4615·50/0.04 (hand calculation).
  EXPECT_EQ(ElementQReadout(Element(ElementKind::Transistor, false, 0.04, 1e9, 1e-12), transistor),
            "B=100.00, fß=10.00MHz, ri=2.50kOhms, ro=48.08kOhms");
  EXPECT_EQ(ElementQReadout(Element(ElementKind::IdealXformer, false, 2), s), "");
}

TEST(LineLengthHint, DegreesAndGeometricLength) {
  // 0.125 λ at 1 GHz: 45°, 0.125·2.99795e8/1e9 = 37.47 mm in air, half that with εr,eff = 4.
  const LadderElement line = Element(ElementKind::Line, true, 0.125, 50, 1000, 1e9);
  EXPECT_EQ(LineLengthHint(line, 1), "45.00°, geometrical length (in air) about 37.47m m");
  EXPECT_EQ(LineLengthHint(line, 4), "45.00°, geometrical length about 18.74m m");
}

}  // namespace
}  // namespace gammaplot
