// The SPICE subcircuit: read back by a small netlist reader written here
// (plain numbers only: an SI prefix is refused), then solved by nodal
// analysis at every table frequency, which must give back the file's S.
#include "quadnet/core/spicesubcircuit.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/textfile.h"
#include "quadnet_support.h"
#include "support/tempfolder.h"

namespace quadnet {
namespace {

using test::C;
using test::M;
namespace ref = engine::reference;

constexpr double kPi = 3.14159265358979323846;

// A plain decimal number, the whole text used.
bool PlainNumber(std::string_view text, double& x) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), x);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

struct Resistor {
  int a, b;
  double r;
};

struct FreqSource {
  std::string name;
  int plus, minus, controlPlus, controlMinus;
  std::vector<std::array<double, 3>> table;  // Hz, dB, degrees
};

struct Subcircuit {
  std::string name;
  std::vector<int> ports;
  std::vector<Resistor> resistors;
  std::vector<FreqSource> sources;
  int otherLines = 0;  // every line that is not a table line
  int tableLines = 0;
};

int Node(const std::string& text) {
  double x = 0;
  if (!PlainNumber(text, x) || x != std::floor(x) || x < 0) ADD_FAILURE() << "node " << text;
  return static_cast<int>(x);
}

// Reads the subcircuit; every fault is a test failure.
Subcircuit Parse(const std::string& text) {
  Subcircuit c;
  std::istringstream in(text);
  bool ended = false;
  for (std::string line; std::getline(in, line);) {
    EXPECT_FALSE(ended) << "after .ENDS: " << line;
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (line.starts_with("+(")) {
      // "+( f, dB, phase)"
      EXPECT_TRUE(line.ends_with(")")) << line;
      ++c.tableLines;
      std::string body = line.substr(2, line.size() - 3);
      std::array<double, 3> row{};
      std::istringstream parts(body);
      int n = 0;
      for (std::string part; std::getline(parts, part, ',');) {
        part.erase(0, part.find_first_not_of(' '));
        EXPECT_LT(n, 3) << line;
        if (n < 3) {
          EXPECT_TRUE(PlainNumber(part, row[n])) << "not a plain number: \"" << part << "\" in " << line;
        }
        ++n;
      }
      EXPECT_EQ(n, 3) << line;
      EXPECT_FALSE(c.sources.empty()) << line;
      if (!c.sources.empty()) c.sources.back().table.push_back(row);
      continue;
    }
    ++c.otherLines;
    if (first.empty() || first[0] == '*') continue;
    if (first == ".SUBCKT") {
      fields >> c.name;
      for (std::string node; fields >> node;) c.ports.push_back(Node(node));
    } else if (first == ".ENDS") {
      ended = true;
    } else if (first[0] == 'R') {
      std::string a, b, value;
      fields >> a >> b >> value;
      Resistor r{Node(a), Node(b), 0};
      EXPECT_TRUE(PlainNumber(value, r.r)) << line;
      c.resistors.push_back(r);
    } else if (first[0] == 'E') {
      std::string a, b, freq, control;
      fields >> a >> b >> freq >> control;
      EXPECT_EQ(freq, "FREQ") << line;
      int cp = 0, cm = 0;
      char close[3] = {};
      EXPECT_EQ(std::sscanf(control.c_str(), "{V(%d,%d%2[)}]", &cp, &cm, close), 3) << line;
      EXPECT_TRUE(control.ends_with(")}=")) << line;
      c.sources.push_back({first, Node(a), Node(b), cp, cm, {}});
    } else {
      ADD_FAILURE() << "unknown line: " << line;
    }
  }
  EXPECT_TRUE(ended);
  return c;
}

// Solves A·x = b by Gaussian elimination with partial pivoting.
std::vector<C> Solve(std::vector<std::vector<C>> a, std::vector<C> b) {
  const std::size_t n = b.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < n; ++i) {
      if (std::abs(a[i][k]) > std::abs(a[p][k])) p = i;
    }
    std::swap(a[k], a[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const C m = a[i][k] / a[k][k];
      for (std::size_t j = k; j < n; ++j) a[i][j] -= m * a[k][j];
      b[i] -= m * b[k];
    }
  }
  std::vector<C> x(n);
  for (std::size_t i = n; i-- > 0;) {
    C sum = b[i];
    for (std::size_t j = i + 1; j < n; ++j) sum -= a[i][j] * x[j];
    x[i] = sum / a[i][i];
  }
  return x;
}

// Z of the subcircuit between its ports and the common node, by modified
// nodal analysis with currents driven into the ports; each source's gain is
// its table line at row `row`.
M PortZ(const Subcircuit& c, std::size_t row) {
  const int common = c.ports.at(2);
  std::map<int, std::size_t> index;
  auto add = [&](int node) {
    if (node != common && !index.contains(node)) index.emplace(node, index.size());
  };
  for (const int p : c.ports) add(p);
  for (const Resistor& r : c.resistors) add(r.a), add(r.b);
  for (const FreqSource& s : c.sources) add(s.plus), add(s.minus), add(s.controlPlus), add(s.controlMinus);
  const std::size_t nodes = index.size(), n = nodes + c.sources.size();
  std::vector<std::vector<C>> a(n, std::vector<C>(n));
  auto stamp = [&](std::size_t i, int node, C value) {
    if (node != common) a[i][index.at(node)] += value;
  };
  for (const Resistor& r : c.resistors) {
    const double g = 1 / r.r;
    if (r.a != common) stamp(index.at(r.a), r.a, g), stamp(index.at(r.a), r.b, -g);
    if (r.b != common) stamp(index.at(r.b), r.b, g), stamp(index.at(r.b), r.a, -g);
  }
  for (std::size_t k = 0; k < c.sources.size(); ++k) {
    const FreqSource& s = c.sources[k];
    const std::array<double, 3>& t = s.table.at(row);
    const C gain = std::polar(std::pow(10.0, t[1] / 20), t[2] * kPi / 180);
    const std::size_t current = nodes + k;
    if (s.plus != common) a[index.at(s.plus)][current] += 1.0;
    if (s.minus != common) a[index.at(s.minus)][current] -= 1.0;
    stamp(current, s.plus, 1.0);
    stamp(current, s.minus, -1.0);
    stamp(current, s.controlPlus, -gain);
    stamp(current, s.controlMinus, gain);
  }
  M z{};
  for (int port = 0; port < 2; ++port) {
    std::vector<C> b(n);
    b[index.at(c.ports[port])] = 1.0;
    const std::vector<C> v = Solve(a, b);
    // The column of the driven port: Z1k = V1, Z2k = V2.
    z[port] = v[index.at(c.ports[0])];
    z[port + 2] = v[index.at(c.ports[1])];
  }
  return z;
}

engine::SparPoint Point(double f, engine::ScatterParams s) { return {f, s, 0}; }

// Two data lines: 1.5 MHz (a prefix "M" would read as milli) with |S11| = 1
// (0 dB) and S21 = 0.1∠−90° (−20 dB, −90°); 2.4 GHz with a general device.
engine::SparTable EdgeTable() {
  using engine::CMakePolar;
  return {Point(1.5e6, {CMakePolar(1, 0), CMakePolar(0.01, 45), CMakePolar(0.1, -90), CMakePolar(0.5, 180)}),
          Point(2.4e9, {CMakePolar(0.72, -116), CMakePolar(0.03, 57), CMakePolar(2.6, 76), CMakePolar(0.73, -54)})};
}

TEST(SpiceSubcircuit, IsWellFormedWithPlainNumbersAndGivesBackTheFileS) {
  const engine::SparTable table = EdgeTable();
  for (const double z0 : {50.0, 75.0}) {
    const std::string text = SpiceSubcircuitText("/data/v1.2/fet.s2p", table, z0);
    const Subcircuit c = Parse(text);
    // Header, subcircuit line, comment, four resistors, four comment and
    // source pairs, end.
    EXPECT_EQ(c.otherLines, 16);
    EXPECT_EQ(c.tableLines, 8);
    EXPECT_EQ(c.name, "fet");
    EXPECT_EQ(c.ports, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(c.resistors.size(), 4u);
    EXPECT_EQ(c.resistors[0].r, -z0);
    EXPECT_EQ(c.resistors[1].r, 2 * z0);
    ASSERT_EQ(c.sources.size(), 4u);
    const char* names[] = {"E11", "E21", "E12", "E22"};
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(c.sources[k].name, names[k]);
      ASSERT_EQ(c.sources[k].table.size(), 2u);
      for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(c.sources[k].table[i][0], table[i].f);
    }
    // The edge values as written.
    EXPECT_EQ(c.sources[0].table[0][1], 0);
    EXPECT_NEAR(c.sources[1].table[0][1], -20, 1e-12);
    EXPECT_NEAR(c.sources[1].table[0][2], -90, 1e-12);
    EXPECT_NE(text.find("R1N 1 5 " + SpiceNumber(-z0) + "\n"), std::string::npos);

    for (std::size_t i = 0; i < table.size(); ++i) {
      const M s = ref::SFromY(ref::Inverse(PortZ(c, i)), z0);
      EXPECT_TRUE(test::SetsNear(s, ref::FromS(table[i].s), 1e-9)) << "z0 " << z0 << ", point " << i;
    }
  }
}

TEST(SpiceSubcircuit, NumbersArePlainWithTwelveDigits) {
  struct Case {
    double x;
    const char* text;
  };
  const Case cases[] = {
      {1.5e6, "1.50000000000e+06"},
      {-50, "-5.00000000000e+01"},
      {100, "1.00000000000e+02"},
      {-0.0, "0.00000000000e+00"},
      {1.23456789012e-3, "1.23456789012e-03"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpiceNumber(c.x), c.text);
}

// A name holding blanks or line breaks neither names the subcircuit as it is
// nor breaks the netlist into extra lines.
TEST(SpiceSubcircuit, NamesAreIdentifiersFromTheBaseName) {
  struct Case {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"/data/v1.2/fet.s2p", "fet"},
      {"/data/my amp.v2.s2p", "my_amp_v2"},
      {"/data/2n 5179.s2p", "X2n_5179"},
      {"/data/amp\n.ENDS\nR9 1 3 1.s2p", "amp__ENDS_R9_1_3_1"},
      {"/data/.s2p", "X_s2p"},
      {"/data/_x", "X_x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SubcircuitName(c.path), c.name) << c.path;
    const Subcircuit parsed = Parse(SpiceSubcircuitText(c.path, EdgeTable(), 50));
    EXPECT_EQ(parsed.name, c.name);
    EXPECT_EQ(parsed.otherLines, 16) << c.path;
  }
}

TEST(SpiceSubcircuit, IsWrittenToTheGivenFile) {
  const testsupport::TempFolder folder;
  const std::string out = folder.Path("fet.ckt");
  EXPECT_TRUE(WriteSpiceSubcircuit(out, "fet.s2p", EdgeTable(), 50).ok);
  EXPECT_EQ(engine::ReadRegularFile(out).value, SpiceSubcircuitText("fet.s2p", EdgeTable(), 50));
  // A folder in the way: refused with a message, nothing written.
  const engine::Status refused = WriteSpiceSubcircuit(folder.Path(), "fet.s2p", EdgeTable(), 50);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.message, "");
}

}  // namespace
}  // namespace quadnet
