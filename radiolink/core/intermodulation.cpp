/*
 * Builds the intermodulation table and the bar chart for the active rows of the signal table.
 * recalculate runs CheckSignals and stops with computed false on an error or when no row is
 * active. Otherwise it appends products in Block order: fundamentals at Ampl, optional harmonics,
 * then for each pair the difference, the sum and the four third-order mixes, with levels from
 * ProductLevel. Consecutive products of one block become one bar series. Axes sizes the chart and,
 * with autoscale on, writes its limits back into state.intermodLimits, which SetAxisLimit also
 * sets while turning autoscale off.
 */
#include "radiolink/core/intermodulation.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/numeric.h"
#include "engine/valuetext.h"

namespace radiolink::intermod {

namespace {

constexpr std::string_view kDot = "\xC2\xB7";  // "·"

// True for empty text or for text made only of spaces and tabs.
bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The first `count` characters of UTF-8 text, never a part of one.
std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  // Each pass takes one lead byte and then every continuation byte (top bits 10), so a multibyte
  // character is kept or dropped whole.
  for (std::size_t n = 0; end < text.size() && n < count; ++n) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}

std::string Twice(const std::string& name) { return "2" + std::string(kDot) + name; }

// The level of an n-th order product of two inputs at Pin: a line of slope n
// through the intercept point, n·Pin − (n − 1)·IPn.
double ProductLevel(int order, double pin, double intercept) { return order * pin - (order - 1) * intercept; }

PlotAxes Axes(State& st, const std::vector<ActiveSignal>& active, double highestLevel) {
  IntermodLimits& lim = st.intermodLimits;
  bool widened = false;
  // The limits are written into the state, so a later SetAxisLimit changes one end and keeps the
  // other three as last computed.
  if (st.autoscale) {
    double fmax = 0;
    for (const ActiveSignal& s : active) fmax = std::max(fmax, s.f);
    lim.xmin = 0;
    lim.xmax = engine::CeilTwoDigits(2.1 * fmax);
    lim.ymax = engine::Round125(1.1 * st.Ampl);
    // A top below the highest bar (a negative amplitude, or products above
    // the fundamentals beyond the intercept points) would hide the bars.
    if (lim.ymax < highestLevel) lim.ymax = 10 * std::ceil(highestLevel / 10) + 10;
    // The window spans 70 dB. If the highest level is 13 dBm and lies above the rounded top, the
    // top becomes 10·2 + 10 = 30 and the bottom −40.
    lim.ymin = lim.ymax - 70;
    // Products far above the fundamentals (beyond the intercept points) would
    // otherwise push the fundamentals below the axis.
    if (lim.ymin >= st.Ampl) {
      // The bottom is lowered to a multiple of ten below the amplitude, so Ampl = −25 gives −40,
      // and the wider span then gets a coarser step than the fixed 2 dB.
      lim.ymin = 10 * std::floor(st.Ampl / 10) - 10;
      widened = true;
    }
  }
  // These guards also catch user limits that cross, since SetAxisLimit does not order the two
  // ends.
  if (lim.xmax <= lim.xmin) lim.xmax = lim.xmin + 1;
  if (lim.ymax <= lim.ymin) lim.ymax = lim.ymin + 70;
  PlotAxes a;
  a.xmin = lim.xmin;
  a.xmax = lim.xmax;
  a.xstep = engine::Round125((a.xmax - a.xmin) / 30);
  a.xorigin = a.xmin;
  a.ymin = lim.ymin;
  a.ymax = lim.ymax;
  a.ystep = widened ? engine::Round125((a.ymax - a.ymin) / 35) : 2;
  a.yorigin = a.ymin;
  return a;
}

}  // namespace

// The default arm colours the difference, the sum and all four third-order mixes blue.
Rgb BlockColour(Block block) {
  switch (block) {
    case Block::Fundamental: return kRed;
    case Block::SecondHarmonic:
    case Block::ThirdHarmonic: return kGreen;
    default: return kBlue;
  }
}

SignalCheck CheckSignals(const std::array<Signal, kSignalCount>& table) {
  SignalCheck check;
  for (const Signal& s : table) {
    if (!s.active) continue;
    // A blank active row sets the error but scanning continues, so the list may still hold other
    // signals; recalculate then computes nothing.
    if (Blank(s.name) || Blank(s.frequency)) {
      check.error = true;
      continue;
    }
    check.active.push_back({FirstCharacters(s.name, kSignalNameLength),
                            engine::Clamp(engine::EngParse(s.frequency), kSignalFrequencyRange)});
  }
  if (check.error) {
    check.status = "Error or No Active Frequencies";
  } else if (check.active.empty()) {
    check.status = "No Active Frequency!";
  } else if (check.active.size() == 1) {
    check.status = "Only 1 Active Frequency";
  } else {
    check.status = "In Total " + std::to_string(check.active.size()) + " Active Frequencies";
  }
  return check;
}

void ToggleSignal(State& st, int row) {
  if (row < 0 || row >= kSignalCount) return;
  st.signalTable[static_cast<std::size_t>(row)].active = !st.signalTable[static_cast<std::size_t>(row)].active;
}

Results recalculate(State& st, Trigger) {
  Results r;
  r.check = CheckSignals(st.signalTable);
  if (r.check.error || r.check.active.empty()) return r;
  r.computed = true;
  const std::vector<ActiveSignal>& s = r.check.active;
  const std::size_t n = s.size();
  const double second = ProductLevel(2, st.Ampl, st.IP2);
  const double third = ProductLevel(3, st.Ampl, st.IP3);
  auto add = [&](Block b, std::string name, double f, double level) {
    r.products.push_back({b, std::move(name), f, level});
  };
  // Visits each unordered pair once, with i after j in table order, so five signals give ten pairs
  // per block.
  auto pairs = [&](auto&& each) {
    for (std::size_t i = 1; i < n; ++i)
      for (std::size_t j = 0; j < i; ++j) each(s[i], s[j]);
  };
  // Products are appended in Block order, which both the listing and the series grouping below
  // rely on.
  for (const ActiveSignal& a : s) add(Block::Fundamental, a.name, a.f, st.Ampl);
  // Harmonics of one tone lie 6 dB (2nd) and 9.5 dB (3rd) below the two-tone products.
  if (st.withHarmonics)
    for (const ActiveSignal& a : s) add(Block::SecondHarmonic, Twice(a.name), 2 * a.f, second - 6);
  pairs([&](const ActiveSignal& i, const ActiveSignal& j) {
    add(Block::Difference, i.f > j.f ? i.name + "-" + j.name : j.name + "-" + i.name, std::abs(i.f - j.f), second);
  });
  pairs([&](const ActiveSignal& i, const ActiveSignal& j) { add(Block::Sum, i.name + "+" + j.name, i.f + j.f, second); });
  if (st.withHarmonics)
    for (const ActiveSignal& a : s)
      add(Block::ThirdHarmonic, "3" + std::string(kDot) + a.name, 3 * a.f, third - 9.5);
  pairs([&](const ActiveSignal& i, const ActiveSignal& j) {
    // The name starts with the larger term. With signal A at 100 MHz as i and B at 150 MHz as j,
    // the product is 2·A-B at 50 MHz; with B at 250 MHz, it is B-2·A at 50 MHz.
    add(Block::TwoFiMinusFj, 2 * i.f > j.f ? Twice(i.name) + "-" + j.name : j.name + "-" + Twice(i.name),
        std::abs(2 * i.f - j.f), third);
  });
  pairs([&](const ActiveSignal& i, const ActiveSignal& j) {
    add(Block::TwoFjMinusFi, 2 * j.f > i.f ? Twice(j.name) + "-" + i.name : i.name + "-" + Twice(j.name),
        std::abs(2 * j.f - i.f), third);
  });
  pairs([&](const ActiveSignal& i, const ActiveSignal& j) {
    add(Block::TwoFjPlusFi, Twice(j.name) + "+" + i.name, 2 * j.f + i.f, third);
  });
  pairs([&](const ActiveSignal& i, const ActiveSignal& j) {
    add(Block::TwoFiPlusFj, Twice(i.name) + "+" + j.name, 2 * i.f + j.f, third);
  });

  // Starting at Ampl makes the axes account for the fundamentals even if every product lies lower.
  double highest = st.Ampl;
  for (const Product& p : r.products) highest = std::max(highest, p.level);
  r.plot.axes = Axes(st, s, highest);
  r.plot.xTitle = "Level in dBm vs f in Hz";
  // A new series starts at the first product and at each change of block, so a block left out,
  // such as the harmonics when they are off, draws no series.
  Block current{};
  for (std::size_t k = 0; k < r.products.size(); ++k) {
    const Product& p = r.products[k];
    if (k == 0 || p.block != current) {
      r.plot.series.push_back({PlotSeries::Kind::Bars, BlockColour(p.block), {}, {}});
      current = p.block;
    }
    r.plot.series.back().xs.push_back(p.f);
    r.plot.series.back().ys.push_back(p.level);
  }
  return r;
}

Texts FormatResults(const State& st, const Results& r, Trigger trigger) {
  Texts t;
  if (trigger == Trigger::Refresh)
    for (std::string_view stem : {"Ampl", "IP2", "IP3", "IP5"}) t.inputs.push_back({stem, InputText(st, stem)});
  t.status = r.check.status;
  t.replaceGrid = r.computed;
  // Fundamentals show 0.00 dBc, and every other row shows its level less Ampl. Without a
  // computation the list is empty and replaceGrid is false, so the grid is not replaced.
  for (const Product& p : r.products)
    t.rows.push_back({p.name, engine::EngFormatAligned(7, 3, p.f), engine::FieldFormat(6, 2, p.level),
                      p.block == Block::Fundamental ? "0.00" : engine::FieldFormat(6, 2, p.level - st.Ampl)});
  return t;
}

void SetAxisLimit(State& st, AxisEnd end, double value) {
  IntermodLimits& lim = st.intermodLimits;
  switch (end) {
    case AxisEnd::XMax: lim.xmax = engine::ClampD(value, 0, 1e11); break;
    case AxisEnd::XMin: lim.xmin = engine::ClampD(value, 0, 1e11); break;
    case AxisEnd::YMin: lim.ymin = engine::ClampD(value, -120, 120); break;
    case AxisEnd::YMax: lim.ymax = engine::ClampD(value, -120, 120); break;
  }
  st.autoscale = false;
}

std::string Readout(double x, double y) {
  return "f=" + engine::EngFormat(3, x) + "Hz, Level=" + engine::FieldFormat(5, 1, y) + "dBm";
}

}  // namespace radiolink::intermod
