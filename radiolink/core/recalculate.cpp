/*
 * Dispatches on state.page to that page's recalculate and FormatResults, passing the same trigger
 * to both, and returns the texts as the matching PageTexts alternative.
 */
#include "radiolink/core/recalculate.h"

namespace radiolink {

PageTexts RecalculatePage(State& st, Trigger trigger, Plot* plot) {
  switch (st.page) {
    case Page::Link: {
      const link::Results r = link::recalculate(st, trigger);
      return link::FormatResults(st, r, trigger);
    }
    case Page::Antennas: {
      const antennas::Results r = antennas::recalculate(st, trigger);
      return antennas::FormatResults(st, r, trigger);
    }
    case Page::Mixer: {
      mixer::Results r = mixer::recalculate(st, trigger);
      if (plot) *plot = std::move(r.plot);
      return mixer::FormatResults(st, r, trigger);
    }
    case Page::Intermodulation: {
      intermod::Results r = intermod::recalculate(st, trigger);
      // Intermodulation hands over its plot only when it computed one; otherwise the caller's plot
      // stays as it was.
      if (plot && r.computed) *plot = std::move(r.plot);
      return intermod::FormatResults(st, r, trigger);
    }
    case Page::DynamicRange: {
      dynamicrange::Results r = dynamicrange::recalculate(st, trigger);
      if (plot) *plot = std::move(r.plot);
      return dynamicrange::FormatResults(st, r, trigger);
    }
    case Page::Blocking: {
      const blocking::Results r = blocking::recalculate(st, trigger);
      return blocking::FormatResults(st, r, trigger);
    }
  }
  // Reached only for a page value outside the six cases, and then returns empty link texts.
  return link::Texts{};
}

}  // namespace radiolink
