/*
 * Shows a white image that the graph engine draws into and keeps the scale it was drawn in.
 * Pointer moves are turned into data coordinates through that scale for the moved callback.
 */
#include "radiolink/ui/graphimage.h"

#include <QMouseEvent>
#include <QPainter>

namespace radiolink {

GraphImage::GraphImage(QSize size, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32) {
  image_.fill(Qt::white);
  graph_.width = size.width();
  graph_.height = size.height();
  graph_.frame = engine::GraphFrameFor(size.width(), size.height());
  setFixedSize(size);
  // Tracking makes moves arrive without a pressed button, so the readout follows the pointer.
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
}

void GraphImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void GraphImage::mouseMoveEvent(QMouseEvent* event) {
  if (!moved) return;
  const QPoint at = event->position().toPoint();
  moved(engine::GraphPixelToX(graph_, at.x()), engine::GraphPixelToY(graph_, at.y()));
}

void GraphImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && pressed) pressed(event->position().toPoint(), event->globalPosition().toPoint());
}

}  // namespace radiolink
