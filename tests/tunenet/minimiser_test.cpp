#include "tunenet/core/minimiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tunenet {
namespace {

double Rosenbrock(const std::vector<double>& x) {
  const double a = 1 - x[0], b = x[1] - x[0] * x[0];
  return a * a + 100 * b * b;
}

// (x − c)ᵀ A (x − c) with a coupled, badly scaled A: minimum 0 at c.
double Quadratic(const std::vector<double>& x) {
  const double c[] = {1, -2, 0.5, 3};
  const double A[4][4] = {{4, 1, 0, 0}, {1, 3, 0.5, 0}, {0, 0.5, 20, 2}, {0, 0, 2, 0.5}};
  double f = 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) f += (x[i] - c[i]) * A[i][j] * (x[j] - c[j]);
  }
  return f;
}

double Quadratic2(const std::vector<double>& x) {
  const double a = x[0] - 3, b = x[1] + 2;
  return a * a + 4 * b * b + 3 * a * b;
}

TEST(Minimiser, ReachesTheMinimaOfKnownFunctions) {
  struct Case {
    const char* name;
    ObjectiveFunction f;
    std::vector<double> start, minimum;
  };
  const Case cases[] = {
      {"Rosenbrock", Rosenbrock, {-1.2, 1}, {1, 1}},
      {"quadratic", Quadratic, {0, 0, 0, 0}, {1, -2, 0.5, 3}},
  };
  for (const Case& c : cases) {
    MinimiseOptions options;
    options.maxIterations = 500;
    options.gradientTolerance = 1e-8;
    const MinimiseResult r = MinimiseBfgs(c.f, c.start, options);
    for (std::size_t i = 0; i < c.minimum.size(); ++i) EXPECT_NEAR(r.x[i], c.minimum[i], 1e-4) << c.name << " x" << i;
    EXPECT_LT(r.f, 1e-8) << c.name;
    EXPECT_LT(r.iterations, 500) << c.name;
  }
}

TEST(Minimiser, StartAtTheMinimumEndsAtTheFirstGradient) {
  const MinimiseResult r = MinimiseBfgs(Quadratic, {1, -2, 0.5, 3});
  EXPECT_EQ(r.iterations, 0);
  EXPECT_EQ(r.reason, StopReason::SmallGradient);
  EXPECT_EQ(r.x, (std::vector<double>{1, -2, 0.5, 3}));
  EXPECT_EQ(BfgsReport(r), "BFGS-Iterationen : 0, f=0.000, |g|=0.00 - Gradient zu klein.");
}

TEST(Minimiser, NoVariableMovesMoreThanTheBoundPerIteration) {
  // Far from the minimum the Newton step would jump by hundreds.
  std::vector<std::vector<double>> path{{-300, 200}};
  MinimiseOptions options;
  options.maxIterations = 40;
  options.onIterate = [&](const std::vector<double>& x) { path.push_back(x); };
  MinimiseBfgs([](const std::vector<double>& x) { return x[0] * x[0] + 10 * x[1] * x[1]; }, path.front(), options);
  ASSERT_GT(path.size(), 10u);
  for (std::size_t k = 1; k < path.size(); ++k) {
    for (std::size_t i = 0; i < 2; ++i) EXPECT_LE(std::fabs(path[k][i] - path[k - 1][i]), 0.5 + 1e-12);
  }
  // Every iteration uses the whole bound: the search does not stall on it.
  EXPECT_GT(path.back()[0], path.front()[0] + 0.45 * static_cast<double>(path.size() - 1));
}

TEST(Minimiser, UpdatesTheInverseHessianWithTheStepTaken) {
  // Far from the minimum every step is cut to the bound; the update must
  // describe that step, H·y = x(k) − x(k−1), not the longer one proposed.
  std::vector<std::vector<double>> path{{-10, 10}};
  int updates = 0;
  MinimiseOptions options;
  options.maxIterations = 30;
  options.onIterate = [&](const std::vector<double>& x) { path.push_back(x); };
  options.onUpdate = [&](const std::vector<std::vector<double>>& H, const std::vector<double>& y) {
    ++updates;
    const std::vector<double>& now = path.back();
    const std::vector<double>& before = path[path.size() - 2];
    for (std::size_t i = 0; i < 2; ++i) {
      const double step = now[i] - before[i];
      const double Hy = H[i][0] * y[0] + H[i][1] * y[1];
      EXPECT_NEAR(Hy, step, 1e-6 * (std::fabs(step) + 1e-3)) << "update " << updates << " x" << i;
    }
  };
  MinimiseBfgs(Quadratic2, path.front(), options);
  EXPECT_GT(updates, 5);
}

TEST(Minimiser, ReturnsTheBestPointItVisited) {
  // A narrow pit beside a broad bowl: whatever route the search takes, the
  // value returned is the lowest it evaluated, and never above the start.
  double lowest = 1e300;
  std::vector<double> lowestAt;
  const ObjectiveFunction f = [&](const std::vector<double>& x) {
    const double v = std::fabs(x[0] - 3) + 0.1 * std::sin(40 * x[0]) + (x[1] - 1) * (x[1] - 1);
    if (v < lowest) {
      lowest = v;
      lowestAt = x;
    }
    return v;
  };
  const MinimiseResult r = MinimiseBfgs(f, {0, 0});
  EXPECT_EQ(r.f, lowest);
  EXPECT_EQ(r.x, lowestAt);
  EXPECT_EQ(f(r.x), r.f);
}

TEST(Minimiser, NonFiniteValuesAreAvoidedNotReturned) {
  // Undefined left of 0.2 and rising to the right of it: the search must
  // stay on the defined side and end near the edge.
  const ObjectiveFunction f = [](const std::vector<double>& x) {
    if (x[0] < 0.2) return std::nan("");
    return std::exp(x[0]);
  };
  const MinimiseResult r = MinimiseBfgs(f, {2});
  EXPECT_TRUE(std::isfinite(r.f));
  EXPECT_GE(r.x[0], 0.2);
  EXPECT_NEAR(r.x[0], 0.2, 0.01);
}

TEST(Minimiser, ReportNamesTheStopReason) {
  MinimiseOptions options;
  options.maxIterations = 2;
  const MinimiseResult r = MinimiseBfgs(Rosenbrock, {-1.2, 1}, options);
  EXPECT_EQ(r.reason, StopReason::IterationLimit);
  EXPECT_EQ(r.iterations, 3);
  EXPECT_NE(BfgsReport(r).find(" - Max. Anzahl der Iterationen erreicht."), std::string::npos);
  EXPECT_EQ(BfgsReport(r).rfind("BFGS-Iterationen : 3, f=", 0), 0u);
}

}  // namespace
}  // namespace tunenet
