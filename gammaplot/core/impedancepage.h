// The impedance calculator of the first page: one impedance at one
// frequency in all its forms, series and parallel equivalents, powers and
// the two L-section matches to Zo. The window only reads and writes texts.
#pragma once

#include <string>

#include "engine/complex.h"
#include "engine/inputtable.h"

namespace gammaplot {

using engine::Complex;

enum class ImpedanceChange {
  ZChanged,
  YChanged,
  ReflectionChanged,
  FrequencyChanged,
  VoltageChanged,
  CurrentChanged,
  Refresh,
};

// The L-section pictures: shunt element at Z ("lglied2") or series element
// at Z ("lglied1").
enum class LSectionPicture { ShuntAtLoad, SeriesAtLoad };

struct LSection {
  // False where no lossless L-section exists (real part of Z at or below
  // zero); the reactances then keep their former values.
  bool exists = true;
  LSectionPicture picture = LSectionPicture::ShuntAtLoad;
  double Xs1 = 0, Xp1 = 0, Xs2 = 0, Xp2 = 0;
  double matchQ = 0;
};

struct ImpedancePage {
  Complex z = engine::CMake(1000, 1000);  // ohm
  Complex y = engine::CMake(0.0005, -0.0005);  // S
  double f = 100e6;  // Hz, shared with the ladder
  double Zo = 50;    // ohm, shared with the ladder
  Complex gamma = engine::CMake(0, 0);
  double u = 1;  // V
  double i = 0;  // A
  double Rs = 0, Gs = 0, Cs = 0, Ls = 0;
  double Rp = 0, Gp = 0, Cp = 0, Lp = 0;
  LSection match;
  bool polar = false;  // Z and Y are shown and typed as magnitude and angle
};

// Entry ranges of the page's own inputs.
inline constexpr double kImpedanceLimit = 1e12;
inline constexpr double kVoltageMin = 1e-12, kVoltageMax = 1e12;
inline constexpr double kCurrentMin = 1e-18, kCurrentMax = 1e9;
inline constexpr double kGammaMax = 0.9999;

// The angle of z as the fields show it, in degrees within (−180, 180].
double SignedAngle(Complex z);

// The page's input rows, in the order of its fields: Z, Y and Γ as pairs in
// the form they are shown in (each typed or stepped part keeps the other
// part of the pair), f and Zo (the ladder's too: the window copies them
// both ways), U and I. Typing stores the value limited to its range and
// gives what changed; stepping moves Z and Y by the sweep factor (an angle
// by ±2·(factor − 1) degrees), f by the frequency factor, Zo and U by the
// sweep factor. The frame keeps U, I and Z in the ini file.
enum class ImpedanceInput { ReZ, ImZ, ReY, ImY, F, Zo, GammaMag, GammaAngle, U, I };
using ImpedanceInputTable = engine::InputTable<ImpedancePage, ImpedanceChange>;
const ImpedanceInputTable& ImpedanceInputs();

void UpdateImpedancePage(ImpedancePage& page, ImpedanceChange change);

// R > Zo, R < Zo; at R = Zo the former solution stays (picture "lglied2").
LSection LSectionMatch(Complex z, double Zo, const LSection& former);

// The texts the page shows besides the input fields.
struct ImpedanceTexts {
  std::string vswr, returnLoss;   // " 3.00", " >100.000"
  std::string gammaMag, gammaAngle;
  std::string q, tanDelta, cosDelta;
  std::string pEff, pReac, pApp;
  std::string Rs, Gs, Cs, Ls, Rp, Gp, Cp, Lp;
  bool CsPositive = false, LsPositive = false, CpPositive = false, LpPositive = false;
  std::string CpHint;                      // "equals 1.59kOhms" or empty
  std::string parallelR, parallelX;        // "2.0kOhms", "j2.0kOhms"
  std::string seriesR, seriesX;
  std::string Xs1, Xp1, Xs2, Xp2, matchQ;  // matchQ "Q=1.00" or "Q>100.000"
  std::string Xs1Hint, Xp1Hint, Xs2Hint, Xp2Hint;
  std::string noMatch;                     // set when no L-section exists
};
ImpedanceTexts MakeImpedanceTexts(const ImpedancePage& page);

// "equals L=…H", "equals C=…F" or empty.
std::string ReactanceHint(double X, double omega);

}  // namespace gammaplot
