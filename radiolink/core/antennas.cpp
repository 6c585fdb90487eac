#include "radiolink/core/antennas.h"

#include <array>
#include <cmath>

#include "engine/valuetext.h"

namespace radiolink::antennas {

namespace {

using engine::kPi;

// Gains and beam widths as the calculator has always shown them (rounded to
// a tenth of a dB and a degree).
constexpr std::array<TypeInfo, kAntennaTypeCount> kTypes{{
    {"Isotropical Antenna (fictive)", "iso", 0, 180, 0},
    {"Hertz Dipole", "hdip", 1.8, 90, 0},
    {"Short Monopole with End Capacitances", "hmono", 4.8, 45, 0},
    {"Short Monopole", "kmono", 4.8, 45, 0},
    {"Lambda/4 Monopole", "l4mono", 5.1, 39, 0.25},
    {"Short Dipole", "kdip", 1.8, 90, 0},
    {"Lambda/2 Dipole", "l2dip", 2.1, 78, 0.5},
    {"Lambda/2 Loop Dipole", "l2sdip", 2.1, 78, 0.5},
    {"Lambda Dipole", "ldip", 3.8, 47, 1},
    {"Small Loop Antenna", "krahm", 1.8, 90, 0},
}};

std::string Blank(std::string text) { return " " + text; }

}  // namespace

const TypeInfo& Info(AntennaType type) { return kTypes[static_cast<std::size_t>(type)]; }

Results Evaluate(AntennaType type, double f, double l) {
  const TypeInfo& info = Info(type);
  const double lambda = kLightSpeed / f;
  const double u = kPi * l / lambda;  // π·l/λ
  Results r;
  r.gainDb = info.gainDb;
  r.beamAngle = info.beamAngle;
  r.lambda = lambda;
  const double l2 = lambda * lambda;
  switch (type) {
    case AntennaType::Isotropic:
      r.Aeff = l2 / (4 * kPi);
      break;
    case AntennaType::HertzDipole:  // uniform current: Rr = 80·π²·(l/λ)², D = 1.5
      r.Rr = 80 * u * u;
      r.Aeff = 0.375 * l2 / kPi;
      r.heff = l;
      break;
    case AntennaType::MonopoleEndCapacitance:  // half of a 2l Hertz dipole over ground
      r.Rr = 160 * u * u;
      r.Aeff = 0.1875 * l2 / kPi;
      r.heff = l;
      break;
    case AntennaType::ShortMonopole:  // half of a 2l short dipole; half its effective area
      r.Rr = 40 * u * u;
      r.Aeff = 0.1875 * l2 / kPi;
      r.heff = l / 2;
      break;
    case AntennaType::QuarterWaveMonopole:
      r.Rr = 40;
      r.Aeff = 0.065 * l2;
      r.heff = lambda / (2 * kPi);
      break;
    case AntennaType::ShortDipole:  // triangular current: Rr = 20·π²·(l/λ)², heff = l/2
      r.Rr = 20 * u * u;
      r.Aeff = 0.375 * l2 / kPi;
      r.heff = l / 2;
      break;
    case AntennaType::HalfWaveDipole:
      r.Rr = 73;
      r.Aeff = 0.13 * l2;
      r.heff = lambda / kPi;
      break;
    case AntennaType::HalfWaveFoldedDipole:
      r.Rr = 292;
      r.Aeff = 0.13 * l2;
      r.heff = 2 * lambda / kPi;
      break;
    case AntennaType::FullWaveDipole:
      // The sinusoidal current referred to its maximum: ∫ sin(2π·z/λ) over
      // one half-wave arm is λ/π, both arms 2·λ/π.
      r.Rr = 199;
      r.Aeff = 0.19 * l2;
      r.heff = 2 * lambda / kPi;
      break;
    case AntennaType::SmallLoop: {
      // Square loop of side l, area A = l²: Rr = 320·π⁴·A²/λ⁴ (Balanis eq. 5-24)
      const double ratio = l / lambda;
      r.Rr = 320 * std::pow(kPi, 4) * std::pow(ratio, 4);
      r.Aeff = 0.12 * l2;
      r.heff = 2 * kPi * l * l / lambda;
      break;
    }
  }
  if (info.resonantLength > 0) {
    r.resonantLength = info.resonantLength * lambda;
    r.resonantFrequency = kLengthToFrequencyLightSpeed * info.resonantLength / l;
  }
  return r;
}

Results recalculate(State& st, Trigger) { return Evaluate(st.antType, st.f, st.lAnt); }

Texts FormatResults(const State& st, const Results& r, Trigger trigger) {
  Texts t;
  auto eng72 = [](double v) { return Blank(engine::EngFormatAligned(7, 2, v)); };
  if (trigger == Trigger::Refresh) {
    t.inputs.push_back({"fAnt", InputText(st, "fAnt")});
    t.inputs.push_back({"lAnt", r.resonantLength ? eng72(*r.resonantLength) : InputText(st, "lAnt")});
    t.inputs.push_back({"dAnt", InputText(st, "dAnt")});
  } else if (trigger == Trigger::AntennaF && r.resonantLength) {
    t.inputs.push_back({"lAnt", eng72(*r.resonantLength)});
  } else if (trigger == Trigger::AntennaL && r.resonantFrequency) {
    t.inputs.push_back({"fAnt", eng72(*r.resonantFrequency)});
  }
  t.gain = Blank(engine::FieldFormat(7, 2, r.gainDb));
  t.Aeff = Blank(engine::EngFormatArea(9, 4, r.Aeff));
  t.heff = eng72(r.heff);
  t.Rr = eng72(r.Rr);
  t.lambda = eng72(r.lambda);
  t.beamAngle = Blank(engine::FieldFormat(6, 1, r.beamAngle));
  return t;
}

}  // namespace radiolink::antennas
