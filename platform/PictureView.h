#pragma once

#include <QGraphicsView>
#include <QImage>

#include <functional>

// A view of a drawing scene whose background is a picture in scene units (picture pixels).
// Only the exposed part of the picture is drawn, unsmoothed, so zoomed pixels stay sharp.
class PictureView : public QGraphicsView {
    Q_OBJECT
public:
    explicit PictureView(QGraphicsScene *scene, QWidget *parent = nullptr);

    // The picture is not copied: it must outlive the view or be replaced first.
    void SetPicture(const QImage *picture);

    std::function<void(QWheelEvent *event)> OnWheel;

protected:
    void drawBackground(QPainter *painter, const QRectF &exposed) override;
    // The view never scrolls itself: the wheel goes to OnWheel, or on to the parents.
    void wheelEvent(QWheelEvent *event) override;

private:
    const QImage *m_picture = nullptr;
};
