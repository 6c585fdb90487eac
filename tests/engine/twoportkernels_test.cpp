#include "engine/twoportkernels.h"

#include <gtest/gtest.h>

#include <string>

#include "twoport_reference.h"

namespace engine {
namespace {

namespace ref = reference;

Matrix2 FromRef(const ref::M& m) { return {m[0], m[1], m[2], m[3]}; }

void ExpectNear(const Matrix2& a, const ref::M& b, double tol, const std::string& what) {
  const Cplx x[] = {a.m11, a.m12, a.m21, a.m22};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(std::abs(x[i] - b[static_cast<std::size_t>(i)]), 0, tol * std::max(1.0, std::abs(b[static_cast<std::size_t>(i)])))
        << what << " element " << i;
  }
}

struct Device {
  std::string name;
  ref::M s;
  double z0;
};

const Device kDevices[] = {
    {"GaAs FET", {ref::Polar(0.72, -116), ref::Polar(0.03, 57), ref::Polar(2.6, 76), ref::Polar(0.73, -54)}, 50},
    {"attenuator", {ref::C(0.1, 0.05), ref::C(0.5, -0.2), ref::C(0.5, -0.2), ref::C(-0.05, 0.1)}, 75},
    {"line", {ref::C(0.2, 0.1), ref::Polar(0.9, -30), ref::Polar(0.9, -30), ref::C(0.2, 0.1)}, 1e-3},
};

TEST(TwoPortKernels, AgreeWithTheMatrixFormulas) {
  for (const Device& d : kDevices) {
    const Matrix2 s = FromRef(d.s);
    const ref::M y = ref::YFromS(d.s, d.z0);
    ExpectNear(YFromS(s, d.z0), y, 1e-12, d.name + " Y");
    ExpectNear(SFromY(FromRef(y), d.z0), d.s, 1e-12, d.name + " S from Y");
    const ref::M z = ref::Inverse(y);
    ExpectNear(ZFromY(FromRef(y)), z, 1e-12, d.name + " Z");
    ExpectNear(YFromZ(FromRef(z)), y, 1e-12, d.name + " Y from Z");
    ExpectNear(SFromZ(FromRef(z), d.z0), d.s, 1e-12, d.name + " S from Z");
    const ref::M chain = ref::ChainFromS(d.s, d.z0);
    ExpectNear(ChainFromS(s, d.z0), chain, 1e-12, d.name + " chain");
    ExpectNear(SFromChain(FromRef(chain), d.z0), d.s, 1e-12, d.name + " S from chain");
    // T through the chain matrix and straight from S agree, and T goes back to S.
    const Matrix2 t = TFromS(s);
    ExpectNear(TFromChain(FromRef(chain), d.z0), {t.m11, t.m12, t.m21, t.m22}, 1e-12, d.name + " T");
    ExpectNear(SFromT(t), d.s, 1e-12, d.name + " S from T");
  }
}

TEST(TwoPortKernels, CascadedChainMatricesAreTheCascadedNetwork) {
  // Series 30 Ω then shunt 10 mS in 50 Ω: S of the product equals the
  // reference conversion of the product of the textbook matrices.
  const Matrix2 product = SeriesChain(Cplx(30, 5)) * ShuntChain(Cplx(0.01, -0.004));
  const ref::M expected = ref::SFromChain(ref::Mul({ref::C(1), ref::C(30, 5), ref::C(0), ref::C(1)},
                                                   {ref::C(1), ref::C(0), ref::C(0.01, -0.004), ref::C(1)}),
                                          50);
  ExpectNear(SFromChain(product, 50), expected, 1e-14, "cascade");
  EXPECT_NEAR(std::abs(product.Det() - 1.0), 0, 1e-15);
  EXPECT_EQ(Matrix2::Identity() * product, product);
  EXPECT_EQ(product.PortsExchanged().PortsExchanged(), product);
}

TEST(TwoPortKernels, GuardsWorkOnTheirOwnCopies) {
  // A matched isolator: S12 = S21 = 0 are floored to 1e-8 before Y is formed,
  // so Y21 = −2e-8/50 (the record conversion gives the same).
  const Matrix2 s{Cplx(0), Cplx(0), Cplx(0), Cplx(0)};
  const Matrix2 y = YFromS(s, 50);
  EXPECT_NEAR(y.m11.real(), 1.0 / 50, 1e-15);
  EXPECT_NEAR(y.m21.real(), -2e-8 / 50, 1e-20);
  EXPECT_EQ(GuardedSmall(Cplx(0, 5e-9)), Cplx(1e-8, 5e-9));
  EXPECT_EQ(GuardedSmall(Cplx(2e-8, 0)), Cplx(2e-8, 0));
  EXPECT_DOUBLE_EQ(std::abs(GuardedUnit(std::polar(1.0, 0.3))), 0.99999999);
  // An open, decoupled port 2: S22 of exactly 1 is bent to 0.9999.
  const Matrix2 bent = SFromY({Cplx(1.0 / 50), Cplx(0), Cplx(0), Cplx(0)}, 50);
  EXPECT_EQ(std::abs(bent.m11), 0);
  EXPECT_DOUBLE_EQ(std::abs(bent.m22), 0.9999);
  // A zero divisor gives a large finite value, never an infinity.
  EXPECT_EQ(SafeDiv(Cplx(2, 0), Cplx(0)), Cplx(2e20, 0));
}

}  // namespace
}  // namespace engine
