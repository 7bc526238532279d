#pragma once

#include "foundation/DrawingCalibration.h"

#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class DrawingScene;
class PaintBox;
class PictureView;
class QGraphicsView;
class QLabel;
class QPainter;
class QPropertyAnimation;
class QScrollArea;

// The drawing surface: the background picture with the measurement objects over it, zoomed
// together and framed by four rulers. It also holds the display values every shown
// measurement uses: the zoom factor, the unit text and the picture pixels per unit.
//
// Widgets: ScrollBoxBackground (a scroll area) scrolls RectangleDrawMain, which paints the
// ruler bands and holds the corner labels and RectangleCenter; RectangleCenter holds the view
// of ScrollBoxDraw, the scene of the objects in picture pixels, scaled by the zoom.
class TFrameKuVectorBox : public QFrame, public IDrawingCalibration {
    Q_OBJECT
public:
    enum TScaleSide { ssTop = 0, ssBottom = 1, ssLeft = 2, ssRight = 3 };

    // Band sizes in logical pixels.
    static constexpr int ScaleBandTop = 49;
    static constexpr int ScaleBandBottom = 46;
    static constexpr int ScaleBandSide = 50;
    static constexpr int ScaleRulerWidth = 25;

    explicit TFrameKuVectorBox(QWidget *parent = nullptr);
    ~TFrameKuVectorBox() override;

    // Makes this the program's drawing frame: the global FrameKuVectorBox and the calibration
    // that value formatting reads. The destructor undoes both.
    void MakeMainFrame();

    DrawingScene *ScrollBoxDraw() const { return m_scrollBoxDraw; }
    QGraphicsView *View() const;
    QWidget *RectangleDrawMain() const;
    QScrollArea *ScrollBoxBackground() const { return m_scrollBoxBackground; }
    QWidget *RectangleCenter() const { return m_rectangleCenter; }
    QPropertyAnimation *FloatAnimationX() const { return m_floatAnimationX; }
    QPropertyAnimation *FloatAnimationY() const { return m_floatAnimationY; }
    // The corner labels of the unit: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    QLabel *LabelUnitShort(int corner) const { return m_labelUnitShort[corner]; }

    double Zoom() const { return m_zoom; }
    // Applies a zoom factor (not finite, 0 or less: 1) and scrolls: a changed zoom jumps, the
    // same zoom glides to the focus point.
    void SetZoom(double zoom);

    QPointF FocusPoint() const { return m_focusPoint; }
    void SetFocusPoint(QPointF point);
    static bool HasFocusPoint(QPointF point);

    QString UnitText() const override { return m_unitText; }
    void SetUnitText(const QString &unitText);
    double PixelsPerUnit() const override { return m_pixelsPerUnit; }
    void SetPixelsPerUnit(double value);
    bool ValuesInPixels() const { return m_valuesInPixels; }
    void SetValuesInPixels(bool value) { m_valuesInPixels = value; }

    // Sizes RectangleDrawMain to the zoomed picture plus bands, at least the visible area.
    void UpdateContentSize();
    void ScrollBoxBackgroundResize() { UpdateContentSize(); }

    // The background picture (ARGB32), turned upright by its EXIF orientation when loaded.
    const QImage &BackgroundBitmap() const { return m_backgroundBitmap; }
    bool LoadImage(const QString &fileName);
    bool SetBackgroundBitmap(const QImage &bitmap);
    // A picture file read and turned upright as LoadImage takes it (ARGB32), without showing
    // it; nothing when it cannot be read.
    static std::optional<QImage> ReadImage(const QString &fileName);

    // Degrees clockwise that a JPEG file's orientation asks for: 0, 90, 180 or 270.
    static double GetExifRotationAngle(const QString &fileName);

    // Rulers.
    struct TScaleTick {
        double Position = 0; // screen pixels from the picture's edge
        bool Major = false;
        QString Text; // number of a major tick
    };
    // The numbered step closest to 100 screen pixels, or 0 when there is none.
    static double ChooseScaleStep(double screenPixelsPerUnit);
    // The ticks of a ruler of the given length whose positions lie in [from, to].
    static std::vector<TScaleTick> ScaleTicks(double length, double pixelsPerUnit, double zoom,
                                              double from, double to);
    // The ruler of a side in RectangleDrawMain's coordinates.
    QRect ScaleRect(TScaleSide side) const;

private:
    void CreateComponents();
    void LayoutBands();
    void PaintBands(QPainter &painter, const QRect &exposed);
    void PaintScale(QPainter &painter, const QRect &exposed, TScaleSide side);
    bool ApplyBackground(QImage picture);
    QSize ZoomedPictureSize() const;
    // The part of the scroll box's viewport left for the picture between the bands.
    QSizeF VisibleDrawingArea() const;
    void GlideTo(QPointF target);

    QScrollArea *m_scrollBoxBackground = nullptr;
    PaintBox *m_rectangleDrawMain = nullptr;
    QWidget *m_rectangleCenter = nullptr;
    PictureView *m_view = nullptr;
    DrawingScene *m_scrollBoxDraw = nullptr;
    QLabel *m_labelUnitShort[4] = {};
    QPropertyAnimation *m_floatAnimationX = nullptr;
    QPropertyAnimation *m_floatAnimationY = nullptr;

    QImage m_backgroundBitmap;
    double m_zoom = 1.0;
    QPointF m_focusPoint{-999999.0, -999999.0};
    QString m_unitText = QStringLiteral("px");
    double m_pixelsPerUnit = 1.0;
    bool m_valuesInPixels = false;

    // The last layout of UpdateContentSize: box width and height, needed width and height.
    float m_layoutMemo[4] = {-1, -1, -1, -1};
};

// The main window's drawing frame; null until one is made the main frame.
extern TFrameKuVectorBox *FrameKuVectorBox;
