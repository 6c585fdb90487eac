// A page's graph: an image of fixed size drawn by the graph engine, with the
// scale it was drawn in, and the pointer handed back in data coordinates.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

#include "engine/graphscale.h"

namespace radiolink {

class GraphImage : public QWidget {
 public:
  GraphImage(QSize size, QWidget* parent);

  QImage& image() { return image_; }
  const QImage& image() const { return image_; }
  engine::GraphState& graph() { return graph_; }
  const engine::GraphState& graph() const { return graph_; }

  // Pointer moved to data coordinates (x, y); left button pressed at an
  // image pixel (with the screen position, for a dialog beside the pointer).
  std::function<void(double x, double y)> moved;
  std::function<void(QPoint pixel, QPoint globalPos)> pressed;

  QSize sizeHint() const override { return image_.size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  engine::GraphState graph_;
};

}  // namespace radiolink
