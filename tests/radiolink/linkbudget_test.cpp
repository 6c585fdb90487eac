// The link budget against the Friis transmission formula worked by hand:
// Prx = Ptx·Gt·Gr·(λ/4πr)²/D, and the receiver's kTB sensitivity.
#include "radiolink/core/linkbudget.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

namespace radiolink {
namespace {

constexpr double kPi = std::numbers::pi;

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

// Friis, written out with the wavelength of the calculator's c.
double FriisWatts(double ptx, double gtxDb, double grxDb, double lossDb, double f, double r) {
  const double lambda = 2.99795e8 / f;
  const double a = lambda / (4 * kPi * r);
  return ptx * std::pow(10, gtxDb / 10) * std::pow(10, grxDb / 10) / std::pow(10, lossDb / 10) * a * a;
}

TEST(LinkBudget, DefaultsAsWorkedByHand) {
  State st;
  const link::Results r = link::recalculate(st, Trigger::Refresh);
  // a = 2.99795/(4π·1000) = 2.3857e-4, Prx = 1 W·a² = 5.6917e-8 W
  const double a = 2.99795 / (4 * kPi * 1000);
  EXPECT_NEAR(st.Prx, a * a, 1e-20);
  EXPECT_NEAR(st.Prx, 5.6917e-8, 1e-11);
  EXPECT_NEAR(st.LRX, -42.4476, 1e-3);  // 10·log10(5.6917e-5 mW)
  EXPECT_DOUBLE_EQ(st.LTX, 30);
  EXPECT_NEAR(r.loss, 72.4476, 1e-3);
  EXPECT_NEAR(r.lambda, 2.99795, 1e-12);
  EXPECT_NEAR(r.tpd, 3.3356e-6, 1e-9);
  EXPECT_NEAR(r.V, std::sqrt(a * a * 50), 1e-15);  // 1.687 mV across 50 Ω
  EXPECT_NEAR(r.Lu, 20 * std::log10(std::sqrt(a * a * 50) * 1e6), 1e-9);
  // 10·log10(4.1439e-21·1e5) + 30 + 4 + 15
  EXPECT_NEAR(r.sensitivity, -104.826, 1e-3);
  EXPECT_NEAR(r.margin, -42.4476 + 104.826, 2e-3);

  const link::Texts t = link::FormatResults(st, r, Trigger::Refresh);
  EXPECT_EQ(Trimmed(t.loss), "72.45");
  EXPECT_EQ(Trimmed(t.sensitivity), "-104.83");
  EXPECT_EQ(Trimmed(t.margin), "62.38");
}

TEST(LinkBudget, FreeSpaceLossAt2400MHzOver100MetresIs80Decibels) {
  State st;
  st.f = 2.4e9;
  st.r = 100;
  const link::Results r = link::recalculate(st, Trigger::Path);
  // 20·log10(4π·r·f/c) with the exact c gives 80.0457 dB; the six-digit c
  // moves it by 1e-4 dB.
  EXPECT_NEAR(r.loss, 20 * std::log10(4 * kPi * 100 * 2.4e9 / 299792458.0), 2e-4);
  EXPECT_EQ(Trimmed(link::FormatResults(st, r, Trigger::Path).loss), "80.05");
}

TEST(LinkBudget, ForwardMatchesFriisForGainsAndLoss) {
  struct Case {
    double ptx, gtx, grx, d, f, r;
  };
  for (const Case c : {Case{1, 0, 0, 0, 100e6, 1000}, Case{0.5, 12, 3, 6, 2.4e9, 250}, Case{20, -5, 30, 100, 10e9, 3.6e7},
                       Case{1e-3, 120, 120, 0, 1, 0.1}}) {
    State st;
    st.Ptx = c.ptx;
    st.Gtx = c.gtx;
    st.Grx = c.grx;
    st.D = c.d;
    st.f = c.f;
    st.r = c.r;
    link::recalculate(st, Trigger::Ptx);
    const double expected = FriisWatts(c.ptx, c.gtx, c.grx, c.d, c.f, c.r);
    EXPECT_NEAR(st.Prx / expected, 1, 1e-12) << c.f << " Hz, " << c.r << " m";
    EXPECT_NEAR(st.LRX, 10 * std::log10(expected * 1000), 1e-9);
    EXPECT_NEAR(st.LTX, 10 * std::log10(c.ptx * 1000), 1e-9);
  }
}

TEST(LinkBudget, DipoleGainsAddTwiceTwoPointFifteenDecibels) {
  State iso;
  link::recalculate(iso, Trigger::Refresh);
  State dip;
  dip.gainMode = GainMode::Dipole;
  link::recalculate(dip, Trigger::Refresh);
  EXPECT_NEAR(dip.Prx / iso.Prx, 1.64 * 1.64, 1e-12);
  EXPECT_NEAR(dip.LRX - iso.LRX, 4.2968, 1e-4);  // 20·log10(1.64)
  EXPECT_EQ(Trimmed(engine::FieldFormat(7, 2, dip.LRX - iso.LRX)), "4.30");
}

TEST(LinkBudget, LevelsAndBackwardDirection) {
  // Typing LTX = 30 dBm gives 1 W and the forward Prx.
  State st;
  st.Ptx = 5;
  st.LTX = 30;
  link::recalculate(st, Trigger::LTX);
  EXPECT_NEAR(st.Ptx, 1, 1e-12);
  EXPECT_NEAR(st.Prx, FriisWatts(1, 0, 0, 0, 100e6, 1000), 1e-18);

  // Typing LRX = -60 dBm (1 nW) gives back the transmitter power that
  // Friis needs for it: Ptx = Prx/(λ/4πr)².
  st.LRX = -60;
  link::recalculate(st, Trigger::LRX);
  EXPECT_NEAR(st.Prx, 1e-9, 1e-21);
  EXPECT_NEAR(st.Ptx, 1e-9 / FriisWatts(1, 0, 0, 0, 100e6, 1000), 1e-12);
  EXPECT_NEAR(st.LTX, 10 * std::log10(st.Ptx * 1000), 1e-9);

  // Prx typed: backward, both levels follow.
  st.Prx = 1e-6;
  link::recalculate(st, Trigger::Prx);
  EXPECT_NEAR(st.Ptx, 1e-6 / FriisWatts(1, 0, 0, 0, 100e6, 1000), 1e-9);
  EXPECT_NEAR(st.LRX, -30, 1e-9);

  // Receiver values change only sensitivity and margin.
  const State before = st;
  st.NF = 10;
  const link::Results r = link::recalculate(st, Trigger::Receiver);
  EXPECT_EQ(st.Prx, before.Prx);
  EXPECT_EQ(st.Ptx, before.Ptx);
  EXPECT_NEAR(r.sensitivity, 10 * std::log10(4.1439387339e-21 * 1e5 * 1000) + 10 + 15, 1e-9);
}

TEST(LinkBudget, EachTriggerRewritesItsInputs) {
  auto stems = [](Trigger t) {
    State st;
    const link::Texts texts = link::FormatResults(st, link::recalculate(st, t), t);
    std::string all;
    for (const EditText& e : texts.inputs) all += std::string(e.stem) + " ";
    return all;
  };
  EXPECT_EQ(stems(Trigger::Refresh), "f D r Gtx Grx Prx Ptx Rref LRX LTX B SNR NF ");
  EXPECT_EQ(stems(Trigger::Ptx), "Prx LRX LTX ");
  EXPECT_EQ(stems(Trigger::Prx), "Ptx LRX LTX ");
  EXPECT_EQ(stems(Trigger::LTX), "Prx Ptx LRX ");
  EXPECT_EQ(stems(Trigger::LRX), "Ptx Prx LTX ");
  EXPECT_EQ(stems(Trigger::Path), "Prx LRX ");
  EXPECT_EQ(stems(Trigger::Rref), "");
  EXPECT_EQ(stems(Trigger::Receiver), "");
}

TEST(LinkBudget, NoiseConstantIsKTAt300KelvinAndTheHintSaysSo) {
  // k·T/k: the constant is 300.1 K, and 0.15 dB above the 290 K standard.
  EXPECT_NEAR(kNoiseReferenceKelvin, 300.14, 0.01);
  EXPECT_NEAR(10 * std::log10(kNoiseDensity300K * 1000), -173.83, 0.005);
  EXPECT_NEAR(10 * std::log10(kNoiseDensity300K / (1.380649e-23 * 290)), 0.149, 0.001);
  State st;
  const link::Texts t = link::FormatResults(st, link::recalculate(st, Trigger::Refresh), Trigger::Refresh);
  EXPECT_NE(t.sensitivityHint.find("300 K"), std::string::npos) << t.sensitivityHint;
  EXPECT_NE(t.sensitivityHint.find("-173.83 dBm/Hz"), std::string::npos) << t.sensitivityHint;
}

TEST(LinkBudget, ExtremeTypedValuesGiveFiniteTexts) {
  // The corners of the typed ranges, backward through the weakest path.
  State st;
  st.f = 1e11;
  st.r = 1e11;
  st.Gtx = st.Grx = -20;
  st.D = 100;
  st.Prx = 1e-3;
  const link::Results r = link::recalculate(st, Trigger::Prx);
  EXPECT_TRUE(std::isfinite(st.Ptx));
  EXPECT_TRUE(std::isfinite(st.LTX));
  for (double v : {r.sensitivity, r.margin, r.Lu, r.V, r.tpd, r.loss, r.lambda}) EXPECT_TRUE(std::isfinite(v));
  const link::Texts t = link::FormatResults(st, r, Trigger::Refresh);
  for (const EditText& e : t.inputs) {
    EXPECT_EQ(e.text.find("nan"), std::string::npos) << e.stem;
    EXPECT_EQ(e.text.find("inf"), std::string::npos) << e.stem;
  }
}

}  // namespace
}  // namespace radiolink
