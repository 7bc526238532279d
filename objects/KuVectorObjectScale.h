#pragma once

#include "objects/KuVectorObjectLine.h"

// The ruler that calibrates the drawing: a line laid over a distance of known real length.
// Its label shows the calibration's real distance and unit, not its own length.
class TKuVectorObjectScale : public TKuVectorObjectLine {
    Q_OBJECT
public:
    TKuVectorObjectScale(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2, bool creating);

    QString GetTypeName() const override { return QStringLiteral("Scale"); }

    // The ruler was drawn with the mouse: the calibration dialog opens when it is inserted.
    const bool Interactive;
    bool CreatedInteractively() const { return Interactive; }

protected:
    QString AutoText() const override;
};
