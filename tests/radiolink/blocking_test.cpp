// The LO phase-noise requirement from reciprocal mixing: the blocker times
// the LO noise density over B lands on the IF and must stay SNRmin below
// the wanted signal.
#include "radiolink/core/blocking.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace radiolink {
namespace {

TEST(Blocking, DefaultsAsWorkedByHand) {
  State st;
  const blocking::Results r = blocking::recalculate(st, Trigger::Refresh);
  EXPECT_DOUBLE_EQ(r.phaseNoise, -99 + 23 - 15 - 50);  // −141 dBc/Hz
  const blocking::Texts t = blocking::FormatResults(st, r, Trigger::Refresh);
  EXPECT_EQ(t.phaseNoise, " " + engine::FieldFormat(6, 2, -141));
  EXPECT_EQ(t.phaseNoise.substr(t.phaseNoise.find_first_not_of(' ')), "-141.00");
  EXPECT_EQ(t.inputs.size(), 4u);
  EXPECT_EQ(t.df, " " + engine::EngFormatAligned(7, 2, 200e3));
}

TEST(Blocking, FoldedBlockerStaysTheNeededSNRBelowTheWantedSignal) {
  for (double b : {1.0, 3e3, 200e3, 8e6}) {
    for (double block : {-60.0, -23.0, 10.0}) {
      State st;
      st.B = b;
      st.Pblock = block;
      st.Pwant = -101;
      st.SNRmin = 9;
      const double pn = blocking::recalculate(st, Trigger::Edited).phaseNoise;
      // Power of the blocker's noise sidebands in B: Pblock·L(f)·B.
      const double folded = 10 * std::log10(std::pow(10, block / 10) * std::pow(10, pn / 10) * b);
      EXPECT_NEAR(st.Pwant - folded, st.SNRmin, 1e-9);
    }
  }
}

}  // namespace
}  // namespace radiolink
