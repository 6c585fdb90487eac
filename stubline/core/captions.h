// Field captions and units that follow the display mode and the "r + Z" box.
#pragma once

#include <string>

namespace stubline {

struct Captions {
  std::string za1, za2, ze1, ze2;  // Za and Ze fields
  std::string ra1, ra2, re1, re2;  // reflection fields
  std::string zUnit2;              // second unit of Za and Ze: "°" or "Ω"
  std::string rUnit2;              // second unit of ra and re: "°" or blank
};

Captions CaptionsFor(bool polar, bool rLikeZ);

// What the window shows before the mode is first switched: the polar row
// written with inner blanks.
Captions InitialCaptions();

}  // namespace stubline
