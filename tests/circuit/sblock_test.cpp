#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "circuit/blockfiles.h"
#include "circuit/ladder.h"
#include "circuit/ladder_support.h"
#include "circuit/tableinterpolation.h"
#include "support/tempfolder.h"

namespace circuit {
namespace {

using engine::CIm;
using engine::CRe;
using test::MakeLadder;
using test::Settings;

using testsupport::TempFolder;

// Three points, real and imaginary parts (S11 S21 S12 S22 per line), 1 to 3 MHz.
constexpr const char* kThreePoints =
    "title line\n"
    "1e6  0.1 0.0  0.5 0.0  0.0 0.0  0.2 0.0\n"
    "2e6  0.3 0.2  0.7 -0.1 0.0 0.0  0.4 0.0\n"
    "3e6  0.5 0.0  0.9 0.0  0.1 0.0  0.6 0.0\n";

LadderElement Block(const std::string& file) {
  LadderElement e;
  e.kind = ElementKind::SBlock;
  e.series = false;
  SetBlockFileName(e.block, file);
  e.block.format = engine::SparFormat::RealImaginary;
  return e;
}

TEST(SBlock, EndPointsOutsideTheTableAndLinearInBetween) {
  TempFolder folder;
  Ladder ladder = MakeLadder({Block(folder.Write("three.spm", kThreePoints))});
  ASSERT_TRUE(LoadBlockTables(ladder).empty());
  ASSERT_TRUE(ladder.At(1).block.loaded);

  struct Case {
    double f;
    double s11re, s11im, s21re, s21im;  // by hand from the table
  } cases[] = {
      {0.2e6, 0.1, 0.0, 0.5, 0.0},     // below the first point: the first
      {1e6, 0.1, 0.0, 0.5, 0.0},       //
      {1.5e6, 0.2, 0.1, 0.6, -0.05},   // half way between points 1 and 2
      {2.75e6, 0.45, 0.05, 0.85, -0.025},
      {3e6, 0.5, 0.0, 0.9, 0.0},
      {40e6, 0.5, 0.0, 0.9, 0.0},      // above the last point: the last
  };
  for (const Case& c : cases) {
    const ScatterParams s = ElementS(ladder.At(1), Settings(c.f, 50, 50), false, test::kTwoPi * c.f);
    EXPECT_NEAR(CRe(s.S11), c.s11re, 1e-12) << c.f;
    EXPECT_NEAR(CIm(s.S11), c.s11im, 1e-12) << c.f;
    EXPECT_NEAR(CRe(s.S21), c.s21re, 1e-12) << c.f;
    EXPECT_NEAR(CIm(s.S21), c.s21im, 1e-12) << c.f;
  }

  // Through the ladder: the cascade of one block is the block.
  const LadderResult r = EvaluateLadder(ladder, Settings(40e6, 50, 50), engine::CMake(50, 0));
  EXPECT_NEAR(CRe(r.S.S22), 0.6, 1e-9);
  EXPECT_NEAR(CRe(r.S.S21), 0.9, 1e-9);
  // The harmonic number moves the table frequency too: 1 MHz × 2 is point 2.
  const ScatterParams second = InterpolateTable(ladder.At(1).block.table.working, 1e6 * 2);
  EXPECT_NEAR(CIm(second.S11), 0.2, 1e-12);
}

TEST(SBlock, InterchangeExchangesThePorts) {
  TempFolder folder;
  Ladder ladder = MakeLadder({Block(folder.Write("three.spm", kThreePoints))});
  ASSERT_TRUE(LoadBlockTables(ladder).empty());
  const ScatterParams s = ElementS(ladder.At(1), Settings(3e6, 50, 50), true, test::kTwoPi * 3e6);
  EXPECT_NEAR(CRe(s.S11), 0.6, 1e-12);
  EXPECT_NEAR(CRe(s.S12), 0.9, 1e-12);
  EXPECT_NEAR(CRe(s.S21), 0.1, 1e-12);
}

TEST(SBlock, CopiesOwnTheirTable) {
  TempFolder folder;
  Ladder ladder = MakeLadder({Block(folder.Write("three.spm", kThreePoints))});
  ASSERT_TRUE(LoadBlockTables(ladder).empty());
  const LadderElement copy = ladder.At(1);
  ladder.At(1).block.table.working[0].s.S11 = engine::CMake(-0.9, 0);  // a Monte-Carlo run perturbs it
  SetBlockFileName(ladder.At(1).block, "other.spm");                  // and then the block is reloaded
  ASSERT_EQ(copy.block.table.working.size(), 3u);
  EXPECT_EQ(CRe(copy.block.table.working[0].s.S11), 0.1);
  EXPECT_TRUE(copy.block.loaded);
  EXPECT_FALSE(ladder.At(1).block.loaded);
}

TEST(SBlock, RestoreUndoesThePerturbation) {
  TempFolder folder;
  Ladder ladder = MakeLadder({Block(folder.Write("three.spm", kThreePoints))});
  ASSERT_TRUE(LoadBlockTables(ladder).empty());
  ladder.At(1).block.table.working[1].s.S21 = engine::CMake(0, 0);
  RestoreBlockTables(ladder);
  EXPECT_EQ(CRe(ladder.At(1).block.table.working[1].s.S21), 0.7);
}

TEST(SBlock, AnUnreadableFileLeavesAThroughConnection) {
  TempFolder folder;
  const std::string onePoint = folder.Write("one.spm", "title\n1e6 0.1 0 0.5 0 0 0 0.2 0\n");
  Ladder ladder = MakeLadder({Block("/nonexistent/folder/missing.s2p"), Block(onePoint)});
  // A missing file, and a table of fewer than two points: each failure names its file.
  const std::vector<engine::Status> failures = LoadBlockTables(ladder);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].message.find("missing.s2p"), std::string::npos) << failures[0].message;
  EXPECT_NE(failures[1].message.find("one.spm"), std::string::npos) << failures[1].message;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_FALSE(ladder.At(k).block.loaded);
    EXPECT_TRUE(ladder.At(k).block.table.working.empty());
  }
  const LadderResult r = EvaluateLadder(ladder, Settings(1e6, 50, 50), engine::CMake(50, 0));
  EXPECT_NEAR(CRe(r.S.S21), 1, 1e-9);
  EXPECT_NEAR(engine::CMag(r.S.S11), 0, 1e-9);
}

// Each failed block says why, naming its file; a good one says nothing.
TEST(SBlock, LoadingABlockGivesItsReason) {
  TempFolder folder;
  const std::string onePoint = folder.Write("one.spm", "title\n1e6 0.1 0 0.5 0 0 0 0.2 0\n");
  const std::string three = folder.Write("three.spm", kThreePoints);
  struct Case { std::string file; bool ok; const char* says; };
  const Case cases[] = {
      {folder.Path() + "/missing.s2p", false, "no such file"},
      {onePoint, false, "fewer than two S-parameter points"},
      {folder.Path(), false, "is a folder"},
      {three, true, ""},
  };
  for (const Case& c : cases) {
    SBlockValues block = Block(c.file).block;
    const engine::Status status = LoadBlockTable(block);
    EXPECT_EQ(status.ok, c.ok) << c.file;
    EXPECT_EQ(block.loaded, c.ok) << c.file;
    EXPECT_EQ(block.readFailed, !c.ok) << c.file;
    if (c.ok) {
      EXPECT_EQ(status.message, "");
      EXPECT_EQ(block.table.working.size(), 3u);
    } else {
      EXPECT_EQ(status.file, c.file);
      EXPECT_NE(status.message.find(c.file), std::string::npos) << status.message;
      EXPECT_NE(status.message.find(c.says), std::string::npos) << status.message;
    }
  }
}

// The evaluation uses what is loaded and never reads the file itself: a
// block whose readable file was not loaded yet is a through connection
// until LoadBlockTables has run.
TEST(SBlock, EvaluatingReadsNoFile) {
  TempFolder folder;
  Ladder ladder = MakeLadder({Block(folder.Write("three.spm", kThreePoints))});
  const LadderSettings settings = Settings(1e6, 50, 50);
  const LadderResult before = EvaluateLadder(ladder, settings, engine::CMake(50, 0));
  EXPECT_FALSE(ladder.At(1).block.loaded);
  EXPECT_NEAR(CRe(before.S.S21), 1, 1e-9);

  ASSERT_TRUE(LoadBlockTables(ladder).empty());
  const LadderResult after = EvaluateLadder(ladder, settings, engine::CMake(50, 0));
  EXPECT_NEAR(CRe(after.S.S21), 0.5, 1e-9);  // the table's first point
}

TEST(SBlock, KeepsAtMostTheDesignersPointCount) {
  TempFolder folder;
  std::string text = "many points\n";
  for (int i = 1; i <= 300; ++i) text += std::to_string(i) + "e6 0.1 0 0.9 0 0.9 0 0.1 0\n";
  Ladder ladder = MakeLadder({Block(folder.Write("many.spm", text))});
  ASSERT_TRUE(LoadBlockTables(ladder).empty());
  EXPECT_EQ(ladder.At(1).block.table.working.size(), kMaxBlockPoints);
}

TEST(SBlock, DataGivenAgainstAnotherReferenceAreReReferred) {
  // Both ports terminated in matched 75 Ω loads (S = 0 against 75 Ω): in a
  // 50 Ω ladder the output node sees 75 Ω.
  TempFolder folder;
  const std::string file = folder.Write("loads75.s2p",
                                        "! two 75 ohm loads\n"
                                        "# MHz S RI R 75\n"
                                        "1 0 0 0 0 0 0 0 0\n"
                                        "2 0 0 0 0 0 0 0 0\n");
  LadderElement block = Block(file);
  block.block.multiplier = 1e6;
  Ladder ladder = MakeLadder({block});
  ASSERT_TRUE(LoadBlockTables(ladder).empty());
  const LadderResult r = EvaluateLadder(ladder, Settings(1.5e6, 50, 50), engine::CMake(50, 0));
  EXPECT_NEAR(CRe(r.Z[1]), 75, 1e-6);
  EXPECT_NEAR(CIm(r.Z[1]), 0, 1e-6);
}

TEST(SBlock, ANewFileNameIsCutAndMakesTheBlockReadAgain) {
  SBlockValues block;
  block.loaded = true;
  SetBlockFileName(block, std::string(300, 'a'));
  EXPECT_EQ(block.fileName.size(), kMaxBlockFileNameLength);
  EXPECT_FALSE(block.loaded);
}

}  // namespace
}  // namespace circuit
