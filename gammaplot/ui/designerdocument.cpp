/*
 * Builds the starting circuit and packs the ladder for the sweeps.
 */
#include "gammaplot/ui/designerdocument.h"

#include "gammaplot/core/elementinput.h"

namespace gammaplot {

using namespace circuit;

DesignerDocument::DesignerDocument(QObject* parent) : QObject(parent) {
  editor_.settings.f = 1e9;
  editor_.settings.Beta = 50;
  editor_.settings.VAF = 30;
  LadderElement first = NewElementDefaults(ElementKind::Inductor, true, editor_.settings);
  first.Lx = 1e-9, first.Rx = 0.1, first.Cx = 1e-15;
  editor_.ladder.At(1) = first;
  editor_.ladder.count = 1;
  // With count 1 and current 2, the position just past the only element is selected and holds a
  // copy of it.
  editor_.ladder.current = 2;
  editor_.ladder.At(2) = first;
}

void DesignerDocument::takeCircuit(const Circuit& circuit) {
  editor_.ladder = circuit.ladder;
  editor_.settings = circuit.settings;
  OfferNewElement(editor_);
  // Clearing undoEnabled drops the delete backup of the old ladder.
  editor_.undoEnabled = false;
}

SweepCircuit DesignerDocument::sweepCircuit() const {
  SweepCircuit c;
  c.ladder = &editor_.ladder;
  c.settings = editor_.settings;
  c.firstTabImpedance = impedance_.z;
  // These are pointers into the document, so they follow its later changes. The generator file is
  // passed only once loaded.
  c.generatorFile = generatorFile_.loaded ? &generatorFile_ : nullptr;
  return c;
}

}  // namespace gammaplot
