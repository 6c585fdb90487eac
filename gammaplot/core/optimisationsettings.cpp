/*
 * Moves the optimisation settings between their struct, the dialog's text fields and the ini file,
 * with each field described by one row of kOptimisationFields. Typed text and ini values both pass
 * through StoreValue, so every stored value is clamped to its row's range and counts are rounded,
 * whatever their source. Writing goes the other way through OptimisationFieldValue, and the ini
 * text is chosen so that a save and reload gives back the same double.
 */
#include "gammaplot/core/optimisationsettings.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/numeric.h"
#include "engine/texthelpers.h"
#include "engine/valuetext.h"

namespace gammaplot {

namespace {

// Clamps before rounding, so a count lands on a whole number inside its range: Points typed as 250
// becomes 200, and 3.6 becomes 4. The casts to int only ever see values already inside the row's
// range.
void StoreValue(OptimisationSettings& s, OptimisationField field, double value) {
  const OptimisationFieldInfo& info = OptimisationFieldInfoOf(field);
  value = engine::Clamp(value, info.range);
  if (info.integer) value = std::round(value);
  switch (field) {
    case OptimisationField::GainGoal: s.gainGoal = value; break;
    case OptimisationField::ReturnLossGoal: s.returnLossGoal = value; break;
    case OptimisationField::StabilityGoal: s.stabilityGoal = value; break;
    case OptimisationField::Fmin: s.fmin = value; break;
    case OptimisationField::Fmax: s.fmax = value; break;
    case OptimisationField::Points: s.points = static_cast<int>(value); break;
    case OptimisationField::Iterations: s.iterations = static_cast<int>(value); break;
  }
}

// The classic text when it reads back as the value, else the exact one, so
// a restart never moves a limit.
std::string IniValueText(double value) {
  // Tries the dialog's 7-wide, 3-digit engineering text first and keeps it only when parsing it
  // gives back the identical double; a value that this text would round falls back to
  // IniNumberText.
  std::string classic = engine::EngFormatAligned(7, 3, value);
  const std::optional<double> back = engine::IniNumber(classic);
  if (back && *back == value) return classic;
  return engine::IniNumberText(value);
}

}  // namespace

// Indexes the table by the enum's value, so kOptimisationFields must list its rows in the same
// order as OptimisationField, as it does now.
const OptimisationFieldInfo& OptimisationFieldInfoOf(OptimisationField field) {
  return kOptimisationFields[static_cast<std::size_t>(field)];
}

double OptimisationFieldValue(const OptimisationSettings& s, OptimisationField field) {
  switch (field) {
    case OptimisationField::GainGoal: return s.gainGoal;
    case OptimisationField::ReturnLossGoal: return s.returnLossGoal;
    case OptimisationField::StabilityGoal: return s.stabilityGoal;
    case OptimisationField::Fmin: return s.fmin;
    case OptimisationField::Fmax: return s.fmax;
    case OptimisationField::Points: return s.points;
    case OptimisationField::Iterations: return s.iterations;
  }
  // Reached only for a value outside the enum's seven names.
  return 0;
}

// Whatever EngParse returns goes through StoreValue, so the field never leaves its range.
void SetOptimisationFieldText(OptimisationSettings& settings, OptimisationField field, std::string_view text) {
  StoreValue(settings, field, engine::EngParse(text));
}

std::string OptimisationFieldText(const OptimisationSettings& settings, OptimisationField field) {
  const double value = OptimisationFieldValue(settings, field);
  switch (field) {
    case OptimisationField::GainGoal:
    case OptimisationField::ReturnLossGoal:
    case OptimisationField::StabilityGoal: return " " + engine::FieldFormat(7, 2, value);
    case OptimisationField::Fmin:
    case OptimisationField::Fmax: return " " + engine::EngFormatAligned(7, 3, value);
    case OptimisationField::Points:
    case OptimisationField::Iterations: return " " + engine::IntText(static_cast<long long>(value));
  }
  return {};
}

void OrderFrequencyLimits(OptimisationSettings& settings) {
  if (settings.fmin > settings.fmax) std::swap(settings.fmin, settings.fmax);
}

void PutOptimisationSettings(engine::IniFile& ini, const OptimisationSettings& settings) {
  for (const OptimisationFieldInfo& info : kOptimisationFields) {
    const double value = OptimisationFieldValue(settings, info.field);
    // Counts are written as plain integers; every other field goes through IniValueText.
    ini.WriteString(kOptimisationSection, info.iniKey,
                    info.integer ? engine::IntText(static_cast<long long>(value)) : IniValueText(value));
  }
}

OptimisationSettings GetOptimisationSettings(const engine::IniFile& ini, OptimisationSettings current) {
  for (const OptimisationFieldInfo& info : kOptimisationFields) {
    const std::optional<std::string> text = ini.Value(kOptimisationSection, info.iniKey);
    // A missing key leaves current's value as it was, and so does text that IniNumber cannot read.
    if (!text) continue;
    if (const std::optional<double> value = engine::IniNumber(*text)) StoreValue(current, info.field, *value);
  }
  return current;
}

}  // namespace gammaplot
