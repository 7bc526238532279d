#include "platform/PictureView.h"

#include <QPainter>
#include <QWheelEvent>

PictureView::PictureView(QGraphicsScene *scene, QWidget *parent) : QGraphicsView(scene, parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setBackgroundBrush(Qt::NoBrush);
    setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void PictureView::SetPicture(const QImage *picture)
{
    m_picture = picture;
    viewport()->update();
}

void PictureView::drawBackground(QPainter *painter, const QRectF &exposed)
{
    if (m_picture == nullptr || m_picture->isNull())
        return;
    const QRectF pictureRect(0, 0, m_picture->width(), m_picture->height());
    const QRect source =
        exposed.intersected(pictureRect).toAlignedRect().intersected(pictureRect.toRect());
    if (source.isEmpty())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(QRectF(source), *m_picture, QRectF(source));
}

void PictureView::wheelEvent(QWheelEvent *event)
{
    if (OnWheel) {
        OnWheel(event);
        return;
    }
    event->ignore();
}
