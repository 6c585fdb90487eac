// The input rows: typed text is read and clamped into the ranges of the
// calculator, spin steps use the wider Q range, the supply and saturation
// voltages limit each other, and an edited transformer element re-reads the
// response without a new design.
#include "tunenet/core/inputs.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tunenet/core/response.h"

namespace tunenet {
namespace {

// Looks up the row by name and stores the text through StoreTypedRow, which reads and clamps it
// into d. The return value carries nothing.
double Typed(MatchDesign& d, const char* row, const char* text) {
  const auto index = kInputs.find(row);
  EXPECT_TRUE(index.has_value()) << row;
  engine::StoreTypedRow(kInputs, d, *index, text);
  return 0;
}

// For example, "5M" reads as 5e6 and clamps to 1e6. "P" and "PE" both write P. Unreadable "abc"
// reads as 0 and rises to the Q floor of 0.2.
TEST(TunenetInputs, TypedValuesAreClampedIntoTheirRanges) {
  const struct {
    const char* row;
    const char* text;
    double MatchDesign::*field;
    double expected;
  } cases[] = {
      {"R1", "0", &MatchDesign::R1, 0.001},        {"R2", "5M", &MatchDesign::R2, 1e6},
      {"fo", "30G", &MatchDesign::fo, 2e10},       {"fo", "0.5", &MatchDesign::fo, 1},
      {"Q", "0.1", &MatchDesign::Q, 0.2},          {"Q", "700", &MatchDesign::Q, 500},
      {"QL", "2", &MatchDesign::QL, 5},            {"QC", "1e5", &MatchDesign::QC, 1e4},
      {"k", "1.5", &MatchDesign::k, 1},            {"er", "0", &MatchDesign::er, 1},
      {"v", "1", &MatchDesign::v, 0.999},          {"P", "0", &MatchDesign::P, 1e-9},
      {"PE", "2e9", &MatchDesign::P, 1e9},         {"L", "1e4", &MatchDesign::effL, 1000},
      {"C", "2", &MatchDesign::effC, 1},           {"Rs", "0", &MatchDesign::effRs, 1e-6},
      {"L1K", "0", &MatchDesign::kombL1, 1e-12},   {"CK", "0", &MatchDesign::kombC, 1e-15},
      {"LBP", "2", &MatchDesign::bpL, 1},          {"Ripple", "9", &MatchDesign::ripple, 5},
      {"Q", "abc", &MatchDesign::Q, 0.2},  // unreadable text reads as 0
  };
  for (const auto& c : cases) {
    MatchDesign d = StartValues();
    Typed(d, c.row, c.text);
    EXPECT_DOUBLE_EQ(d.*c.field, c.expected) << c.row << " " << c.text;
  }
}

// On the class-E page, a typed Q of 1 rises to 1.9. Spinning uses a wider range than typing.
TEST(TunenetInputs, QHasTheClassERangeOnThatPageAndTheWiderRangeWhenSpun) {
  MatchDesign d = StartValues();
  d.topology = MatchTopology::ClassE;
  Typed(d, "Q", "1");
  EXPECT_DOUBLE_EQ(d.Q, 1.9);

  d = StartValues();
  d.Q = 999;
  const auto q = *kInputs.find("Q");
  // Stepping up by 1.025 gives 999·1.025 = 1023.975, which stops at the spun limit of 1000.
  engine::StepRow(kInputs, d, q, true, {1.025, 1.025});
  EXPECT_DOUBLE_EQ(d.Q, 1000);  // spun: up to 1000, typed only to 500
  d.Q = 0.2;
  // Stepping down gives 0.2/1.025 ≈ 0.195, which clamps back to 0.2.
  engine::StepRow(kInputs, d, q, false, {1.025, 1.025});
  EXPECT_DOUBLE_EQ(d.Q, 0.2);
}

TEST(TunenetInputs, SupplyAndSaturationVoltagesLimitEachOther) {
  MatchDesign d = StartValues();  // Ub 3 V, Usat 0.5 V
  Typed(d, "Usat", "5");
  // Usat is capped at 0.9·Ub, so 0.9·3 = 2.7.
  EXPECT_DOUBLE_EQ(d.Usat, 0.9 * 3);
  Typed(d, "Ub", "1");
  // Ub must stay at least 1.1·Usat + 0.01, so a typed 1 becomes 1.1·2.7 + 0.01 = 2.98.
  EXPECT_DOUBLE_EQ(d.Ub, 1.1 * 2.7 + 0.01);
  Typed(d, "UsatE", "0.1");  // the class-E page's copy edits the same value
  EXPECT_DOUBLE_EQ(d.Usat, 0.1);
}

TEST(TunenetInputs, AnEditedTransformerElementKeepsTheOthersAndMovesTheResponse) {
  MatchDesign d = StartValues();
  d.topology = MatchTopology::Transformer;
  ASSERT_TRUE(recalculate(d, Trigger::Design).ok());
  const MatchDesign designed = d;
  const auto index = *kInputs.find("L1T");
  // Typing a transformer element reports Trigger::Elements rather than a new design.
  EXPECT_EQ(engine::StoreTypedRow(kInputs, d, index, "1u"), Trigger::Elements);
  const DesignResult r = recalculate(d, Trigger::Elements);
  ASSERT_TRUE(r.ok());
  EXPECT_DOUBLE_EQ(d.L1, 1e-6);
  EXPECT_EQ(d.L2, designed.L2);
  EXPECT_EQ(d.C1, designed.C1);
  EXPECT_EQ(d.C2, designed.C2);
  EXPECT_DOUBLE_EQ(r.v, std::abs(NetworkResponse(d, d.fo)));
  // The response is recomputed from the edited L1; the other three elements keep their designed
  // values.
  EXPECT_NE(r.v, std::abs(NetworkResponse(designed, d.fo)));
}

TEST(TunenetInputs, EveryNamedRowIsFoundAndStartsInsideItsRange) {
  const MatchDesign d = StartValues();
  for (const auto& row : kInputs.rows) {
    ASSERT_FALSE(row.name.empty());
    // find must return each row's own position, so no earlier row may share its name.
    EXPECT_EQ(kInputs.find(row.name), static_cast<std::size_t>(&row - kInputs.rows.data()));
    // The element slots are filled by the first design.
    if (!row.field || row.trigger == Trigger::Elements) continue;
    EXPECT_GE(d.*row.field, row.range.lo) << row.name;
    EXPECT_LE(d.*row.field, row.range.hi) << row.name;
  }
}

TEST(TunenetInputs, InputTextsUseTheFieldFormats) {
  // Each text is one space followed by the row's own format. Q uses width 8 with 2 decimals, k
  // width 7 with 3, and fo is in aligned engineering notation.
  EXPECT_EQ(InputText("Q", 1), " " + engine::FieldFormat(8, 2, 1));
  EXPECT_EQ(InputText("k", 0.9), " " + engine::FieldFormat(7, 3, 0.9));
  EXPECT_EQ(InputText("fo", 1e8), " " + engine::EngFormatAligned(7, 2, 1e8));
  EXPECT_EQ(InputText("v", 1e-6), " " + engine::FieldFormat(8, 4, 1e-6));
}

}  // namespace
}  // namespace tunenet
