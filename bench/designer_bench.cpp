// Time from one typed character in a value field of the ladder designer to
// the repainted window (chart included), with a ten-element ladder,
// offscreen. Reports the median and the 99th percentile of single keystrokes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <vector>

#include "gammaplot/ui/mainwindow.h"

namespace {

using gammaplot::KindChoice;

void TypedCharacterToRepaint(benchmark::State& state) {
  gammaplot::TSDIAppForm window;
  window.setQuietMessages(true);
  window.show();
  window.setCurrentPage(1);
  window.deleteAll();
  const KindChoice shunt[] = {KindChoice::Capacitor, KindChoice::Inductor, KindChoice::ShortedLine,
                              KindChoice::OpenLine, KindChoice::Resistor};
  const KindChoice series[] = {KindChoice::Inductor, KindChoice::Capacitor, KindChoice::TransmissionLine,
                               KindChoice::Resistor, KindChoice::Inductor};
  for (int k = 0; k < 10; ++k) {
    window.chooseConnection(k % 2 == 1);
    window.chooseKind(k % 2 == 1 ? series[k / 2] : shunt[k / 2]);
    window.appendBlock();
  }
  // The position stays on element 10, a series inductor.
  QLineEdit* field = window.valueField(1);
  field->setFocus();
  QApplication::processEvents();

  std::vector<double> samples;
  const char digits[] = "123456789";
  int i = 0;
  for (auto _ : state) {
    field->setText(QStringLiteral("10n"));
    field->setCursorPosition(2);  // the next character goes before the prefix
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(field, digits[i++ % 9]);
    window.repaint();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    state.SetIterationTime(seconds);
    samples.push_back(seconds);
  }
  if (window.editor().ladder.count != 10) state.SkipWithError("the ladder lost elements");
  std::sort(samples.begin(), samples.end());
  auto at = [&](double q) { return samples[static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1))]; };
  state.counters["median_ms"] = at(0.5) * 1e3;
  state.counters["p99_ms"] = at(0.99) * 1e3;
}
BENCHMARK(TypedCharacterToRepaint)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
