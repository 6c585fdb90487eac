// A ten-element ladder of every kind, written as a circuit file beside an
// amplifier-like S-parameter block, for the benchmarks of the sweeps and the
// Monte-Carlo analysis and of the evaluation of one point.
#pragma once

#include <fstream>
#include <streambuf>
#include <string>

#include "circuit/blockfiles.h"
#include "circuit/circuitfile.h"
#include "circuit/entryranges.h"
#include "support/tempfolder.h"

namespace benchsupport {

using namespace circuit;

inline LadderElement Make(ElementKind kind, bool series, double f1, double f2 = 0, double f3 = 0, double f4 = 0) {
  LadderElement e;
  e.kind = kind;
  e.series = series;
  const double values[] = {f1, f2, f3, f4};
  for (int field = 1; field <= kElementFields; ++field) {
    if (const auto range = FieldRange(kind, field)) {
      SetFieldValue(e, field, values[field - 1] != 0 ? values[field - 1] : range->lo);
    }
  }
  return e;
}

// A folder with an amplifier-like block of 200 points (10 MHz to 2 GHz) and
// a circuit file of ten elements of every kind that reads it.
class BenchCircuit {
 public:
  BenchCircuit() {
    std::ofstream block(dir_ + "/amp.s2p", std::ios::binary);
    block << "# Hz S MA R 50\n";
    for (int i = 0; i < 200; ++i) {
      block << 10e6 + i * 10e6 << " 0.6 " << -40 - i * 0.5 << " 3.2 " << 150 - i * 0.6 << " 0.05 " << 60 - i * 0.2
            << " 0.5 " << -30 - i * 0.4 << "\n";
    }
    block.close();

    LadderElement stub = Make(ElementKind::Line, false, 0.08, 60, 500, 500e6);
    stub.line.open = true;
    LadderElement amp;
    amp.kind = ElementKind::SBlock;
    amp.series = false;
    SetBlockFileName(amp.block, "amp.s2p");
    amp.block.folder = dir_;
    const LadderElement elements[] = {
        Make(ElementKind::Inductor, true, 22e-9, 0, 0.3),
        Make(ElementKind::Capacitor, false, 4.7e-12, 0.5e-9, 0.1),
        Make(ElementKind::Line, true, 0.12, 35, 800, 500e6),
        stub,
        Make(ElementKind::IdealXformer, false, 1.4),
        amp,
        Make(ElementKind::RealXformer, false, 200e-9, 800e-9, 0.95, 0.5),
        Make(ElementKind::Resistor, true, 4.7, 0.2e-12, 1e-9),
        Make(ElementKind::Line, false, 0.15, 50, 300, 500e6),
        Make(ElementKind::Transistor, false, 0.08, 6e9, 0.15e-12),
    };
    Ladder& ladder = circuit_.ladder;
    for (const LadderElement& e : elements) ladder.elements[static_cast<std::size_t>(ladder.count++)] = e;
    circuit_.ladder.current = 1;
    circuit_.settings.f = 500e6;
    path_ = dir_ + "/ten.gpc";
    ok_ = WriteCircuit(path_, circuit_.ladder, circuit_.settings).ok && LoadBlockTables(circuit_.ladder).empty();
  }
  bool Ok() const { return ok_; }
  const std::string& Path() const { return path_; }
  const Circuit& Get() const { return circuit_; }

 private:
  testsupport::TempFolder folder_{"velmor_bench"};
  std::string dir_ = folder_.Path();
  std::string path_;
  Circuit circuit_;
  bool ok_ = false;
};

// Output the benchmarks format and throw away.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

}  // namespace benchsupport
