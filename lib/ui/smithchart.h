// The Smith charts drawn into off-screen pictures of their fixed size: the
// main chart of the ladder designer and the small chart of the impedance
// page, and a widget that shows either and reports the mouse position.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "circuit/ladder.h"
#include "circuit/smithgeometry.h"

namespace ui {

// The main chart. The picture persists between recalculations; only
// DrawChartBackground erases it, so traces drawn without a new background
// overlay the earlier ones (the Monte-Carlo runs rely on it).
class SmithChart {
 public:
  SmithChart();

  const QImage& Image() const { return image_; }

  // The grid picture (Z, Y, both, or polar), the axis labels and the
  // overlay circles ticked in the options.
  void DrawChartBackground(const circuit::ChartOptions& options, double Zo);
  // Node markers and the locus of each element, generator point white.
  void DrawLadderTraces(const circuit::Ladder& ladder, const circuit::LadderResult& result,
                        const circuit::ChartOptions& options, int current, double Zo);
  // The reflections of a loaded generator file: S11 aqua, S22 teal.
  void DrawGeneratorFilePoints(const circuit::GeneratorFile& file, const circuit::ChartOptions& options, double Zo);

 private:
  // The background depends only on the options and Zo, and drawing it is
  // most of a recalculation's work: it is kept and reused while they stay.
  struct BackgroundKey {
    circuit::ChartOptions options;
    double Zo = 0;
    bool operator==(const BackgroundKey&) const = default;
  };
  QImage image_;
  QImage background_;
  std::optional<BackgroundKey> backgroundKey_;
};

// The small chart's grid picture (121 × 121): the impedance grid, or the
// admittance grid (the same mirrored left to right). Programs that draw
// their own points on a small chart start from it.
QImage SmallChartGrid(bool admittance = false);

// The first page's chart with one impedance point.
class SmallSmithChart {
 public:
  SmallSmithChart();

  const QImage& Image() const { return image_; }

  // The grid, then a marker at Γ unless |Γ| ≥ 1.01.
  void DrawSmallChartPoint(engine::Complex gamma);

 private:
  QImage image_;
  QImage grid_;  // drawn once: the small chart's grid never changes
};

// Shows a chart picture at its own size with a cross cursor and reports the
// read-out of the pixel under the mouse.
class SmithChartView : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Main, Small };

  explicit SmithChartView(Kind kind, QWidget* parent = nullptr);

  void SetImage(const QImage& image);
  void SetReferenceImpedance(double Zo);
  Kind ChartKind() const { return kind_; }

  // A program's own read-out of the pixel under the mouse, in place of the
  // chart kind's impedance read-out.
  using Readout = std::function<QString(int x, int y)>;
  void SetReadout(Readout readout) { readout_ = std::move(readout); }

 signals:
  void readoutChanged(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Kind kind_;
  double zo_ = 50;
  QImage image_;
  Readout readout_;
};

}  // namespace ui
