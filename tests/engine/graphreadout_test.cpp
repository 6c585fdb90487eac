#include "engine/graphreadout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Hand values: -3 dB is a power ratio of 10^-0.3 = 0.501; -20 dB return loss
// is |r| = 0.1 and VSWR = 1.1 / 0.9 = 1.222.
TEST(GraphReadout, GainWindowTexts) {
  struct Case { double f, g; bool gt, rl; const char* text; };
  const Case cases[] = {
      {1e9, -3, true, false, "Position : f=1.00GHz, Gain=-3.00dB equals 0.50"},
      {1e9, -20, false, true, "Position : f=1.00GHz, Return Loss=-20.00dB equals VSWR=1.22:1, |r|=0.100)"},
      {2.5e6, -20, true, true,
       "Position : f=2.50MHz, Gain=-20.00dB (10.00m), Return Loss=-20.00dB (VSWR=1.22:1)"},
      // Total reflection: no VSWR.
      {1e9, 0, false, true, "Position : f=1.00GHz, Return Loss=0.00dB"},
      {1e9, 0, true, true, "Position : f=1.00GHz, Gain=0.00dB (1.00), Return Loss=0.00dB"},
      // Above 0 dB |r| would exceed 1 and the VSWR turn negative; left out too.
      {1e9, 3, false, true, "Position : f=1.00GHz, Return Loss=3.00dB"},
  };
  for (const auto& c : cases) EXPECT_EQ(GainReadout(c.f, c.g, c.gt, c.rl), c.text);
}

// A lossless network from 50 to 200 ohms: |V| = sqrt(200 / 50) = 2, that is
// 6.021 dB, and it is its own lossless target, so both differences read 0.
TEST(GraphReadout, TransferAndPhaseTexts) {
  EXPECT_EQ(TransferReadout(1e8, 6.0206, false, 2, 2),
            "Position : f=100.00MHz, Vu=6.021dB (2.00), Vu-Vuo=0.000dB");
  EXPECT_EQ(TransferReadout(1e8, 0, true, 2, 2), "Position : f=100.00MHz, GT=0.000dB (1.00), GT-GTo=0.000dB");
  EXPECT_EQ(PhaseReadout(1e8, -45), "Position : f=100.00MHz, phi= -45.00\xC2\xB0");
}

}  // namespace
}  // namespace engine
