// The ladder: up to ten series, shunt and two-port elements between a
// generator and a load of the reference impedance, its global settings and
// the result of evaluating it at one frequency. Pure data and free functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/complex.h"
#include "engine/sparfile.h"
#include "engine/twoport.h"

namespace circuit {

using engine::Complex;
using engine::ScatterParams;

inline constexpr int kMaxElements = 10;
// The designer keeps at most this many points of an S-parameter block's file.
inline constexpr std::size_t kMaxBlockPoints = 253;
inline constexpr std::size_t kMaxBlockFileNameLength = 220;

enum class ElementKind : std::uint8_t {
  Resistor = 0,
  Inductor = 1,
  Capacitor = 2,
  Line = 3,
  IdealXformer = 4,
  RealXformer = 5,
  SBlock = 6,
  Transistor = 7,
};

bool IsBlock(ElementKind kind);  // the two-port kinds, codes 4 to 7

// An S-parameter table held by value, so copies of an element never share it.
struct SBlockTable {
  engine::SparTable working;   // what the evaluation uses (the Monte-Carlo runs perturb it)
  engine::SparTable pristine;  // as read from the file
  // Ohm. The data are given against it when the file states one (Touchstone
  // option line); otherwise they are taken as given against the ladder's Zo.
  bool referenceStated = false;
  double referenceImpedance = 50;
};

struct LineValues {
  double NL = 0.01;   // length in wavelengths at f
  double Zo = 50;     // characteristic impedance, ohm
  double Q = 1000;    // quality factor
  double f = 1e9;     // nominal frequency, Hz
  bool open = false;  // stubs only: open (true) or shorted (false)
};

struct RealXformerValues {
  double L1 = 1e-6, L2 = 1e-6;  // H
  double K = 0.99;              // coupling factor
  double R1 = 0.1;              // primary resistance, ohm
};

struct SBlockValues {
  std::string fileName = "*.spm";
  double multiplier = 1;  // "f-Multiplikator"
  engine::SparFormat format = engine::SparFormat::MagnitudeAngle;  // "SPM-Typ"
  bool loaded = false;
  SBlockTable table;
  // A relative file name is taken from this folder (the circuit file's);
  // empty: from the working folder.
  std::string folder;
  // The last read of this name failed; it is not tried again (and not beeped
  // for again) until the name changes.
  bool readFailed = false;
};

struct TransistorValues {
  double Gm = 0.1;    // transconductance, S
  double fT = 1e9;    // transition frequency, Hz
  double Cr = 1e-12;  // feedback capacitance, F
  // Equivalent circuit: shunt feedback branch Rs + Ls + Cs in series, series
  // feedback Rp ∥ Lp ∥ Cp, the three terminal resistances and lead inductances.
  double Rs = 1, Ls = 1e-9, Cs = 1e-15;
  double Rp = 0.001, Lp = 1e-9, Cp = 1e-15;
  double Rb = 1, Re = 0.001, Rc = 0.001;
  double Lb = 1e-11, Le = 1e-11, Lc = 1e-11;
};

struct LadderElement {
  bool series = true;    // in the signal path; false to ground and for every block
  bool constant = true;  // excluded from optimisation; always true for an SBlock
  ElementKind kind = ElementKind::Capacitor;

  // Resistor, inductor and capacitor (ohm, H, F).
  double Rx = 0.1, Lx = 1e-10, Cx = 1e-10;
  LineValues line;
  double v = 1;  // ideal transformer turns ratio n1/n2
  RealXformerValues xformer;
  SBlockValues block;
  TransistorValues transistor;
};

struct Ladder {
  std::array<LadderElement, kMaxElements> elements;  // position k is elements[k - 1]
  int count = 0;       // N
  int current = 1;     // 1 to N + 1
  bool interchanged = false;

  LadderElement& At(int position) { return elements[static_cast<std::size_t>(position - 1)]; }
  const LadderElement& At(int position) const { return elements[static_cast<std::size_t>(position - 1)]; }
};

enum class GeneratorSource : std::uint8_t { RField = 0, FirstTab = 1, GeneratorFile = 2 };

struct LadderSettings {
  double f = 100e6;  // Hz
  int n = 1;         // harmonic number
  double Zo = 50;    // ohm, reference of the chart and the load
  double RG = 50;    // generator resistance, ohm
  GeneratorSource generatorSource = GeneratorSource::RField;
  double ereff = 1;   // for the geometric length read-out of lines only
  double Beta = 100;  // transistor DC current gain
  double VAF = 50;    // transistor Early voltage, V
};

// The generator S-parameter file loaded on the Smith chart page.
struct GeneratorFile {
  bool loaded = false;
  bool useS11 = true;   // "Input Reflection S11"
  bool useS22 = false;  // "Output Reflection S22"
  std::string fileName;
  SBlockTable table;
};

// Stability and gain figures of the cascade with the generator as source.
struct LadderFigures {
  double K = 0, mu1 = 0, mu2 = 0;
  double U = 0, UFom = 0;  // Mason's U (power ratio) and the figure u
  double MAG = 0;          // power ratio; 0 when K < 1
  double MSG = 0;          // |S21/S12|, or MAG when K ≥ 1
  double Gav = 0;          // available gain, power ratio
  Complex ZLav;            // load (conjugate of the output) that takes Gav, ohm
  Complex Zin;             // input impedance with the load Zo, ohm
  bool ZGoptDefined = false, ZLoptDefined = false;
  Complex ZGopt, ZLopt;  // ohm
};

struct LadderResult {
  ScatterParams S;                     // cascade of elements 1..N in reference Zo
  std::array<Complex, kMaxElements + 1> Z{};  // node impedances, Z[0] the generator, ohm
  int count = 0;                       // N; Z[0..count] are valid
  Complex gammaOut;                    // reflection of Z[N] against Zo
  double GT = 1;                       // transducer gain into Zo, power ratio
  double omega = 0;                    // rad/s the elements were evaluated at, 2π·f·n
  LadderFigures figures;
};

// The cascade at f·n with the given generator impedance. Element values are
// used inside their entry ranges whatever the record holds; S-parameter
// blocks as they are loaded (blockfiles.h reads them; evaluating reads no
// file). The evaluation itself is laddercascade.h's; a sweep prepares the
// ladder once there.
LadderResult EvaluateLadder(const Ladder& ladder, const LadderSettings& settings, Complex generatorImpedance);

// S-parameters of one element at the angular frequency omega, in reference
// Zo. An SBlock that is not loaded is a through connection.
ScatterParams ElementS(const LadderElement& element, const LadderSettings& settings, bool interchanged,
                       double omega);

// Impedance of a resistor, inductor or capacitor with its parasitics, ohm.
Complex RlcImpedance(const LadderElement& element, double omega);

Complex GeneratorImpedance(const LadderSettings& settings, Complex firstTabImpedance,
                           const GeneratorFile& generatorFile);

// Puts every block's working table back to the table read from its file.
void RestoreBlockTables(Ladder& ladder);

// A new file name (cut to the longest allowed) makes the block read again.
void SetBlockFileName(SBlockValues& block, std::string_view fileName);

// Exchanges input and output: reverses the element order and toggles the
// flag; with the generator from the input field RG and Zo are exchanged.
void InterchangeLadder(Ladder& ladder, LadderSettings& settings);

}  // namespace circuit
