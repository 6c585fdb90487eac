// The figures of merit of an evaluated ladder as the status panel and the
// information window show them.
#pragma once

#include <string>

#include "circuit/ladder.h"

namespace gammaplot {

struct ReflectionReadout {
  std::string text;  // "|r|=0.123", "r<0.001" or "r=0.998"
  std::string hint;  // the return loss
  std::string vswr;  // "VSWR=1.28" or "VSWR>399.00"
};
ReflectionReadout MakeReflectionReadout(engine::Complex gamma);

struct StabilityReadout {
  std::string text;  // "μ1=1.000"
  std::string hint;
};

struct LadderReadouts {
  ReflectionReadout reflection;  // of the output against Zo
  std::string gt, gtHint;        // "GT=-0.020dB", "S21=-0.020dB"
  std::string mag;               // "MAG=…dB" or "MSG=…dB"
  std::string k, u, uFom;        // "k=", "U=…dB" or "U undefined", "u="
  StabilityReadout mu1, mu2;
  std::string zin, rin, zout;
  std::string gav, gavLoad;  // "Gav=…dB" and "with ZL=…", or "Gav undefined" and ""
  std::string zgopt, zlopt;
  std::string outputReturnLoss;  // "RL=…dB" or "RL>100dB"
};

LadderReadouts MakeLadderReadouts(const circuit::LadderResult& result, engine::Complex generatorImpedance);

}  // namespace gammaplot
