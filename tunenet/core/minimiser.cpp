/*
 * Minimises a function of a real vector by a quasi-Newton method that carries an approximation H
 * of the inverse Hessian. Each iteration takes a central-difference gradient, updates H from the
 * last step and gradient change, then searches along −H·g with each variable's move bounded; H
 * restarts as a scaled identity when the direction is not clearly downhill or the search gives no
 * decrease. Every objective call goes through a Tracker, so the result is the best point evaluated
 * anywhere, and non-finite values become a huge finite one.
 */
#include "tunenet/core/minimiser.h"

#include <algorithm>
#include <cmath>

#include "engine/valuetext.h"

namespace tunenet {

namespace {

using Vector = std::vector<double>;
using Matrix = std::vector<Vector>;

// Stands for a value that is not finite: worse than anything finite, and
// still a number, so that the decrease ratios stay comparable.
constexpr double kNotFinite = 1e300;
constexpr double kInitialCurvature = 10;  // H = 10·I at the start and at every restart
// Thresholds below which |ys|, |y·H·y| or λ end the run, since the update would divide by almost
// nothing or the search has stalled.
constexpr double kTinyProduct = 1e-14;
constexpr double kTinyStep = 1e-12;
constexpr int kMaxBisections = 20;
constexpr int kMaxExpansions = 60;  // the bounded step saturates long before this

double Dot(const Vector& a, const Vector& b) {
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

Vector Times(const Matrix& m, const Vector& v) {
  Vector r(v.size(), 0.0);
  for (std::size_t i = 0; i < v.size(); ++i) r[i] = Dot(m[i], v);
  return r;
}

Matrix ScaledIdentity(std::size_t n) {
  Matrix m(n, Vector(n, 0.0));
  for (std::size_t i = 0; i < n; ++i) m[i][i] = kInitialCurvature;
  return m;
}

// Magnitude limited to 1e-18…1e18, sign kept (zero counts as positive).
double LimitDivisor(double x) {
  // Keeps the update's divisors away from zero and overflow; e.g. ys = −1e-20 becomes −1e-18.
  const double magnitude = std::clamp(std::fabs(x), 1e-18, 1e18);
  return std::signbit(x) ? -magnitude : magnitude;
}

// Evaluates the objective and remembers the best point it has seen.
class Tracker {
 public:
  explicit Tracker(const ObjectiveFunction& objective) : objective_(objective) {}

  // Every call, including gradient probes and rejected line-search trials, can become the best
  // point; an equal value keeps the earlier point.
  double operator()(const Vector& x) {
    double f = objective_(x);
    if (!std::isfinite(f)) f = kNotFinite;
    if (best_.empty() || f < bestF_) {
      best_ = x;
      bestF_ = f;
    }
    return f;
  }

  const Vector& best() const { return best_; }
  double bestF() const { return bestF_; }

 private:
  // Held by reference, so the function passed in must outlive the tracker.
  const ObjectiveFunction& objective_;
  Vector best_;
  double bestF_ = kNotFinite;
};

// x is taken by value and each coordinate is restored after probing; each component costs two
// evaluations, 2n calls per gradient.
Vector Gradient(Tracker& f, Vector x, double h) {
  Vector g(x.size(), 0.0);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double xi = x[i];
    x[i] = xi + h;
    const double up = f(x);
    x[i] = xi - h;
    const double down = f(x);
    x[i] = xi;
    // E.g. h = 1e-6, f(x+h) = 2.000002 and f(x−h) = 1.999998 give g = 4e-6 / 2e-6 = 2.
    g[i] = (up - down) / (2 * h);
  }
  return g;
}

struct LineSearchResult {
  Vector x;
  double f = 0;
  double lambda = 0;
};

// Expands λ while the decrease beats the prediction clearly, bisects while
// it falls well short. Only a trial that improves on f moves the point.
LineSearchResult LineSearch(Tracker& objective, const Vector& x, const Vector& d, double f, double lambda, double dg,
                            double maxStep) {
  Vector bestX = x;
  double bestF = f;
  // r is actual over predicted decrease: with dg < 0 and l > 0, a trial that lowers f gives r > 0,
  // and r near 1 means the linear model held.
  auto ratio = [&](double l) {
    Vector trial = x;
    // Each component is clamped to ±maxStep, so for large λ the trial point stops moving and
    // further doubling changes nothing.
    for (std::size_t i = 0; i < x.size(); ++i) trial[i] += std::clamp(l * d[i], -maxStep, maxStep);
    const double ft = objective(trial);
    if (ft < bestF) {
      bestF = ft;
      bestX = trial;
    }
    return (ft - f) / (l * dg);
  };

  double r = ratio(lambda);
  // Doubles λ while the decrease stays above 0.6 of the prediction, at most 60 times.
  for (int i = 0; r > 0.6 && i < kMaxExpansions; ++i) {
    lambda *= 2;
    r = ratio(lambda);
  }
  double lo = 0;
  // Halves towards lo while r is below 0.4; a midpoint that gives r > 0.6 raises lo instead,
  // bracketing λ. The counter i is shared by both loops, so there are at most 20 bisection trials
  // in all.
  for (int i = 0; r < 0.4 && i < kMaxBisections;) {
    const double hi = lambda;
    lambda = (lo + hi) / 2;
    r = ratio(lambda);
    ++i;
    while (r > 0.6 && i < kMaxBisections) {
      lo = lambda;
      lambda = (lo + hi) / 2;
      r = ratio(lambda);
      ++i;
    }
  }
  // Returns the best trial seen (or x and f when none improved), together with the last λ tried,
  // which seeds the next iteration.
  return {bestX, bestF, lambda};
}

}  // namespace

MinimiseResult MinimiseBfgs(const ObjectiveFunction& function, Vector x, const MinimiseOptions& options) {
  const std::size_t n = x.size();
  Tracker objective(function);
  double f = objective(x);
  Matrix H = ScaledIdentity(n);
  // ys and yHy start at 1 so that the first stop test does not fire on them before any update.
  double lambda = 1, ys = 1, yHy = 1;
  int iteration = 0;
  Vector gPrevious, step;
  bool stepped = false;  // the last line search moved the point

  MinimiseResult result;
  for (;;) {
    const Vector g = Gradient(objective, x, options.gradientStep);
    const double gNorm = std::sqrt(Dot(g, g));
    result.gradientNorm = gNorm;

    bool update = false;
    Vector Hy, y(n);
    // Only after a step that lowered f is there a pair (step, y) to update H with.
    if (stepped) {
      for (std::size_t i = 0; i < n; ++i) y[i] = g[i] - gPrevious[i];
      // The curvature pair is the step actually taken, after bounding.
      ys = Dot(step, y);
      Hy = Times(H, y);
      yHy = Dot(y, Hy);
      update = true;
    }

    // The iteration counter counts line searches, so the run stops once maxIterations + 1 of them
    // have been made, e.g. 81 for the default 80.
    const bool atLimit = iteration > options.maxIterations;
    const bool tinyStep = lambda <= kTinyStep;
    const bool tinyYs = std::fabs(ys) <= kTinyProduct;
    const bool tinyYHy = std::fabs(yHy) <= kTinyProduct;
    const bool flat = gNorm <= options.gradientTolerance;
    // When several conditions hold, the first in this order names the reason.
    if (atLimit || tinyStep || tinyYs || tinyYHy || flat) {
      result.reason = atLimit    ? StopReason::IterationLimit
                      : tinyStep ? StopReason::StepTooSmall
                      : tinyYs   ? StopReason::SmallYs
                      : tinyYHy  ? StopReason::SmallYHy
                                 : StopReason::SmallGradient;
      break;
    }

    if (update) {
      // BFGS form of the inverse update: H + s·sᵀ/ys − Hy·Hyᵀ/yHy + yHy·u·uᵀ with u = s/ys −
      // Hy/yHy. Since uᵀy = 0, H·y becomes s; only the lower triangle is computed and mirrored,
      // which keeps H symmetric.
      const double sy = LimitDivisor(ys), yhy = LimitDivisor(yHy);
      Vector u(n);
      for (std::size_t i = 0; i < n; ++i) u[i] = step[i] / sy - Hy[i] / yhy;
      for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t k = 0; k <= j; ++k) {
          H[j][k] += step[j] * step[k] / sy - Hy[j] * Hy[k] / yhy + yhy * u[j] * u[k];
          H[k][j] = H[j][k];
        }
      }
      if (options.onUpdate) options.onUpdate(H, y);
    }

    Vector d = Times(H, g);
    for (double& di : d) di = -di;
    double dg = Dot(d, g);
    // The negated test also catches a NaN dg; it demands a cosine above 1e-6 between d and −g.
    if (!(dg <= -1e-6 * gNorm * std::sqrt(Dot(d, d)))) {
      // Not clearly downhill: steepest descent with a fresh Hessian.
      d = g;
      for (double& di : d) di = -di;
      H = ScaledIdentity(n);
      dg = -gNorm * gNorm;
    }
    // λ drifts back towards 1: it is halved (not below 1) after an expanded search and doubled
    // (not above 1) after a shortened one; e.g. 8 → 4 and 0.25 → 0.5.
    lambda = lambda > 1 ? std::max(lambda / 2, 1.0) : std::min(2 * lambda, 1.0);

    const LineSearchResult searched = LineSearch(objective, x, d, f, lambda, dg, options.maxStep);
    step.assign(n, 0.0);
    // The step is the bounded move actually made, and it is zero when the search found nothing
    // better.
    for (std::size_t i = 0; i < n; ++i) step[i] = searched.x[i] - x[i];
    stepped = searched.f < f;
    if (!stepped) H = ScaledIdentity(n);  // no progress along d: start afresh with a shorter step
    x = searched.x;
    f = searched.f;
    lambda = searched.lambda;
    ++iteration;
    // g belongs to the point before this step, so the next iteration's y is the gradient change
    // over the step.
    gPrevious = g;
    if (options.onIterate) options.onIterate(x);
  }

  result.iterations = iteration;
  // The best tracked point may come from a gradient probe rather than an accepted iterate, so it
  // can differ from the final x and f.
  result.x = objective.best();
  result.f = objective.bestF();
  return result;
}

std::string BfgsReport(const MinimiseResult& result) {
  const std::string numbers = std::to_string(result.iterations) + ", f=" + engine::FixedFormat(3, result.f) +
                              ", |g|=" + engine::FixedFormat(2, result.gradientNorm);
  const char* reason = "";
  switch (result.reason) {
    case StopReason::IterationLimit: reason = " - Max. Anzahl der Iterationen erreicht."; break;
    case StopReason::StepTooSmall: reason = " - Schrittweite zu klein."; break;
    case StopReason::SmallYs: reason = " - YS zu klein."; break;
    case StopReason::SmallYHy: reason = " - VY zu klein."; break;
    case StopReason::SmallGradient: reason = " - Gradient zu klein."; break;
  }
  return std::string("BFGS-Iterationen : ") + numbers + reason;
}

}  // namespace tunenet
