// The transformer calculator as the window sees it: input ranges, typed text
// and spin buttons into the state, `recalculate`, which derives the
// dependent values and computes every page, and `FormatResults`, which gives
// every text the window shows. The window only moves these texts into its
// widgets.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coilset/core/state.h"
#include "engine/range.h"
#include "coilset/core/transformers.h"

namespace coilset {

// --- Inputs -------------------------------------------------------------------

using InputRange = engine::Range;

InputRange RangeOf(Input input);

double InputValue(const CoilsetState& state, Input input);

// Where the state keeps an input, for windows and ini bindings that store
// through a pointer.
double& InputRef(CoilsetState& state, Input input);

// The text an input edit gets when the program rewrites it (refresh) and
// after a spin step of that input.
std::string EditText(Input input, double value);
std::string SpinText(Input input, double value);

// Stores a value limited to the input's range (no recalculation).
void SetInput(CoilsetState& state, Input input, double value);

// Typed text: read with EngParse (unreadable text reads 0), limited to the
// input's range and stored. Returns the trigger for `recalculate`.
Trigger StoreTyped(CoilsetState& state, Input input, std::string_view text);

// Whether a change of N1 or N2 must first ask which side follows: true for
// the first change after another input changed. The window asks
// (`TN1N2Dlg`), sets state.side and then calls StoreTyped.
bool AskSide(const CoilsetState& state, Input typed);

enum class SpinDirection { Up, Down };

// U1, every inductance and every coupling coefficient have spin buttons.
bool HasSpin(Input input);

// One spin step, limited to the input's range and stored: U1 and the
// inductances step by the sweep factor, couplings by ±(sweep − 1). Returns
// the text for the input's edit, or nothing for an input without spin
// button. Then call recalculate(TriggerOf(input)).
std::optional<std::string> Spin(CoilsetState& state, Input input, SpinDirection direction);

Trigger TriggerOf(Input input);

// "Take Values" of the four-winding page: side A becomes L1, side B L2 and
// their coupling k, each limited to its input's range so that the pages
// that use them stay defined. Then call recalculate(Trigger::Refresh).
void TakeFourWindingValues(CoilsetState& state);

// --- Recalculation ----------------------------------------------------------------

// The values every page shows, from one recalculation (each page's outputs
// depend only on its own inputs, so all pages are computed every time).
struct Results {
  double crossSection = 0;  // cm², the ideal transformer's core
  double efficiency = 0;    // 0 ... 1
  StrayFlux strayFlux;
  FourWindings fourWindings;
  AutoTransformer autoTransformer;
  CenterTap centerTap;
};

// Derives the ideal transformer's dependent values as the trigger says
// (state.side decides after a change of N1 or N2) and computes every page.
Results recalculate(CoilsetState& state, Trigger trigger);

struct EditUpdate {
  Input input;
  std::string text;
};

struct IdealTexts {
  std::string p;             // "Power P ="
  std::string v;             // "v = N2/N1 ="
  std::string crossSectionText;
  std::string efficiencyText;  // percent
};

struct StrayFluxTexts {
  std::string sigma, m, ls1, ls2;
  std::array<std::string, 3> lines;   // ratios under the outputs
  std::array<std::string, 2> labels;  // series branches of the T circuit
};

struct FourWindingTexts {
  std::string la, lb, m, k;
  std::array<std::string, 6> lines;  // "M12 = " ... "M34 = "
};

struct AutoTransformerTexts {
  std::string sigma, keff, m, lsec, lpri;
  std::array<std::string, 2> labels;  // L1 + M and L2 + M in the picture
};

struct CenterTapTexts {
  std::string halfA, halfB;        // "L1=L2 ", "L3=L4 "
  std::string cross13, cross23;    // "k13=k14", "k23=k24"
};

// Everything the window shows after a recalculation: the input edits the
// trigger's chain rewrote (every input on a refresh), and the outputs of all
// five pages.
struct Texts {
  std::vector<EditUpdate> edits;
  IdealTexts ideal;
  StrayFluxTexts strayFlux;
  FourWindingTexts fourWindings;
  AutoTransformerTexts autoTransformer;
  CenterTapTexts centerTap;
};

Texts FormatResults(const CoilsetState& state, const Results& results, Trigger trigger);

}  // namespace coilset
