// The circuit strip: generator, one symbol per element, the load, in
// 32-pixel cells with the main value of each element beside its symbol and a
// red frame around the current position. Clicks and mouse moves are passed
// on as cells; the window decides what they do.
#pragma once

#include <QWidget>

#include "circuit/ladder.h"

namespace gammaplot {

class CircuitStrip : public QWidget {
  Q_OBJECT

 public:
  explicit CircuitStrip(QWidget* parent = nullptr);

  void SetLadder(const circuit::Ladder& ladder);
  QSize sizeHint() const override;

 signals:
  void cellClicked(int x);
  void cellHovered(int cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  circuit::Ladder ladder_;
};

}  // namespace gammaplot
