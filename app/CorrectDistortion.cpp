#include "app/CorrectDistortion.h"

#include "app/ColorComboBox.h"
#include "app/DialogRunner.h"
#include "app/SyncTrackBarEdit.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "foundation/DrawingCalibration.h"
#include "foundation/VeltisSettings.h"
#include "geometry/HomographyFMX.h"
#include "objects/KuVectorObjectPolygon.h"
#include "platform/ModalInteraction.h"
#include "platform/Translation.h"
#include "platform/UserLocale.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
const char *const UnitTexts[] = {"px", "mm", "cm", "m",  "km", "µm",
                                 "nm", "in", "ft", "sm", "mi", "yd"};

// Where each corner starts, as parts of the picture's width and height.
constexpr double CornerStart[4][2] = {
    {0.3, 0.25}, {0.6, 0.25}, {0.66, 0.8250000000000001}, {0.3, 0.75}};
// Drag handles keep this size on the screen whatever the zoom.
constexpr double ScreenMarkerSize = 10.0;

QLabel *ControlLabel(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}
} // namespace

TFormCorrectDistortion::TFormCorrectDistortion(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormCorrectDistortion"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(910, 617);
    setWindowTitle(_("Correct Perspective Distortion"));

    LayoutControls = new QWidget(this);
    LayoutControls->setFixedHeight(57);
    CreateDataControls();
    CreateColorControls();
    CreateZoomControls();
    auto *controls = new QHBoxLayout(LayoutControls);
    controls->setContentsMargins(4, 0, 4, 0);
    controls->addWidget(LayoutData);
    controls->addWidget(LayoutColors);
    controls->addWidget(LayoutZoom, 1);

    CreateSurface();
    StatusBarcorrectDistortion = new QStatusBar(this);
    StatusBarcorrectDistortion->setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LayoutControls);
    layout->addWidget(m_frame, 1);
    layout->addWidget(StatusBarcorrectDistortion);

    m_syncZoom = std::make_unique<TSyncTrackBarEdit>(TrackBarZoom, EditZoom, true, true);
    m_syncZoom->SetOnChange([this](QObject *) { ZoomChange(); });
    ZoomChange();
    CreateCornerPolygon();
}

TFormCorrectDistortion::~TFormCorrectDistortion()
{
    // The drawing's objects live on the frame's surface: the drawing goes first.
    delete m_drawing;
    m_drawing = nullptr;
    m_polygon = nullptr;
}

void TFormCorrectDistortion::CreateDataControls()
{
    LayoutData = new QWidget(LayoutControls);
    LayoutData->setFixedWidth(449);
    LabelRealWidth = ControlLabel(_("Real Width"), LayoutData);
    EditRealWidth = new QLineEdit(LayoutData);
    EditRealWidth->setFixedSize(73, 22);
    LabelRealHeight = ControlLabel(_("Real Height"), LayoutData);
    EditRealHeight = new QLineEdit(LayoutData);
    EditRealHeight->setFixedSize(76, 22);
    LabelUnit = ControlLabel(_("Unit"), LayoutData);
    ComboEditUnit = new QComboBox(LayoutData);
    ComboEditUnit->setEditable(true);
    ComboEditUnit->setInsertPolicy(QComboBox::NoInsert);
    for (const char *unit : UnitTexts)
        ComboEditUnit->addItem(QString::fromUtf8(unit));
    ComboEditUnit->setCurrentIndex(0);
    ButtonApply = new QPushButton(_("Apply"), LayoutData);
    ButtonHelp = new QPushButton(QStringLiteral("?"), LayoutData);
    ButtonHelp->setFixedSize(31, 31);
    ButtonApply->setAutoDefault(false);
    ButtonHelp->setAutoDefault(false);

    auto *grid = new QGridLayout(LayoutData);
    grid->setContentsMargins(0, 2, 0, 2);
    grid->addWidget(LabelRealWidth, 0, 0);
    grid->addWidget(EditRealWidth, 1, 0);
    grid->addWidget(LabelRealHeight, 0, 1);
    grid->addWidget(EditRealHeight, 1, 1);
    grid->addWidget(LabelUnit, 0, 2);
    grid->addWidget(ComboEditUnit, 1, 2);
    grid->addWidget(ButtonApply, 1, 3);
    grid->addWidget(ButtonHelp, 0, 4, 2, 1);

    connect(ComboEditUnit, &QComboBox::currentTextChanged, this,
            &TFormCorrectDistortion::ComboEditUnitChange);
    connect(ButtonApply, &QPushButton::clicked, this, &TFormCorrectDistortion::ButtonApplyClick);
    connect(ButtonHelp, &QPushButton::clicked, this, &TFormCorrectDistortion::ButtonHelpClick);
}

void TFormCorrectDistortion::CreateColorControls()
{
    LayoutColors = new QWidget(LayoutControls);
    LayoutColors->setFixedWidth(120);
    ComboColorBoxStroke = new ColorComboBox(LayoutColors);
    ComboColorBoxStroke->SetColor(0xFF4894FAu);
    auto *colors = new QVBoxLayout(LayoutColors);
    colors->setContentsMargins(0, 0, 0, 0);
    colors->addWidget(ComboColorBoxStroke);
    connect(ComboColorBoxStroke, &ColorComboBox::ColorChanged, this,
            &TFormCorrectDistortion::ComboColorBoxStrokeChange);
}

void TFormCorrectDistortion::CreateZoomControls()
{
    LayoutZoom = new QWidget(LayoutControls);
    LabelZoom = ControlLabel(_("Zoom"), LayoutZoom);
    EditZoom = new QLineEdit(QStringLiteral("100"), LayoutZoom);
    EditZoom->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0123456789,.]*")), EditZoom));
    EditZoom->setToolTip(_("Set Zoom"));
    EditZoom->setFixedWidth(70);
    TrackBarZoom = new QSlider(Qt::Horizontal, LayoutZoom);
    TrackBarZoom->setRange(ZoomPositionMin, ZoomPositionMax);
    TrackBarZoom->setValue(1);
    TrackBarZoom->setToolTip(_("Set Zoom"));
    auto *zoom = new QHBoxLayout(LayoutZoom);
    zoom->addWidget(LabelZoom);
    zoom->addWidget(EditZoom);
    zoom->addWidget(TrackBarZoom, 1);
}

void TFormCorrectDistortion::CreateSurface()
{
    m_frame = new TFrameKuVectorBox(this);
    m_drawing = new TKuVectorDraw(m_frame->ScrollBoxDraw(), m_frame->RectangleDrawMain());
    const TVeltisSettings &settings = GlobalSettings();
    ComboColorBoxStroke->SetColor(settings.StrokeColor());
    m_drawing->SetStrokeColor(settings.StrokeColor());
    m_drawing->SetLineThickness(settings.LineThickness());
    m_drawing->SetMarkerSize(settings.MarkerSize());
    m_drawing->OnObjectSelected = [this](QObject *sender) { VectorDrawObjectSelected(sender); };
}

bool TFormCorrectDistortion::SetPicture(const QImage &picture)
{
    return m_frame->SetBackgroundBitmap(picture);
}

int TFormCorrectDistortion::Execute()
{
    return RunDialogModal(*this);
}

QImage TFormCorrectDistortion::TakeResultPicture()
{
    return std::exchange(ResultPicture, QImage());
}

bool TFormCorrectDistortion::CreateCornerPolygon()
{
    m_polygon = m_drawing->AddEmptyPolygon();
    if (!m_polygon) {
        ReportError(QStringLiteral("#7789"), _("Internal error"), _("Cannot create polygon."),
                    QString());
        return false;
    }
    for (int i = 0; i < 4; ++i)
        m_polygon->AddPoint(TPointD(100.0 * i, 100.0), false);
    ResetCornerPolygon();
    m_polygon->SetShowRotationMarker(false);
    m_polygon->Update(nullptr);
    m_polygon->SetShowAutoText(false);
    m_polygon->SetSelected(true);
    return true;
}

void TFormCorrectDistortion::ResetCornerPolygon()
{
    const QImage &picture = m_frame->BackgroundBitmap();
    if (!m_polygon || picture.isNull() || double(picture.width()) * picture.height() < 1)
        return;
    for (int i = 0; i < 4; ++i)
        m_polygon->SetMarkerPoint(i, std::trunc(picture.width() * CornerStart[i][0]),
                                  std::trunc(picture.height() * CornerStart[i][1]));
    m_polygon->Update(nullptr);
}

double TFormCorrectDistortion::ZoomValue() const
{
    return m_syncZoom ? m_syncZoom->GetValue() : 1.0;
}

void TFormCorrectDistortion::SetZoomValue(double zoom)
{
    m_syncZoom->SetValue(zoom);
}

void TFormCorrectDistortion::ZoomChange()
{
    const double zoom = ZoomValue();
    if (!(zoom > 0) || !m_drawing)
        return;
    m_frame->SetZoom(zoom);
    m_drawing->DeselectAll();
    m_drawing->SetMarkerSize(static_cast<float>(ScreenMarkerSize / zoom));
    m_drawing->SetZoom(zoom);
}

double TFormCorrectDistortion::FittingZoom() const
{
    const QImage &picture = m_frame->BackgroundBitmap();
    if (picture.isNull())
        return ZoomValue();
    const QSize viewport = m_frame->ScrollBoxBackground()->viewport()->size();
    const double width = viewport.width() - 2.0 * TFrameKuVectorBox::ScaleBandSide;
    const double height = viewport.height() - double(TFrameKuVectorBox::ScaleBandTop +
                                                     TFrameKuVectorBox::ScaleBandBottom);
    const double zoom = std::min(width / picture.width(), height / picture.height());
    return zoom > 0 ? zoom : ZoomValue();
}

void TFormCorrectDistortion::FormShow()
{
    LoadFormPlacement(this);
    ResetCornerPolygon();
    ZoomChange();
    SetZoomValue(FittingZoom());
}

void TFormCorrectDistortion::FormResize()
{
    ZoomChange();
    update();
}

void TFormCorrectDistortion::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFormCorrectDistortion::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TFormCorrectDistortion::done(int result)
{
    SaveFormPlacement(this);
    QDialog::done(result);
}

std::optional<QSize> TFormCorrectDistortion::TargetSize(double realWidth, double realHeight,
                                                        double area)
{
    if (!(realWidth > 0) || !(realHeight > 0) || !std::isfinite(realWidth) ||
        !std::isfinite(realHeight) || !(area >= 1) || !std::isfinite(area))
        return std::nullopt;
    const double ratio = realWidth / realHeight;
    const double width = std::sqrt(area * ratio);
    const double height = width / ratio;
    constexpr double largest = std::numeric_limits<int>::max();
    if (!(width >= 1 && height >= 1 && width <= largest && height <= largest))
        return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

void TFormCorrectDistortion::ButtonApplyClick()
{
    TWaitCursorGuard busy;
    if (ApplyCorrection())
        accept();
}

bool TFormCorrectDistortion::ApplyCorrection()
{
    if (!m_polygon || m_polygon->MarkerCount() < 4)
        return false;
    const QLocale locale = UserLocale();
    bool widthOk = false;
    bool heightOk = false;
    const double realWidth = locale.toDouble(EditRealWidth->text(), &widthOk);
    const double realHeight = locale.toDouble(EditRealHeight->text(), &heightOk);
    if (!widthOk || !heightOk)
        return false;
    const std::optional<QSize> size =
        TargetSize(realWidth, realHeight, m_polygon->GetShoelaceArea());
    if (!size) {
        Modal().ShowMessage(_("Error"),
                            _("The real width and height must be positive numbers and the "
                              "tetragon must enclose an area."),
                            TModalIcon::Error);
        return false;
    }
    const TQuadrilateral source{m_polygon->GetMarkerPoint(0), m_polygon->GetMarkerPoint(3),
                                m_polygon->GetMarkerPoint(2), m_polygon->GetMarkerPoint(1)};
    THomographyFMX homography;
    QImage corrected = homography.WarpToRectangle(m_frame->BackgroundBitmap(), source,
                                                  size->width(), size->height());
    if (corrected.isNull()) {
        Modal().ShowMessage(_("Error"), _("The picture cannot be corrected with these corners."),
                            TModalIcon::Error);
        return false;
    }
    const TReferenceLine line = {
        float(homography.ResultCorners[1].x()), float(homography.ResultCorners[1].y()),
        float(homography.ResultCorners[2].x()), float(homography.ResultCorners[2].y())};
    const QString unit = m_frame->UnitText();
    const double imageWidth = std::hypot(line.x2 - line.x1, line.y2 - line.y1);
    if (!IsSoundCalibration(imageWidth, realWidth)) {
        const QLocale locale = UserLocale();
        const QString message =
            CalibrationScale(imageWidth, realWidth) > LargestCalibrationValue
                ? _("The real width gives more than %1 pixels per unit. Enter a larger width, or "
                    "choose a smaller unit.")
                      .arg(locale.toString(LargestCalibrationValue, 'g', 15))
                : _("The real width gives fewer than %1 pixels per unit. Enter a smaller width, "
                    "or choose a larger unit.")
                      .arg(locale.toString(SmallestCalibrationValue, 'g', 15));
        Modal().ShowMessage(_("Error"), message, TModalIcon::Error);
        return false;
    }
    ResultPicture = std::move(corrected);
    ReferenceLine = line;
    Unit = unit;
    RealWidth = realWidth;
    return true;
}

void TFormCorrectDistortion::ButtonHelpClick()
{
    if (m_helpText.isEmpty())
        m_helpText = _("There must be a rectangle of known dimensions in the image. Position the "
                       "corners of the tetragon on the corners of rectangle, enter the dimensions "
                       "and press 'Apply'");
    Modal().ShowMessage(windowTitle(), m_helpText, TModalIcon::None);
}

void TFormCorrectDistortion::ComboEditUnitChange()
{
    m_frame->SetUnitText(ComboEditUnit->currentText());
}

void TFormCorrectDistortion::ComboColorBoxStrokeChange()
{
    m_drawing->SetStrokeColor(ComboColorBoxStroke->Color());
}

void TFormCorrectDistortion::VectorDrawObjectSelected(QObject *sender)
{
    auto *object = qobject_cast<TKuVectorObject *>(sender);
    if (!object)
        return;
    if (object->GetSelected() && object->GetStrokeColor() != m_drawing->GetStrokeColor() &&
        m_drawing->GetSelectedObjectCount() <= 1) {
        m_drawing->SetStrokeColor(object->GetStrokeColor());
        ComboColorBoxStroke->SetColor(object->GetStrokeColor());
    }
    object->BringToFront();
}
