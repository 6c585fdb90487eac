/*
 * Holds the arithmetic behind the element-combination pages, all working on one mutable state.
 * Typed or spun texts are parsed, clamped to the range of their input for the current element
 * type, and stored. recalculate then runs the current page's formulas, writes derived values back
 * into the state and lists in Results which inputs need new texts. FormatResults turns those state
 * values and page results into display strings. A trigger that does not belong to the current page
 * is handled as a full recalculation.
 */
#include "rcombo/core/calculator.h"

#include <cmath>
#include <limits>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace rcombo {

namespace {

// Marks a result that could not be computed; EditText turns it into an empty text and Spin refuses
// to step it.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Per-type limits for element values; a type outside the switch gets the resistor limits.
InputRange ElementRange(ElementType type) {
  switch (type) {
    case ElementType::Resistor: return {1e-6, 1e15, true};
    case ElementType::Inductor: return {1e-12, 1e12, true};
    case ElementType::Capacitor: return {1e-18, 1e6, true};
  }
  return {1e-6, 1e15, true};
}

// Works for the state and the read-only state alike.
template <typename State>
auto* InputField(State& s, Input input) {
  switch (input) {
    case Input::S1: return &s.s1;
    case Input::S2: return &s.s2;
    case Input::S3: return &s.s3;
    case Input::D1: return &s.d1;
    case Input::D2: return &s.d2;
    case Input::D3: return &s.d3;
    case Input::X1: return &s.x1;
    case Input::X2: return &s.x2;
    case Input::Xs: return &s.xs;
    case Input::Xp: return &s.xp;
    case Input::K: return &s.k;
    case Input::Ca: return &s.ca;
    case Input::Cb: return &s.cb;
    case Input::L: return &s.nortonL;
    case Input::Zo: return &s.zo;
    case Input::Z1: return &s.z1;
    case Input::ZoPrime: return &s.zoPrime;
    case Input::Z1Prime: return &s.z1Prime;
    case Input::Ctp: return &s.ctp;
    case Input::Ltp: return &s.ltp;
    case Input::Rtp: return &s.rtp;
    case Input::Ftp: return &s.ftp;
    case Input::Qtp: return &s.qtp;
  }
  return &s.x1;
}

// Decimal exponent of the unit that one ohm stands for after a type switch.
int TypeExponent(ElementType type) {
  switch (type) {
    case ElementType::Resistor: return 0;
    case ElementType::Inductor: return -6;
    case ElementType::Capacitor: return -9;
  }
  return 0;
}

// A narrower format than EditText (6, 2 against 7, 3), with the same leading space.
std::string StandardText(double value) { return " " + engine::EngFormatAligned(6, 2, value); }

// FormatResults emits edit texts in the order inputs are appended here.
void Rewrite(Results& out, Input input) { out.rewritten.push_back(input); }

// Full belongs to every page. No trigger is listed for the parallel-series page, so anything but
// Full falls back to Full there, which that page ignores anyway.
bool OnPage(Page page, Trigger trigger) {
  switch (trigger) {
    case Trigger::Full: return true;
    case Trigger::S1: case Trigger::S2: case Trigger::S3:
    case Trigger::D1: case Trigger::D2: case Trigger::D3: return page == Page::StarDelta;
    case Trigger::X1: case Trigger::X2: case Trigger::Xs: case Trigger::Xp: case Trigger::K:
      return page == Page::SeriesParallel;
    case Trigger::Ca: case Trigger::Cb: case Trigger::L: return page == Page::Norton;
    case Trigger::Zo: case Trigger::Z1: case Trigger::ZoPrime: case Trigger::Z1Prime: return page == Page::Kuroda;
    case Trigger::Ctp: case Trigger::Ltp: case Trigger::Rtp: case Trigger::Ftp: case Trigger::Qtp:
      return page == Page::Filter;
  }
  return false;
}

// --- Series-Parallel ---------------------------------------------------------

void CombineForward(RcomboState& s) {
  // Resistors add in series and combine reciprocally in parallel, and capacitors do the opposite.
  // Inductors go through the coupling k, and a coupled formula that yields no value leaves NaN in
  // the field.
  switch (s.type) {
    case ElementType::Resistor:
      s.xs = s.x1 + s.x2;
      s.xp = ReciprocalSum(s.x1, s.x2);
      break;
    case ElementType::Capacitor:
      s.xp = s.x1 + s.x2;
      s.xs = ReciprocalSum(s.x1, s.x2);
      break;
    case ElementType::Inductor:
      s.xs = CoupledSeries(s.x1, s.x2, s.k).value_or(kNoValue);
      s.xp = CoupledParallel(s.x1, s.x2, s.k).value_or(kNoValue);
      break;
  }
}

// The element that follows a typed series or parallel value, and the other.
double& Chosen(RcomboState& s) { return s.modify == ModifyChoice::Element1 ? s.x1 : s.x2; }
// The element that is not chosen stays fixed while the chosen one is solved for.
double Other(const RcomboState& s) { return s.modify == ModifyChoice::Element1 ? s.x2 : s.x1; }

// Capacitors combine like resistors with series and parallel exchanged.
void DeriveFromSeries(RcomboState& s) {
  // Example for resistors: xs = 3000 with the other element at 1000 gives the chosen element 2000,
  // and xp is then recombined from both.
  if (s.type == ElementType::Capacitor) {
    Chosen(s) = ReciprocalDifference(s.xs, Other(s));
    s.xp = s.x1 + s.x2;
  } else {
    Chosen(s) = s.xs - Other(s);
    s.xp = ReciprocalSum(s.x1, s.x2);
  }
}

// Mirrors DeriveFromSeries with the roles of addition and the reciprocal form exchanged. Example
// for capacitors: xp = 10n with the other at 4n gives 6n, and xs is recombined.
void DeriveFromParallel(RcomboState& s) {
  if (s.type == ElementType::Capacitor) {
    Chosen(s) = s.xp - Other(s);
    s.xs = ReciprocalSum(s.x1, s.x2);
  } else {
    Chosen(s) = ReciprocalDifference(s.xp, Other(s));
    s.xs = s.x1 + s.x2;
  }
}

// Each element is looked up in its own E-series.
StandardValues FindStandardValues(const RcomboState& s) {
  return {FindStandardNeighbours(s.x1, s.series1), FindStandardNeighbours(s.x2, s.series2)};
}

// A typed combination with coupled inductors only sets the message: no value is derived or
// rewritten, but standard values are still looked up. The derived fields are rewritten and the
// typed one is left alone. On the forward path X1 and X2 are rewritten only on Full, so a field
// being edited keeps its text.
void SeriesParallelPage(RcomboState& s, Trigger trigger, Results& out) {
  const bool reverse = trigger == Trigger::Xs || trigger == Trigger::Xp;
  if (reverse && s.type == ElementType::Inductor && s.k != 0) {
    out.message = kOnlyForUncoupled;
  } else if (trigger == Trigger::Xs) {
    DeriveFromSeries(s);
    Rewrite(out, Input::X1);
    Rewrite(out, Input::X2);
    Rewrite(out, Input::Xp);
  } else if (trigger == Trigger::Xp) {
    DeriveFromParallel(s);
    Rewrite(out, Input::X1);
    Rewrite(out, Input::X2);
    Rewrite(out, Input::Xs);
  } else {
    CombineForward(s);
    if (trigger == Trigger::Full) {
      Rewrite(out, Input::X1);
      Rewrite(out, Input::X2);
    }
    Rewrite(out, Input::Xs);
    Rewrite(out, Input::Xp);
  }
  out.standard = FindStandardValues(s);
}

// --- The other pages -----------------------------------------------------------

void StarDeltaPage(RcomboState& s, Trigger trigger, Results& out) {
  // Capacitors use the reciprocal form of the transforms. Typing a delta value derives the star.
  // Any other trigger, a star value or Full, derives the delta from the star.
  const bool reciprocal = s.type == ElementType::Capacitor;
  const bool fromDelta = trigger == Trigger::D1 || trigger == Trigger::D2 || trigger == Trigger::D3;
  if (fromDelta) {
    const Triple star = DeltaToStar({s.d1, s.d2, s.d3}, reciprocal);
    s.s1 = star[0];
    s.s2 = star[1];
    s.s3 = star[2];
  } else {
    const Triple delta = StarToDelta({s.s1, s.s2, s.s3}, reciprocal);
    s.d1 = delta[0];
    s.d2 = delta[1];
    s.d3 = delta[2];
  }
  // On Full the star fields are rewritten as well, so all six fields get texts.
  if (fromDelta || trigger == Trigger::Full) {
    Rewrite(out, Input::S1);
    Rewrite(out, Input::S2);
    Rewrite(out, Input::S3);
  }
  if (!fromDelta) {
    Rewrite(out, Input::D1);
    Rewrite(out, Input::D2);
    Rewrite(out, Input::D3);
  }
}

// The state is not changed; only the results carry the computed values, and the inputs are
// rewritten on Full.
void NortonPage(const RcomboState& s, Trigger trigger, Results& out) {
  if (trigger == Trigger::Full) {
    Rewrite(out, Input::Ca);
    Rewrite(out, Input::Cb);
    Rewrite(out, Input::L);
  }
  out.norton = Norton(s.ca, s.cb, s.nortonL);
}

// A typed primed value derives the unprimed pair and returns early. A typed unprimed value, or
// Full, derives the primed pair.
void KurodaPage(RcomboState& s, Trigger trigger, Results& out) {
  if (trigger == Trigger::ZoPrime || trigger == Trigger::Z1Prime) {
    const KurodaPair unprimed = KurodaUnprimedFrom(s.zoPrime, s.z1Prime);
    s.zo = unprimed.zo;
    s.z1 = unprimed.z1;
    Rewrite(out, Input::Zo);
    Rewrite(out, Input::Z1);
    return;
  }
  const KurodaPair primed = KurodaPrimedFrom(s.zo, s.z1);
  s.zoPrime = primed.zo;
  s.z1Prime = primed.z1;
  if (trigger == Trigger::Full) {
    Rewrite(out, Input::Zo);
    Rewrite(out, Input::Z1);
  }
  Rewrite(out, Input::ZoPrime);
  Rewrite(out, Input::Z1Prime);
}

// The trigger plays no part: the sums always cover the whole grid.
void ParallelSeriesPage(const RcomboState& s, Results& out) {
  out.sums = SumResistors(s.r);
}

// Like NortonPage, this leaves the state untouched and reports only through out.
void FilterPage(const RcomboState& s, Trigger trigger, Results& out) {
  if (trigger == Trigger::Full) {
    Rewrite(out, Input::Ctp);
    Rewrite(out, Input::Ltp);
    Rewrite(out, Input::Rtp);
    Rewrite(out, Input::Ftp);
    Rewrite(out, Input::Qtp);
  }
  out.filter = ScaleFilter(s.ctp, s.ltp, s.rtp, s.ftp, s.qtp);
}

}  // namespace

// --- Inputs --------------------------------------------------------------------

InputRange RangeOf(ElementType type, Input input) {
  // Star and series-parallel values share the element range. Delta values keep the same limits but
  // clear symmetric. Every other input has fixed limits whatever the element type, and an input
  // outside the switch gets a default range.
  switch (input) {
    case Input::S1: case Input::S2: case Input::S3:
    case Input::X1: case Input::X2: case Input::Xs: case Input::Xp:
      return ElementRange(type);
    case Input::D1: case Input::D2: case Input::D3: {
      InputRange range = ElementRange(type);
      range.symmetric = false;
      return range;
    }
    case Input::K: return {-0.99999, 0.99999, false};
    case Input::Ca: case Input::Cb: return {1e-15, 1000, false};
    case Input::L: return {1e-10, 1000, false};
    case Input::Zo: case Input::Z1: case Input::ZoPrime: case Input::Z1Prime: return {1e-6, 1e6, false};
    case Input::Ctp: return {1e-15, 1000, false};
    case Input::Ltp: return {1e-12, 1e6, false};
    case Input::Rtp: return {0.001, 1e6, false};
    case Input::Ftp: return {0.001, 1e12, false};
    case Input::Qtp: return {0.1, 1e6, false};
  }
  return {};
}

double ClampInto(const InputRange& range, double value) {
  return engine::Clamp(value, range);
}

// The raw stored value, which can be NaN for a failed coupled combination.
double InputValue(const RcomboState& state, Input input) {
  return *InputField(state, input);
}

// Clamps with the range for state.type, so the element type must be set before the values that
// depend on it.
void SetInput(RcomboState& state, Input input, double value) {
  *InputField(state, input) = ClampInto(RangeOf(state.type, input), value);
}

// lastChanged feeds AskModifyChoice. The returned trigger is what the caller hands to recalculate.
Trigger StoreTyped(RcomboState& state, Input input, std::string_view text) {
  SetInput(state, input, engine::EngParse(text));
  state.lastChanged = input;
  return TriggerOf(input);
}

// True only for a typed Xs or Xp that differs from the last input changed, so repeated edits of
// the same combination ask once. Coupled inductors are excluded to match SeriesParallelPage's
// refusal.
bool AskModifyChoice(const RcomboState& state, Input typed) {
  if (typed != Input::Xs && typed != Input::Xp) return false;
  // Coupled inductors cannot follow a typed combination; nothing to ask.
  if (state.type == ElementType::Inductor && state.k != 0) return false;
  return state.lastChanged != typed;
}

// Only the four series-parallel fields and the filter frequency have spin buttons.
bool HasSpin(Input input) {
  return input == Input::X1 || input == Input::X2 || input == Input::Xs || input == Input::Xp ||
         input == Input::Ftp;
}

// Gives nullopt for inputs without a spin button and for non-finite values. Otherwise it steps by
// state.sweep, clamps, records the input as last changed and returns its new text. It does not
// recalculate, so the caller must do that.
std::optional<std::string> Spin(RcomboState& state, Input input, SpinDirection direction) {
  if (!HasSpin(input)) return std::nullopt;
  double& value = *InputField(state, input);
  if (!std::isfinite(value)) return std::nullopt;
  const double stepped = direction == SpinDirection::Up ? engine::StepUp(value, state.sweep)
                                                        : engine::StepDown(value, state.sweep);
  value = ClampInto(RangeOf(state.type, input), stepped);
  state.lastChanged = input;
  return EditText(value);
}

// Non-finite values show as an empty field.
std::string EditText(double value) {
  if (!std::isfinite(value)) return {};
  return " " + engine::EngFormatAligned(7, 3, value);
}

// --- Settings ------------------------------------------------------------------

// Divides by an exact power of ten where the scale goes down, so that a value
// switched to another type and back comes back exactly (2.2k, 2.2m, 2.2k).
double RescaleElement(double value, ElementType from, ElementType to) {
  // Example: 2.2 mH switched to a capacitor gives an exponent of -3, and 0.0022 / 1000 = 2.2e-6.
  const int exponent = TypeExponent(to) - TypeExponent(from);
  return exponent >= 0 ? value * engine::Power(10, exponent) : value / engine::Power(10, -exponent);
}

// Returns false, changing nothing, when the type is unchanged. Only x1, x2 and s1 to s3 are
// rescaled, clamped with the new type's range. The delta values and the combinations are left for
// a Full recalculation to derive again.
bool SetElementType(RcomboState& state, ElementType type) {
  if (type == state.type) return false;
  const InputRange range = RangeOf(type, Input::X1);
  for (double* value : {&state.x1, &state.x2, &state.s1, &state.s2, &state.s3}) {
    *value = ClampInto(range, RescaleElement(*value, state.type, type));
  }
  state.type = type;
  return true;
}

// Element 2 selects the second series; any other number selects the first.
void SetSeries(RcomboState& state, int element, engine::ESeries series) {
  (element == 2 ? state.series2 : state.series1) = series;
}

// Replaces the element with its lower or upper standard neighbour. It returns false and leaves the
// value as it was when no neighbour is found, and it does not recalculate.
bool TakeStandardValue(RcomboState& state, StandardField field) {
  const bool first = field == StandardField::X1Lower || field == StandardField::X1Upper;
  const auto neighbours = FindStandardNeighbours(first ? state.x1 : state.x2, first ? state.series1 : state.series2);
  if (!neighbours) return false;
  const bool lower = field == StandardField::X1Lower || field == StandardField::X2Lower;
  (first ? state.x1 : state.x2) = lower ? neighbours->lower : neighbours->upper;
  return true;
}

// Rows outside the grid are ignored. Zero and negative values are kept; the magnitude is clipped
// to the resistor maximum with its sign, so -3e20 becomes -1e15.
void StoreGridText(RcomboState& state, int row, std::string_view text) {
  if (row < 0 || row >= kGridRows) return;
  // As typed, only kept below the largest resistor so that eight rows cannot
  // add up beyond the range of a double.
  const double hi = RangeOf(ElementType::Resistor, Input::X1).hi;
  const double r = engine::EngParse(text);
  state.r[row] = std::fabs(r) > hi ? std::copysign(hi, r) : r;
}

// An empty grid except for 1000 in the first row.
void ResetGrid(RcomboState& state) {
  state.r.fill(0);
  state.r[0] = 1000;
}

// Accepts exactly one digit from 1 to 6 and casts it directly, which relies on the Page values
// being numbered 1 to 6.
std::optional<Page> PageFromArgument(std::string_view argument) {
  if (argument.size() != 1 || argument[0] < '1' || argument[0] > '6') return std::nullopt;
  return static_cast<Page>(argument[0] - '0');
}

ElementCaptions CaptionsFor(ElementType type) {
  switch (type) {
    case ElementType::Resistor:
      return {"Resistor R1", "Resistor R2", "Resistor R3", "Series Resistance Rs", "Parallel Resistance Rp",
              "R1", "R2", "\xCE\xA9", false, "Resistor R23", "Resistor R13", "Resistor R12"};
    case ElementType::Inductor:
      return {"Inductor L1", "Inductor L2", "Inductor L3", "Series Inductance Ls", "Parallel Inductance Lp",
              "L1", "L2", "H", true, "Inductor L23", "Inductor L13", "Inductor L12"};
    case ElementType::Capacitor:
      return {"Capacitor C1", "Capacitor C2", "Capacitor C3", "Series Capacitance Cs", "Parallel Capacitance Cp",
              "C1", "C2", "F", false, "Capacitor C23", "Capacitor C13", "Capacitor C12"};
  }
  // A type outside the switch gets the resistor captions.
  return CaptionsFor(ElementType::Resistor);
}

bool ElementTypeApplies(Page page) { return page == Page::StarDelta || page == Page::SeriesParallel; }

// --- Recalculation ---------------------------------------------------------------

Results recalculate(RcomboState& state, Trigger trigger) {
  // Normalising the trigger first keeps the page functions free of triggers from other pages.
  // Recording the page lets FormatResults report it.
  if (!OnPage(state.page, trigger)) trigger = Trigger::Full;
  Results out;
  out.page = state.page;
  switch (state.page) {
    case Page::StarDelta: StarDeltaPage(state, trigger, out); break;
    case Page::SeriesParallel: SeriesParallelPage(state, trigger, out); break;
    case Page::Norton: NortonPage(state, trigger, out); break;
    case Page::Kuroda: KurodaPage(state, trigger, out); break;
    case Page::ParallelSeries: ParallelSeriesPage(state, out); break;
    case Page::Filter: FilterPage(state, trigger, out); break;
  }
  return out;
}

// Reads the rewritten values back from state, so it must get the same state that recalculate just
// updated.
Texts FormatResults(const RcomboState& state, const Results& results) {
  Texts texts;
  texts.page = results.page;
  texts.message = results.message;
  for (Input input : results.rewritten) texts.edits.push_back({input, EditText(InputValue(state, input))});
  if (results.standard) {
    StandardValueTexts& t = texts.standard.emplace();
    // An element without standard neighbours leaves its two texts unset.
    if (const auto& x1 = results.standard->x1) {
      t.x1Lower = StandardText(x1->lower);
      t.x1Upper = StandardText(x1->upper);
    }
    if (const auto& x2 = results.standard->x2) {
      t.x2Lower = StandardText(x2->lower);
      t.x2Upper = StandardText(x2->upper);
    }
  }
  if (results.norton) texts.norton = NortonTexts{EditText(results.norton->c1), EditText(results.norton->c2),
                                                 EditText(results.norton->kL)};
  if (const auto& sums = results.sums) {
    ParallelSeriesTexts& t = texts.parallelSeries.emplace();
    // The grid texts have no leading space, unlike EditText, and rows holding zero are formatted
    // as well.
    for (int i = 0; i < kGridRows; ++i) t.grid[i] = engine::EngFormatAligned(7, 3, state.r[i]);
    t.rs = EditText(sums->seriesR);
    // A missing series conductance or parallel resistance is shown as the kInfinite text.
    t.gs = sums->seriesG ? EditText(*sums->seriesG) : std::string(kInfinite);
    t.gp = EditText(sums->parallelG);
    t.rp = sums->parallelR ? EditText(*sums->parallelR) : std::string(kInfinite);
  }
  if (const auto& e = results.filter) {
    using engine::EngFormat;
    std::array<std::string, 4>& lines = texts.filter.emplace().lines;
    // The low- and high-pass lines keep three digits; the band lines, with four values each, keep
    // two.
    lines[0] = "L=" + EngFormat(3, e->lowPassL) + "H, C=" + EngFormat(3, e->lowPassC) + "F";
    lines[1] = "L=" + EngFormat(3, e->highPassL) + "H, C=" + EngFormat(3, e->highPassC) + "F";
    lines[2] = "Ls=" + EngFormat(2, e->bandPassLs) + "H, Cs=" + EngFormat(2, e->bandPassCs) +
               "F, Lp=" + EngFormat(2, e->bandPassLp) + "H, Cp=" + EngFormat(2, e->bandPassCp) + "F";
    lines[3] = "Ls=" + EngFormat(2, e->bandStopLs) + "H, Cs=" + EngFormat(2, e->bandStopCs) +
               "F, Lp=" + EngFormat(2, e->bandStopLp) + "H, Cp=" + EngFormat(2, e->bandStopCp) + "F";
  }
  return texts;
}

}  // namespace rcombo
