/*
 * Describes every input edit of the calculator as one constant row table and serves it whole or
 * page by page. Each row either points at a State field with fixed limits or names a custom slot
 * whose limits depend on other values. Custom rows go through CustomValue, CustomRange and
 * StoreCustom, and values read from the file go through StoreFromFile. kPageStart slices the table
 * into page tables that share kCustomRules. kRefreshFormats runs parallel to the rows, checked at
 * compile time, and InputText uses it to write an input's text when a page formats a refresh.
 */
#include "radiolink/core/inputs.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace radiolink {

namespace {

using engine::SpinRule;

// The rows whose limits follow another value, or that are whole numbers.
enum class Custom : int { LinkB, BlockingB, Thickness, RFmin, RFmax, LOmin, LOmax, IFmin, IFmax, NHF, NLO };
// The custom slot travels in the row's int input field, and Custom(row.input) turns it back into
// the enum.
constexpr int In(Custom c) { return static_cast<int>(c); }

std::string Eng72(double v) { return " " + engine::EngFormatAligned(7, 2, v); }
std::string Eng73(double v) { return " " + engine::EngFormatAligned(7, 3, v); }
std::string Field72(double v) { return " " + engine::FieldFormat(7, 2, v); }

// Linear dB spins move by 2·(sweep factor − 1).
constexpr double kDbStep = 2;

// Table order is the ini file's order; each page's rows stand together.
constexpr InputRow kRows[] = {
    // Link budget (13 rows)
    {.name = "Gtx", .field = &State::Gtx, .range = kAntennaGainRange, .spin = SpinRule::Linear,
     .linearStep = kDbStep, .format = Field72, .iniKey = "Gs", .trigger = Trigger::Path},
    {.name = "Grx", .field = &State::Grx, .range = kAntennaGainRange, .spin = SpinRule::Linear,
     .linearStep = kDbStep, .format = Field72, .iniKey = "Ge", .trigger = Trigger::Path},
    {.name = "Ptx", .field = &State::Ptx, .range = kPtxRange, .spin = SpinRule::Sweep, .format = Eng73,
     .iniKey = "Ps", .trigger = Trigger::Ptx},
    {.name = "f", .field = &State::f, .range = kLinkFrequencyRange, .spin = SpinRule::Sweep, .format = Eng72,
     .iniKey = "f", .trigger = Trigger::Path},
    {.name = "D", .field = &State::D, .range = kLossRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .iniKey = "D", .trigger = Trigger::Path},
    {.name = "Rref", .field = &State::Rref, .range = kRrefRange, .iniKey = "Rref", .trigger = Trigger::Rref},
    {.name = "r", .field = &State::r, .range = kDistanceRange, .spin = SpinRule::Sweep, .format = Eng72,
     .iniKey = "r", .trigger = Trigger::Path},
    {.name = "B", .iniKey = "B", .trigger = Trigger::Receiver, .input = In(Custom::LinkB)},
    {.name = "SNR", .field = &State::SNRmin, .range = kSNRRange, .iniKey = "SNR", .trigger = Trigger::Receiver},
    {.name = "NF", .field = &State::NF, .range = kLinkNFRange, .iniKey = "NF", .trigger = Trigger::Receiver},
    {.name = "Prx", .field = &State::Prx, .range = kPrxRange, .spin = SpinRule::Sweep, .format = Eng73,
     .trigger = Trigger::Prx},
    {.name = "LTX", .field = &State::LTX, .range = kLTXRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .trigger = Trigger::LTX},
    {.name = "LRX", .field = &State::LRX, .range = kLRXRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .trigger = Trigger::LRX},
    // Antennas (3 rows)
    {.name = "fAnt", .field = &State::f, .range = kAntennaFrequencyRange, .spin = SpinRule::Sweep, .format = Eng72,
     .trigger = Trigger::AntennaF},
    {.name = "lAnt", .field = &State::lAnt, .range = kAntennaLengthRange, .spin = SpinRule::Sweep,
     .format = Eng72, .trigger = Trigger::AntennaL},
    {.name = "dAnt", .spin = SpinRule::Sweep, .trigger = Trigger::AntennaD, .input = In(Custom::Thickness)},
    // Mixer (8 rows)
    {.name = "RFmin", .iniKey = "HFmin", .trigger = Trigger::Edited, .input = In(Custom::RFmin)},
    {.name = "RFmax", .iniKey = "HFmax", .trigger = Trigger::Edited, .input = In(Custom::RFmax)},
    {.name = "LOmin", .iniKey = "LOmin", .trigger = Trigger::Edited, .input = In(Custom::LOmin)},
    {.name = "LOmax", .iniKey = "LOmax", .trigger = Trigger::Edited, .input = In(Custom::LOmax)},
    {.name = "IFmin", .iniKey = "ZFmin", .trigger = Trigger::Edited, .input = In(Custom::IFmin)},
    {.name = "IFmax", .iniKey = "ZFmax", .trigger = Trigger::Edited, .input = In(Custom::IFmax)},
    {.name = "NLO", .iniKey = "NLO", .trigger = Trigger::Edited, .input = In(Custom::NLO)},
    {.name = "NHF", .iniKey = "NHF", .trigger = Trigger::Edited, .input = In(Custom::NHF)},
    // Intermodulation (4 rows). The levels step by dB like every other level
    // of the program: the sweep factor's StepUp would move a negative level
    // down on the up button.
    {.name = "Ampl", .field = &State::Ampl, .range = kLevelRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .iniKey = "Amplitude", .trigger = Trigger::Edited},
    {.name = "IP2", .field = &State::IP2, .range = kLevelRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .iniKey = "IP2", .trigger = Trigger::Edited},
    {.name = "IP3", .field = &State::IP3, .range = kLevelRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .iniKey = "IP3", .trigger = Trigger::Edited},
    {.name = "IP5", .field = &State::IP5, .range = kLevelRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .iniKey = "IP5", .trigger = Trigger::Edited},
    // Dynamic range (7 rows)
    {.name = "P1dB", .field = &State::P1dB, .range = kLevelRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .iniKey = "1dBc", .trigger = Trigger::Edited},
    {.name = "G", .field = &State::G, .range = kStageGainRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .iniKey = "G", .trigger = Trigger::Edited},
    {.name = "IP3Dr", .field = &State::IP3, .range = kLevelRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .trigger = Trigger::Edited},
    {.name = "NFDr", .field = &State::NF, .range = kStageNFRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .trigger = Trigger::Edited},
    {.name = "BDr", .field = &State::B, .range = kWideBandwidthRange, .spin = SpinRule::Sweep, .format = Eng73,
     .trigger = Trigger::Edited},
    {.name = "SNRDr", .field = &State::SNRmin, .range = kSNRRange, .spin = SpinRule::Linear, .linearStep = kDbStep,
     .format = Field72, .trigger = Trigger::Edited},
    {.name = "AmplDr", .field = &State::Ampl, .range = kLevelRange, .spin = SpinRule::Linear,
     .linearStep = kDbStep, .format = Field72, .trigger = Trigger::Edited},
    // Blocking (5 rows, the offset kept in the file only)
    {.name = "Pblock", .field = &State::Pblock, .range = kBlockingLevelRange, .spin = SpinRule::Linear,
     .linearStep = kDbStep, .format = Field72, .iniKey = "PStoer", .trigger = Trigger::Edited},
    {.name = "Pwant", .field = &State::Pwant, .range = kBlockingLevelRange, .spin = SpinRule::Linear,
     .linearStep = kDbStep, .format = Field72, .iniKey = "PNutz", .trigger = Trigger::Edited},
    {.name = "BBlock", .spin = SpinRule::Sweep, .trigger = Trigger::Edited, .input = In(Custom::BlockingB)},
    {.name = "SNRBlock", .field = &State::SNRmin, .range = kSNRRange, .trigger = Trigger::Edited},
    {.field = &State::df, .range = kOffsetRange, .iniKey = "Frequenzablage"},
    // Kept for every page
    {.field = &State::sweep, .range = kSweepRange, .iniKey = "Sweep"},
};

// Where each page's rows begin; the last entry ends the blocking page.
constexpr std::array<std::size_t, kPageCount + 1> kPageStart{0, 13, 16, 24, 28, 35, 40};
// The six pages hold 40 rows; the one row after them, the sweep, belongs to no page table and is
// only part of Inputs().
static_assert(std::size(kRows) == kPageStart.back() + 1);

// Templated on the state so that one switch serves both const and mutable states, giving a const
// or a mutable double pointer. NHF and NLO are ints with no double slot, so they yield null, which
// the spin rule below treats as a row that cannot step.
template <class S>
auto CustomValue(S& st, Custom c) -> decltype(&st.B) {
  switch (c) {
    case Custom::LinkB:
    case Custom::BlockingB: return &st.B;
    case Custom::Thickness: return &st.dAnt;
    case Custom::RFmin: return &st.RFmin;
    case Custom::RFmax: return &st.RFmax;
    case Custom::LOmin: return &st.LOmin;
    case Custom::LOmax: return &st.LOmax;
    case Custom::IFmin: return &st.IFmin;
    case Custom::IFmax: return &st.IFmax;
    case Custom::NHF:
    case Custom::NLO: return nullptr;
  }
  return nullptr;
}

// Any slot other than NHF selects NLO, so call it only for the two orders.
int* OrderValue(State& st, Custom c) { return c == Custom::NHF ? &st.NHF : &st.NLO; }

// The current limits of a custom row: B up to f, the thickness up to a fifth
// of the length, each end of a mixer range bounded by the other end.
engine::Range CustomRange(const State& st, Custom c) {
  // The bounds are read from the state at the moment of the call, so edit order matters: with
  // RFmin at 1 MHz and RFmax at 5 MHz, typing 8 MHz into RFmin stores 5 MHz, while raising RFmax
  // first lets the value through.
  switch (c) {
    case Custom::LinkB:
    case Custom::BlockingB: return {kBandwidthMin, st.f};
    case Custom::Thickness: return {kThicknessMin, kThicknessPerLength * st.lAnt};
    case Custom::RFmin: return {kMixerFrequencyMin, st.RFmax};
    case Custom::RFmax: return {st.RFmin, kMixerRFMax};
    case Custom::LOmin: return {kMixerFrequencyMin, st.LOmax};
    case Custom::LOmax: return {st.LOmin, kMixerLOMax};
    case Custom::IFmin: return {kMixerFrequencyMin, st.IFmax};
    case Custom::IFmax: return {st.IFmin, kMixerIFMax};
    case Custom::NHF:
    case Custom::NLO: return {kHarmonicOrderMin, kHarmonicOrderMax};
  }
  return {};
}

// A harmonic order from a number: nearest whole number within 2 … 10.
int Order(double value) {
  // lround rounds halves away from zero, so 3.5 gives 4, and 12 is first limited to the top order.
  return static_cast<int>(std::lround(engine::ClampD(value, kHarmonicOrderMin, kHarmonicOrderMax)));
}

double CustomNumber(const State& st, Custom c) {
  // Orders are widened to double so that every custom row reads as a number, both for the file and
  // for refresh texts.
  if (c == Custom::NHF) return st.NHF;
  if (c == Custom::NLO) return st.NLO;
  return *CustomValue(st, c);
}

// Orders are rounded and limited; every other custom value is clamped to its current CustomRange,
// which for a mixer end is the present value of the other end.
void StoreCustom(State& st, Custom c, double value) {
  if (c == Custom::NHF || c == Custom::NLO) {
    *OrderValue(st, c) = Order(value);
    return;
  }
  *CustomValue(st, c) = engine::Clamp(value, CustomRange(st, c));
}

// Read from the file, the lower end of a range is first limited only by the
// range's outer bound and pushes the upper end up, so a file with a range
// above the defaults is read whole.
void StoreFromFile(State& st, Custom c, double value) {
  // Only the three lower ends use the push; upper ends and all other custom rows fall to
  // StoreCustom, bounded by whatever is already stored. Say the state holds RFmin 1 MHz and RFmax
  // 2 MHz, and the file gives 5 and 6 MHz with the lower end read first, as in kRows. RFmin
  // becomes 5 MHz and lifts RFmax to 5 MHz, so 6 MHz then fits RFmax's range. StoreCustom alone
  // would have held RFmin at 2 MHz.
  auto push = [&](double& lo, double& hi, double outer) {
    lo = engine::ClampD(value, kMixerFrequencyMin, outer);
    if (hi < lo) hi = lo;
  };
  switch (c) {
    case Custom::RFmin: push(st.RFmin, st.RFmax, kMixerRFMax); return;
    case Custom::LOmin: push(st.LOmin, st.LOmax, kMixerLOMax); return;
    case Custom::IFmin: push(st.IFmin, st.IFmax, kMixerIFMax); return;
    default: StoreCustom(st, c, value);
  }
}

std::string CustomSpinText(Custom c, double value) {
  // The thickness steps with three digits, like its refresh format; the other custom rows use two.
  return c == Custom::Thickness ? Eng73(value) : Eng72(value);
}

// Shared by the whole table and by every page: typed text is parsed in engineering notation and
// stored clamped, and the row's own trigger is returned.
constexpr engine::CustomRules<State, Trigger> kCustomRules{
    .typed = [](State& st, const InputRow& row, std::string_view text) {
      StoreCustom(st, Custom(row.input), engine::EngParse(text));
      return row.trigger;
    },
    .spun = [](State& st, const InputRow& row, bool up, engine::SpinFactors factors) -> std::optional<std::string> {
      const Custom c = Custom(row.input);
      double* value = CustomValue(st, c);
      // NHF and NLO have no double slot, so a step on them changes nothing and gives no text.
      if (!value) return std::nullopt;
      const double next = up ? engine::StepUp(*value, factors.sweep) : engine::StepDown(*value, factors.sweep);
      StoreCustom(st, c, next);
      // The text is read back after storing, so it shows the clamped value rather than next: a
      // step past RFmax shows RFmax.
      return CustomSpinText(c, *value);
    },
    .iniValue = [](const State& st, const InputRow& row) { return CustomNumber(st, Custom(row.input)); },
    .setIniValue = [](State& st, const InputRow& row, double value) { StoreFromFile(st, Custom(row.input), value); },
};

// All 41 rows, the sweep included, with the shared custom rules.
const InputTable kAll{kRows, kCustomRules};

// Built once at start-up by an immediately run lambda. Each page is a span into kRows, so the
// pages and the whole table share the same rows, and the extra kPageStart entry gives the last
// page its end.
const std::array<InputTable, kPageCount> kPages = [] {
  std::array<InputTable, kPageCount> pages;
  const std::span<const InputRow> all(kRows);
  for (int p = 0; p < kPageCount; ++p)
    pages[p] = InputTable{all.subspan(kPageStart[p], kPageStart[p + 1] - kPageStart[p]), kCustomRules};
  return pages;
}();

// How a refresh writes each input.
enum class Format { Eng72, Eng73, Field72, Integer };

struct RefreshFormat {
  std::string_view stem;
  Format format;
};

// Indexed in step with kRows, as checked below. A refresh may use different digits from the spin:
// f steps with Eng72 but is rewritten with Eng73, and Rref, which has no spin format, is rewritten
// with Eng73.
constexpr RefreshFormat kRefreshFormats[] = {
    {"Gtx", Format::Field72},   {"Grx", Format::Field72},    {"Ptx", Format::Eng73},    {"f", Format::Eng73},
    {"D", Format::Field72},     {"Rref", Format::Eng73},     {"r", Format::Eng73},      {"B", Format::Eng72},
    {"SNR", Format::Field72},   {"NF", Format::Field72},     {"Prx", Format::Eng73},    {"LTX", Format::Field72},
    {"LRX", Format::Field72},   {"fAnt", Format::Eng73},     {"lAnt", Format::Eng72},   {"dAnt", Format::Eng73},
    {"RFmin", Format::Eng72},   {"RFmax", Format::Eng72},    {"LOmin", Format::Eng72},  {"LOmax", Format::Eng72},
    {"IFmin", Format::Eng72},   {"IFmax", Format::Eng72},    {"NLO", Format::Integer},  {"NHF", Format::Integer},
    {"Ampl", Format::Field72},  {"IP2", Format::Field72},    {"IP3", Format::Field72},  {"IP5", Format::Field72},
    {"P1dB", Format::Field72},  {"G", Format::Field72},      {"IP3Dr", Format::Field72}, {"NFDr", Format::Field72},
    {"BDr", Format::Eng72},     {"SNRDr", Format::Field72},  {"AmplDr", Format::Field72},
    {"Pblock", Format::Field72}, {"Pwant", Format::Field72}, {"BBlock", Format::Eng72}, {"SNRBlock", Format::Field72},
};
// Holds when each stem matches the row at the same index and the list covers all 39 page rows that
// come before the offset row at index 39.
constexpr bool FormatsFollowRows() {
  for (std::size_t i = 0; i < std::size(kRefreshFormats); ++i)
    if (kRefreshFormats[i].stem != kRows[i].name) return false;
  return std::size(kRefreshFormats) == kPageStart.back() - 1;  // all but the offset
}
static_assert(FormatsFollowRows());

}  // namespace

const InputTable& Inputs() { return kAll; }

const InputTable& PageInputs(Page page) { return kPages[static_cast<std::size_t>(page)]; }

Page PageOfInput(std::string_view stem) {
  const std::optional<std::size_t> index = kAll.find(stem);
  // Walks p forward while the row lies at or past the next page's start, stopping at the last
  // page. IP3Dr sits at index 30, between starts 28 and 35, so it maps to page 4, the dynamic
  // range page. An unknown stem leaves p at 0, the link page.
  std::size_t p = 0;
  while (index && p + 1 < kPageCount && *index >= kPageStart[p + 1]) ++p;
  return static_cast<Page>(p);
}

std::string InputText(const State& st, std::string_view stem) {
  const std::optional<std::size_t> index = kAll.find(stem);
  // Unknown stems, and the offset and sweep rows, which lie past kRefreshFormats, give an empty
  // text.
  if (!index || *index >= std::size(kRefreshFormats)) return {};
  const InputRow& row = kRows[*index];
  // Field rows are read through their member pointer, and custom rows through their slot, with the
  // orders read as numbers.
  const double value = row.field ? st.*row.field : CustomNumber(st, Custom(row.input));
  switch (kRefreshFormats[*index].format) {
    case Format::Eng72: return Eng72(value);
    case Format::Eng73: return Eng73(value);
    case Format::Field72: return Field72(value);
    // Orders are already whole numbers, so the cast only drops the fraction of the widened value.
    case Format::Integer: return " " + std::to_string(static_cast<int>(value));
  }
  return {};
}

}  // namespace radiolink
