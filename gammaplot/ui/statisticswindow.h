// "Statistics": mean, sigma and extremes of the transducer gain and the
// return loss over the Monte-Carlo runs at the nominal frequency, and their
// histograms drawn with the graph engine. "New" asks the owner to run again.
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <array>

#include "engine/graphscale.h"
#include "gammaplot/core/montecarlo.h"

class QLabel;
class QLineEdit;

namespace gammaplot {

// One histogram: bars in percent of the runs over the axis of the series,
// and the mouse position's x and y in a corner label ("- , -" until then).
class HistogramView : public QWidget {
  Q_OBJECT

 public:
  HistogramView(const QString& title, const QString& xTitle, QWidget* parent);
  void Show(const SeriesStatistics& series, const HistogramAxis& axis);
  const QImage& image() const { return image_; }
  QString readout() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Draw();

  QString title_, xTitle_;
  SeriesStatistics series_;
  HistogramAxis axis_{-1, 1, 0.1};
  engine::GraphState graph_;
  QImage image_;
  QLabel* readout_ = nullptr;
};

class TStatisticsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TStatisticsForm(QWidget* parent);
  void Show(const StatisticsResult& result);
  // The text of an output field by its object name ("GTMeanAusgabe", ...).
  QString text(const QString& objectName) const;
  HistogramView* gainHistogram() const { return gain_; }
  HistogramView* returnLossHistogram() const { return returnLoss_; }

 signals:
  void recalculationRequested();

 private:
  std::array<QLineEdit*, 5> gtFields_{}, rlFields_{};
  HistogramView* gain_ = nullptr;
  HistogramView* returnLoss_ = nullptr;
};

}  // namespace gammaplot
