// The calculator's input rows, grouped by page. A value shown on several
// pages (f, B, NF, SNRmin, Ampl, IP3) has one row per page under its own
// object-name stem, because each page limits it differently; only one of
// them carries the ini key.
//
// Stems (the window's edits are "<stem>Eingabe", spin buttons
// "SpinButton<stem>"):
//   link:      Ptx Prx LTX LRX r Gtx Grx D Rref f B NF SNR
//   antennas:  fAnt lAnt dAnt (dAnt hidden)
//   mixer:     RFmin RFmax LOmin LOmax IFmin IFmax NHF NLO (no spin buttons)
//   intermod:  Ampl IP2 IP3 IP5 (IP5 hidden)
//   dynamic:   IP3Dr P1dB NFDr BDr SNRDr AmplDr G
//   blocking:  Pblock Pwant BBlock SNRBlock
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inputtable.h"
#include "radiolink/core/state.h"

namespace radiolink {

using InputRow = engine::InputRow<State, Trigger>;
using InputTable = engine::InputTable<State, Trigger>;

// Every row, for the window's input form (ui::InputForm takes one table).
const InputTable& Inputs();

// The rows of one page, a part of Inputs() with the same rules.
const InputTable& PageInputs(Page page);

// The page whose rows hold the stem.
Page PageOfInput(std::string_view stem);

// The text the stem's edit shows for the state's value, in the format the
// page writes it after a refresh.
std::string InputText(const State& state, std::string_view stem);

// An input's new text after a recalculation, by stem.
struct EditText {
  std::string_view stem;
  std::string text;
  friend bool operator==(const EditText&, const EditText&) = default;
};
using EditTexts = std::vector<EditText>;  // in writing order

}  // namespace radiolink
