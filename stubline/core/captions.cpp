/*
 * Builds the caption and unit texts for the Za, Ze and reflection fields from the display mode and
 * the "r + Z" box. CaptionsFor fills the impedance half itself and hands the reflection half to
 * SetReflections; InitialCaptions patches the polar magnitude captions afterwards.
 */
#include "stubline/core/captions.h"

namespace stubline {

namespace {

void SetReflections(Captions& c, bool polarForm) {
  if (polarForm) {
    c.ra1 = "|ra| =";
    c.ra2 = "Phase(ra) =";
    c.re1 = "|re| =";
    c.re2 = "Phase(re) =";
    c.rUnit2 = "°";
  } else {
    c.ra1 = "Re(ra) =";
    c.ra2 = "Im(ra) =";
    c.re1 = "Re(re) =";
    c.re2 = "Im(re) =";
    c.rUnit2 = "";
  }
}

}  // namespace

// The reflections are polar when rLikeZ equals polar. For example, polar false with rLikeZ false
// gives polar reflections (false == false), so a cleared box shows the opposite form to the
// impedances.
Captions CaptionsFor(bool polar, bool rLikeZ) {
  Captions c;
  if (polar) {
    c.za1 = "|Za| =";
    c.za2 = "Phase(Za) =";
    c.ze1 = "|Ze| =";
    c.ze2 = "Phase(Ze) =";
    c.zUnit2 = "°";
  } else {
    c.za1 = "Re(Za) =";
    c.za2 = "Im(Za) =";
    c.ze1 = "Re(Ze) =";
    c.ze2 = "Im(Ze) =";
    c.zUnit2 = "Ω";
  }
  // The box set: reflections in the same form as the impedances.
  SetReflections(c, rLikeZ == polar);
  return c;
}

Captions InitialCaptions() {
  // Both flags true give polar impedances and polar reflections; only the four magnitude captions
  // are rewritten afterwards.
  Captions c = CaptionsFor(true, true);
  c.za1 = "| Za | =";
  c.ze1 = "| Ze | =";
  c.ra1 = "| ra | =";
  c.re1 = "| re | =";
  return c;
}

}  // namespace stubline
