#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class ColorComboBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStatusBar;
class QWidget;
class TFrameKuVectorBox;
class TKuVectorDraw;
class TKuVectorObjectPolygon;
class TSyncTrackBarEdit;

// Removes the perspective distortion of a picture: the user places the four corners of a
// tetragon on a rectangle of known size, enters its real width, height and unit and presses
// Apply; the picture is warped so that the tetragon becomes an upright rectangle of the real
// proportions. The dialog has its own drawing surface holding only the corner polygon, whose
// handles are 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
class TFormCorrectDistortion : public QDialog {
    Q_OBJECT
public:
    // The bottom edge of the rectangle in the corrected picture, in its pixels.
    struct TReferenceLine {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    // Zoom range of the track bar: 10 to the power (position / 100).
    static constexpr int ZoomPositionMin = -100;
    static constexpr int ZoomPositionMax = 101;

    explicit TFormCorrectDistortion(QWidget *owner = nullptr);
    ~TFormCorrectDistortion() override;

    // Gives the dialog a copy of the picture to correct; false when the frame refuses it.
    bool SetPicture(const QImage &picture);
    // Shows the dialog modally; QDialog::Accepted after a successful Apply.
    int Execute();
    // Hands the corrected picture of the last Apply to the caller and forgets it.
    QImage TakeResultPicture();

    // Width and height of the target rectangle that has the tetragon's area and the real
    // proportions; nothing when the sizes or the area cannot give one.
    static std::optional<QSize> TargetSize(double realWidth, double realHeight, double area);

    bool CreateCornerPolygon();
    void ResetCornerPolygon();
    void ZoomChange();
    void VectorDrawObjectSelected(QObject *sender);
    void FormShow();
    void FormResize();
    void ButtonApplyClick();
    void ButtonHelpClick();
    void ComboEditUnitChange();
    void ComboColorBoxStrokeChange();

    TKuVectorDraw *Drawing() const { return m_drawing; }
    TFrameKuVectorBox *Frame() const { return m_frame; }
    TKuVectorObjectPolygon *CornerPolygon() const { return m_polygon; }
    double ZoomValue() const;
    // Through the zoom binder: sets the value, moves the track bar, rewrites the edit, applies it.
    void SetZoomValue(double zoom);

    QWidget *LayoutControls = nullptr;
    QWidget *LayoutData = nullptr;
    QLabel *LabelRealWidth = nullptr;
    QLineEdit *EditRealWidth = nullptr;
    QLabel *LabelRealHeight = nullptr;
    QLineEdit *EditRealHeight = nullptr;
    QLabel *LabelUnit = nullptr;
    QComboBox *ComboEditUnit = nullptr;
    QPushButton *ButtonApply = nullptr;
    QPushButton *ButtonHelp = nullptr;
    QWidget *LayoutColors = nullptr;
    ColorComboBox *ComboColorBoxStroke = nullptr;
    QWidget *LayoutZoom = nullptr;
    QLabel *LabelZoom = nullptr;
    QLineEdit *EditZoom = nullptr;
    QSlider *TrackBarZoom = nullptr;
    QStatusBar *StatusBarcorrectDistortion = nullptr;

    // What the caller reads after OK.
    QImage ResultPicture;
    TReferenceLine ReferenceLine;
    QString Unit;
    double RealWidth = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

public:
    void done(int result) override;

private:
    void CreateDataControls();
    void CreateColorControls();
    void CreateZoomControls();
    void CreateSurface();
    double FittingZoom() const;
    bool ApplyCorrection();

    TFrameKuVectorBox *m_frame = nullptr;
    TKuVectorDraw *m_drawing = nullptr;
    TKuVectorObjectPolygon *m_polygon = nullptr;
    std::unique_ptr<TSyncTrackBarEdit> m_syncZoom;
    QString m_helpText;
};
