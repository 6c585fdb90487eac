// The goals, frequency range and effort of the optimisation deck, as the
// optimisation dialog edits them and the designer's ini file keeps them
// (section "Optimierung").
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/inifile.h"
#include "engine/range.h"

namespace gammaplot {

struct OptimisationSettings {
  double gainGoal = 0;         // dB
  double returnLossGoal = 10;  // dB, "RL >"
  double stabilityGoal = 1;    // "k >"
  double fmin = 1e6;           // Hz
  double fmax = 1e9;           // Hz
  int points = 5;              // frequency points of the gradient sweep
  int iterations = 20;
};

inline constexpr const char* kOptimisationSection = "Optimierung";

enum class OptimisationField { GainGoal, ReturnLossGoal, StabilityGoal, Fmin, Fmax, Points, Iterations };

struct OptimisationFieldInfo {
  OptimisationField field;
  const char* caption;
  const char* unit;  // empty: none
  engine::Range range;
  const char* iniKey;
  bool integer;
};

// The dialog's rows in their order.
inline constexpr std::array<OptimisationFieldInfo, 7> kOptimisationFields{{
    {OptimisationField::GainGoal, "Goal for gain G", "dB", {-100, 100}, "Verstärkung", false},
    {OptimisationField::ReturnLossGoal, "Goal for return loss RL", "dB", {0, 100}, "Reflexionsdämpfung", false},
    {OptimisationField::StabilityGoal, "Stability factor k", "", {-100, 100}, "Stabilitätsfaktor", false},
    {OptimisationField::Fmin, "Lower frequency limit", "Hz", {0.001, 9e10}, "fmin", false},
    {OptimisationField::Fmax, "Upper frequency limit", "Hz", {1, 1e11}, "fmax", false},
    {OptimisationField::Points, "Number of frequency points", "", {2, 200}, "Frequenzpunkte", true},
    {OptimisationField::Iterations, "Number of iterations", "", {1, 100}, "Iterationen", true},
}};

const OptimisationFieldInfo& OptimisationFieldInfoOf(OptimisationField field);

double OptimisationFieldValue(const OptimisationSettings& settings, OptimisationField field);

// Typed text read with EngParse (whole numbers rounded to the nearest) and
// kept inside the field's range.
void SetOptimisationFieldText(OptimisationSettings& settings, OptimisationField field, std::string_view text);

// What the dialog shows: a blank, then FieldFormat(7, 2) for the goals,
// EngFormatAligned(7, 3) for the frequencies and the integer for the counts.
std::string OptimisationFieldText(const OptimisationSettings& settings, OptimisationField field);

// Exchanges fmin and fmax when fmin is the higher; the deck sweeps upwards.
void OrderFrequencyLimits(OptimisationSettings& settings);

// The seven keys of section "Optimierung": numbers as EngFormatAligned(7, 3)
// text (with more digits when that text would not read back as the value),
// counts as integers.
void PutOptimisationSettings(engine::IniFile& ini, const OptimisationSettings& settings);
// Each key read over `current`; a missing or unreadable key keeps the
// current value, a value outside its range is read as the nearer bound.
OptimisationSettings GetOptimisationSettings(const engine::IniFile& ini, OptimisationSettings current);

}  // namespace gammaplot
