// The matching design: source and load resistance, centre frequency, loaded
// Q and element Q, the seventeen topologies with their inputs and the
// element slots the design fills in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/range.h"

namespace tunenet {

// Page index + 1.
enum class MatchTopology {
  SeriesTank = 1,
  ParallelTank,
  PiSection,
  TSection,
  Transformer,
  Trl,
  PassiveL,
  PassivePad,
  Balun,
  RLopt,
  LeffCeff,
  KombLC,
  Gamma,
  Lccl,
  ClassE,
  Broadband,
  BandPass,
};
inline constexpr int kTopologyCount = 17;

struct TopologyInfo {
  const char* page;    // tab and menu caption
  const char* remark;  // shown on the page, may be empty
  bool hasDual;        // the "L <--> C" box
  bool optimised;      // refined by the minimiser
  bool hasResponse;    // "V(f)" and "Phi(f)" enabled
};
const TopologyInfo& Info(MatchTopology t);

struct MatchDesign {
  double R1 = 50;   // source resistance, Ω
  double R2 = 200;  // load resistance, Ω
  double Q = 5;     // required loaded Q
  double fo = 10e6;
  double QL = 100;  // element Q of the inductors
  double QC = 1000; // and of the capacitors
  MatchTopology topology = MatchTopology::SeriesTank;
  bool dual = false;       // "L <--> C", shared by the pages that have the box
  bool qByPhase = false;   // "Q by d": target the phase slope instead of the 0.25 dB point

  // The four slots the minimiser varies (F, H). Each topology names its
  // elements after them: a single inductor is L1, a single capacitor C1.
  double C1 = 0, C2 = 0, L1 = 0, L2 = 0;
  double C3 = 0, C4 = 0, L3 = 0, L4 = 0;  // broadband match

  // Passive L: R1´ series, R2´ shunt; π pad: R1´ and R2´ shunt, R3´ series (Ω).
  double padR1 = 0, padR2 = 0, padR3 = 0;
  double ZL = 0;  // line page: the line impedance √(R1·R2), Ω
  std::vector<double> bpResonators;  // band-pass C1 … CN, F
  std::vector<double> bpCouplings;   // C0,1, C1,2, …, CN,N+1, F

  double k = 0.5;   // transformer coupling
  bool equalL = false;     // "L1 = L2" with its weight bar position
  int equalLWeight = 10;
  bool c1Zero = false;     // "C1 = 0" with its weight bar position
  int c1ZeroWeight = 10;
  double er = 1;    // line page's dielectric constant
  double v = 0.5;   // pad transmission factor

  double Ub = 12, Usat = 1, P = 1;   // RLopt and Class-E PA: V, V, W
  double effL = 1e-6, effC = 100e-12, effRs = 1;  // Leff/Ceff
  double kombL1 = 1e-6, kombL2 = 1e-6, kombC = 100e-12;  // Komb. LC
  double bpL = 100e-9;  // band-pass inductance
  int bpN = 3;
  double ripple = 0.1;  // dB
};

// Limits of the inputs (typed values, spin steps and ini values are clamped
// to these with engine::Clamp, which also turns a NaN into the lower limit).
using engine::Range;
inline constexpr Range kResistanceRange{0.001, 1e6};
inline constexpr Range kQTypedRange{0.2, 500};
inline constexpr Range kQClassERange{1.9, 500};
inline constexpr Range kQSpinRange{0.2, 1000};
inline constexpr Range kFrequencyRange{1, 2e10};
inline constexpr Range kElementQRange{5, 10000};
inline constexpr Range kCouplingRange{0.1, 1};
inline constexpr Range kErRange{1, 100};
inline constexpr Range kPadVRange{1e-6, 0.999};
inline constexpr Range kPowerRange{1e-9, 1e9};
inline constexpr Range kEffLRange{1e-12, 1000};
inline constexpr Range kEffCRange{1e-15, 1};
inline constexpr Range kEffRsRange{1e-6, 1e6};
inline constexpr Range kKombLRange{1e-12, 1e6};
inline constexpr Range kKombCRange{1e-15, 1};
inline constexpr Range kBandPassLRange{1e-12, 1};
inline constexpr Range kRippleRange{0.01, 5};
inline constexpr int kMinResonators = 2, kMaxResonators = 12;

// Every message a design can give; the window shows them in a box.
inline constexpr const char* kNeedR2AboveR1 = "It must be R2>R1! Switch resistances by clicking the button!";
inline constexpr const char* kNeedR1AboveR2 = "It must be R1>R2! Switch resistances by clicking the button!";
inline constexpr const char* kNeedR2BelowR1 = "It must be R2<R1! Switch resistances by clicking the button!";
inline constexpr const char* kNeedDifferentR = "R2 must be different from R1! Otherwise no additional matching needed.";
inline constexpr const char* kNegativeValues = "Negative values! You may try another Q-factor!";
inline constexpr const char* kUnphysicalPad = "Unphysical values! Choose smaller v!";
inline constexpr const char* kBandPassError = "Calculation error! Please modify input values (e.g. Q, L,..).";
// Texts shown in result fields instead of a value.
inline constexpr const char* kUsatAboveUb = "Usat>Ub";
inline constexpr const char* kTwoUsatAboveUb = "2Usat>Ub";
inline constexpr const char* kUsatAboveTwoUb = "Usat>2Ub";

double Omega(const MatchDesign& d);  // 2·π·fo
double Qeff(const MatchDesign& d);   // 2/(1/QL + 1/QC)
double TargetV(const MatchDesign& d);  // √(R2/R1), the balun √(R2/(2·R1))

// Clamps every input into its range (Q into the Class-E range on that page).
void ClampInputs(MatchDesign& d);

}  // namespace tunenet
