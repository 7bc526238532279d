#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A plain widget that leaves its painting to a handler: the painter and the exposed rectangle.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(QPainter &painter, const QRect &exposed)>;

    explicit PaintBox(QWidget *parent = nullptr);

    PaintHandler OnPaint;

protected:
    void paintEvent(QPaintEvent *event) override;
};
