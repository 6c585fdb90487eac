// The series/parallel calculator as the window sees it: input ranges, typed
// text and spin buttons into the state, `recalculate`, which derives the
// current page, and `FormatResults`, which gives every text the window shows.
// The window only moves these texts into its widgets.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/range.h"
#include "rcombo/core/networks.h"
#include "rcombo/core/standardvalues.h"
#include "rcombo/core/state.h"

namespace rcombo {

// --- Inputs -----------------------------------------------------------------

// Limits of a typed value. A symmetric range limits the magnitude and keeps
// the sign (a negative element is allowed; zero becomes the lower limit).
using InputRange = engine::Range;

InputRange RangeOf(ElementType type, Input input);
double ClampInto(const InputRange& range, double value);

double InputValue(const RcomboState& state, Input input);

// Stores a value limited to the input's range (no recalculation).
void SetInput(RcomboState& state, Input input, double value);

// Typed text: read with EngParse (unreadable text reads 0), limited to the
// input's range and stored. Returns the trigger for `recalculate`.
Trigger StoreTyped(RcomboState& state, Input input, std::string_view text);

// Whether typing into Xs or Xp must first ask which element follows: true
// for the first keystroke after another input changed. The window asks
// (`TRCDlg`), sets state.modify and then calls StoreTyped.
bool AskModifyChoice(const RcomboState& state, Input typed);

enum class SpinDirection { Up, Down };

// Inputs with spin buttons: X1, X2, Xs, Xp and f of the filter page.
bool HasSpin(Input input);

// One spin step by the sweep factor, limited to the input's range and stored.
// Returns the text for the input's edit, or nothing when the input has no
// spin button or no value to step. Then call recalculate(TriggerOf(input)).
std::optional<std::string> Spin(RcomboState& state, Input input, SpinDirection direction);

// The text of an input edit: a blank and the aligned engineering value;
// blank for a value that does not exist.
std::string EditText(double value);

// --- Settings the window changes ----------------------------------------------

// A value of type `from` as the value of type `to` it stands for: 1 ohm,
// 1 µH and 1 nF correspond.
double RescaleElement(double value, ElementType from, ElementType to);

// Switches the element type and rescales X1, X2 and S1..S3 so that 1 ohm
// stands for 1 µH and 1 nF. False (and nothing changes) for the current type.
// Then call recalculate(Trigger::Full).
bool SetElementType(RcomboState& state, ElementType type);

// element is 1 or 2. Then call recalculate(Trigger::X1).
void SetSeries(RcomboState& state, int element, engine::ESeries series);

// The four standard-value fields X1N1, X1N2, X2N1, X2N2.
enum class StandardField { X1Lower, X1Upper, X2Lower, X2Upper };

// Copies a shown standard value into its element (double-click). False when
// the field shows no value. Then call recalculate(Trigger::Full).
bool TakeStandardValue(RcomboState& state, StandardField field);

// The n x page: one grid row as typed (no recalculation until Full), and
// "Reset" (first row 1000, others 0; then call recalculate(Trigger::Full)).
void StoreGridText(RcomboState& state, int row, std::string_view text);
void ResetGrid(RcomboState& state);

// The page named by the first command-line argument "1" ... "6".
std::optional<Page> PageFromArgument(std::string_view argument);

// --- Captions that follow the element type ------------------------------------

struct ElementCaptions {
  std::string_view element1;  // "Resistor R1"
  std::string_view element2;
  std::string_view element3;
  std::string_view series;    // "Series Resistance Rs"
  std::string_view parallel;  // "Parallel Resistance Rp"
  std::string_view short1;    // "R1", beside the standard values
  std::string_view short2;
  std::string_view unit;      // "Ω", "H" or "F"
  bool showCoupling = false;  // "Coupling Coefficient k" and its edit
  // The delta elements, named after the two star nodes each one joins
  // (delta element i lies opposite star node i): "Resistor R23", ...
  std::string_view delta1;
  std::string_view delta2;
  std::string_view delta3;
};
ElementCaptions CaptionsFor(ElementType type);

// The element-type panel is enabled on these pages only.
bool ElementTypeApplies(Page page);

inline constexpr std::string_view kOnlyForUncoupled = "Only possible for k=0";
inline constexpr std::string_view kInfinite = " unendlich";
inline constexpr std::array<std::string_view, 4> kFilterCaptions = {
    "Low-Pass Elements :", "High-Pass Elements :", "Band-Pass Elements :", "Band-Stop Elements :"};

// --- Recalculation -------------------------------------------------------------

// Series-Parallel page: the neighbouring standard values of X1 and X2 in
// their series; none where an element has no value to round.
struct StandardValues {
  std::optional<StandardNeighbours> x1;
  std::optional<StandardNeighbours> x2;
};

// What one recalculation of the current page derived. `rewritten` are the
// input edits whose values it derived in the reverse direction or normalised
// on a full recalculation; the page's own results are in the member for that
// page, the others stay empty. A non-empty message is shown modally.
struct Results {
  Page page = Page::SeriesParallel;
  std::vector<Input> rewritten;
  std::string message;
  std::optional<StandardValues> standard;
  std::optional<NortonResult> norton;
  std::optional<ResistorSums> sums;
  std::optional<FilterElements> filter;
};

// Derives the current page's dependent quantities from the trigger and
// stores them in the state. A trigger of another page counts as Full.
Results recalculate(RcomboState& state, Trigger trigger);

struct EditUpdate {
  Input input;
  std::string text;
};

// The standard-value fields X1N1 X1N2 X2N1 X2N2, each blank when its element
// has no standard neighbours.
struct StandardValueTexts {
  std::string x1Lower, x1Upper, x2Lower, x2Upper;
};

struct NortonTexts {
  std::string c1, c2, kL;  // C1Ausgabe, C2Ausgabe, kLAusgabe
};

struct ParallelSeriesTexts {
  std::array<std::string, kGridRows> grid;  // the rows rewritten
  std::string rp, gp, rs, gs;                // Rp5, Gp5, Rs5, Gs5
};

struct FilterTexts {
  std::array<std::string, 4> lines;  // under kFilterCaptions
};

// Every text the window shows after a recalculation, members as in Results.
struct Texts {
  Page page = Page::SeriesParallel;
  std::vector<EditUpdate> edits;
  std::string message;
  std::optional<StandardValueTexts> standard;
  std::optional<NortonTexts> norton;
  std::optional<ParallelSeriesTexts> parallelSeries;
  std::optional<FilterTexts> filter;
};

// The texts of a recalculation's results, from the state it left.
Texts FormatResults(const RcomboState& state, const Results& results);

}  // namespace rcombo
