#include "quadnet/core/stage.h"

#include <array>

namespace quadnet {

namespace {

using engine::Cplx;

enum Terminal { kBase = 0, kEmitter = 1, kCollector = 2 };

// Port 1, port 2 and the common terminal of each connection.
struct Ports {
  Terminal in, out, common;
};

Ports PortsOf(Stage stage) {
  switch (stage) {
    case Stage::CommonBase: return {kEmitter, kCollector, kBase};
    case Stage::CommonCollector: return {kBase, kEmitter, kCollector};
    case Stage::CommonEmitter: break;
  }
  return {kBase, kCollector, kEmitter};
}

using Indefinite = std::array<std::array<Cplx, 3>, 3>;

// The common terminal's row and column complete the others to zero sums
// (the indefinite admittance matrix, Shekel 1954).
Indefinite FromTwoPort(const engine::Matrix2& y, Ports p) {
  Indefinite m{};
  m[p.in][p.in] = y.m11;
  m[p.in][p.out] = y.m12;
  m[p.out][p.in] = y.m21;
  m[p.out][p.out] = y.m22;
  m[p.in][p.common] = -(y.m11 + y.m12);
  m[p.out][p.common] = -(y.m21 + y.m22);
  m[p.common][p.in] = -(y.m11 + y.m21);
  m[p.common][p.out] = -(y.m12 + y.m22);
  m[p.common][p.common] = (y.m11 + y.m12) + (y.m21 + y.m22);
  return m;
}

}  // namespace

engine::Matrix2 ConvertStage(const engine::Matrix2& y, Stage from, Stage to) {
  if (from == to) return y;
  const Indefinite m = FromTwoPort(y, PortsOf(from));
  const Ports p = PortsOf(to);
  return {m[p.in][p.in], m[p.in][p.out], m[p.out][p.in], m[p.out][p.out]};
}

}  // namespace quadnet
