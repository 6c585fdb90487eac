// Ladders that hold every element kind in both connections, interchanged,
// at harmonics, with S-parameter blocks (re-referred and not) and
// transistors. tests/circuit/data/ladder_regression.txt holds what the
// evaluation through transfer matrices in form-tagged Complex gave for them
// before the cascade moved to chain matrices in std::complex; the regression
// test holds the new evaluation to it. The fixture dates from when a stub
// took the attenuation βℓ/Q; a stub of half that Q has it now.
#pragma once

#include <vector>

#include "circuit/ladder_support.h"

namespace circuit::test {

struct RegressionCase {
  Ladder ladder;
  LadderSettings settings;
};

inline engine::SparTable RegressionBlockTable() {
  const auto point = [](double f, double s11r, double s11i, double s21r, double s21i, double s12r, double s12i,
                        double s22r, double s22i) {
    engine::SparPoint p;
    p.f = f;
    p.s = {engine::CMake(s11r, s11i), engine::CMake(s12r, s12i), engine::CMake(s21r, s21i),
           engine::CMake(s22r, s22i)};
    return p;
  };
  return {point(50e6, 0.6, -0.3, 3.1, 1.2, 0.02, 0.05, 0.5, -0.2),
          point(150e6, 0.4, -0.5, 2.2, 1.9, 0.04, 0.06, 0.4, -0.35),
          point(400e6, 0.1, -0.6, 1.1, 2.0, 0.07, 0.05, 0.3, -0.5)};
}

inline LadderElement RegressionBlock(bool referenceStated, double reference) {
  LadderElement e;
  e.kind = ElementKind::SBlock;
  e.series = false;
  e.block.fileName = "fixture.s2p";
  e.block.loaded = true;
  e.block.table.working = e.block.table.pristine = RegressionBlockTable();
  e.block.table.referenceStated = referenceStated;
  e.block.table.referenceImpedance = reference;
  return e;
}

inline LadderElement RegressionTransistor() {
  LadderElement t = Element(ElementKind::Transistor, false, 0.06, 4e9, 0.3e-12);
  TransistorValues& v = t.transistor;
  v.Rs = 800, v.Ls = 2e-9, v.Cs = 10e-12;
  v.Rp = 5, v.Lp = 3e-9, v.Cp = 1e-12;
  v.Rb = 4, v.Re = 0.7, v.Rc = 2;
  v.Lb = 0.5e-9, v.Le = 0.3e-9, v.Lc = 0.6e-9;
  return t;
}

inline LadderElement Stub(double nl, double zl, double q, double f, bool open) {
  LadderElement e = Element(ElementKind::Line, false, nl, zl, q / 2, f);
  e.line.open = open;
  return e;
}

inline std::vector<RegressionCase> RegressionCases() {
  std::vector<RegressionCase> cases;
  const auto add = [&](Ladder ladder, LadderSettings settings, bool interchanged = false) {
    ladder.interchanged = interchanged;
    cases.push_back({ladder, settings});
  };
  // Lumped elements with their parasitics, series and shunt.
  add(MakeLadder({Element(ElementKind::Resistor, true, 22, 0.4e-12, 2e-9),
                  Element(ElementKind::Inductor, false, 120e-9, 0.3e-12, 1.5),
                  Element(ElementKind::Capacitor, true, 15e-12, 1.2e-9, 0.3),
                  Element(ElementKind::Resistor, false, 330, 0.2e-12, 1e-9),
                  Element(ElementKind::Inductor, true, 56e-9, 0.2e-12, 0.8),
                  Element(ElementKind::Capacitor, false, 8.2e-12, 0.7e-9, 0.15)}),
      Settings(90e6, 50, 75));
  // Lines: a lossy series section and both stubs, at the third harmonic.
  add(MakeLadder({Element(ElementKind::Line, true, 0.18, 75, 80, 300e6), Stub(0.09, 40, 150, 300e6, true),
                  Element(ElementKind::Line, true, 0.31, 35, 1e9, 250e6), Stub(0.21, 90, 60, 300e6, false)}),
      Settings(70e6, 50, 20, 3));
  // A real transformer between lumped elements, as built and interchanged.
  for (const bool interchanged : {false, true}) {
    add(MakeLadder({Element(ElementKind::Capacitor, false, 33e-12),
                    Element(ElementKind::RealXformer, false, 0.4e-6, 3.6e-6, 0.93, 0.6),
                    Element(ElementKind::Inductor, true, 150e-9, 0, 2)}),
        Settings(25e6, 50, 12), interchanged);
  }
  // An S-parameter block against the ladder's Zo, and one given against
  // another reference, as built and interchanged.
  for (const bool interchanged : {false, true}) {
    add(MakeLadder({Element(ElementKind::Inductor, true, 30e-9), RegressionBlock(false, 50),
                    Element(ElementKind::Capacitor, false, 6e-12), RegressionBlock(true, 75)}),
        Settings(120e6, 50, 50), interchanged);
  }
  // A transistor with its feedback and lead parasitics between matching elements.
  for (const bool interchanged : {false, true}) {
    LadderSettings settings = Settings(600e6, 50, 50);
    settings.Beta = 80;
    settings.VAF = 40;
    add(MakeLadder({Element(ElementKind::Capacitor, true, 4.7e-12, 0.5e-9, 0.2),
                    Element(ElementKind::Inductor, false, 22e-9, 0.1e-12, 0.5), RegressionTransistor(),
                    Element(ElementKind::Line, true, 0.12, 60, 400, 1e9),
                    Element(ElementKind::Capacitor, false, 2.2e-12)}),
        settings, interchanged);
  }
  // Ten elements, every kind but the ideal transformer, at the second harmonic.
  add(MakeLadder({Element(ElementKind::Resistor, false, 1000), Element(ElementKind::Inductor, true, 40e-9),
                  Element(ElementKind::Capacitor, false, 10e-12), Stub(0.05, 50, 300, 1e9, true),
                  Element(ElementKind::Line, true, 0.07, 50, 300, 1e9),
                  Element(ElementKind::RealXformer, false, 1e-6, 1e-6, 0.99, 0.1), RegressionBlock(true, 50),
                  RegressionTransistor(), Stub(0.12, 70, 500, 1e9, false),
                  Element(ElementKind::Capacitor, true, 3.3e-12, 1e-9, 0.4)}),
      Settings(80e6, 50, 50, 2));
  return cases;
}

// Each case is evaluated at these multiples of its frequency.
inline constexpr double kRegressionFrequencyFactors[] = {0.013, 0.37, 1.0, 1.9, 5.3};

}  // namespace circuit::test
