#include "document/FrameKuVectorBox.h"

#include <QPainter>

void TFrameKuVectorBox::PaintBands(QPainter &painter, const QRect &exposed)
{
    painter.fillRect(exposed, Qt::white);
}

double TFrameKuVectorBox::ChooseScaleStep(double)
{
    return 0;
}

std::vector<TFrameKuVectorBox::TScaleTick> TFrameKuVectorBox::ScaleTicks(double, double, double,
                                                                         double, double)
{
    return {};
}
