#pragma once

#include "objects/KuVectorObjectRectangleBase.h"

// A text box: a turnable rectangle that shows the user's text centred in it, in the stroke
// colour. It measures nothing; unselected, an empty box is invisible.
class TKuVectorObjectText : public TKuVectorObjectRectangleBase {
    Q_OBJECT
public:
    // The text argument is not used: the shown text is UserText.
    TKuVectorObjectText(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2, TPointD point3,
                        TPointD point4, TPointD rotationPoint, bool creating,
                        const QString &text = QString());

    QString GetTypeName() const override { return QStringLiteral("Text"); }
    void Draw(QPainter &canvas, const TRectF &rect) override;

private:
    void CreateValueList();
    void CreatePropertyList();
};
