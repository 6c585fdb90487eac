// A small quasi-Newton minimiser: BFGS update of the inverse Hessian,
// central-difference gradients, a step bounded per variable and a
// bracketing line search on the ratio of actual to predicted decrease.
// Fletcher, Practical Methods of Optimization, 2nd ed., sections 3.2 and 3.5.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tunenet {

using ObjectiveFunction = std::function<double(const std::vector<double>&)>;

struct MinimiseOptions {
  int maxIterations = 80;
  double gradientTolerance = 1e-6;
  double gradientStep = 1e-6;  // h of the central differences
  double maxStep = 0.5;        // largest change of one variable per trial point
  // Called with every accepted iterate (tests watch the bounded step with it).
  std::function<void(const std::vector<double>&)> onIterate;
  // Called after every update of the inverse Hessian H with the gradient
  // change y it was made for (tests check the secant condition H·y = step).
  std::function<void(const std::vector<std::vector<double>>& H, const std::vector<double>& y)> onUpdate;
};

// Why a run ended, in the order the report tests them.
enum class StopReason { IterationLimit, StepTooSmall, SmallYs, SmallYHy, SmallGradient };

struct MinimiseResult {
  std::vector<double> x;  // the best point visited
  double f = 0;           // its objective value
  int iterations = 0;
  double gradientNorm = 0;  // |g| at the last gradient evaluation
  StopReason reason = StopReason::SmallGradient;
};

// Runs from x. A non-finite objective value counts as worse than any finite
// one, so the run never ends on it when it has seen a finite value.
MinimiseResult MinimiseBfgs(const ObjectiveFunction& objective, std::vector<double> x,
                            const MinimiseOptions& options = {});

// The text of the optional report: "BFGS-Iterationen : 12, f=-6.021, |g|=0.00 - Gradient zu klein."
std::string BfgsReport(const MinimiseResult& result);

}  // namespace tunenet
