#include "document/FrameKuVectorBox.h"

#include "document/Gexif.h"
#include "platform/DrawingScene.h"
#include "platform/JpegFileNames.h"
#include "platform/PaintBox.h"
#include "platform/PictureView.h"
#include "platform/Translation.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

TFrameKuVectorBox *FrameKuVectorBox = nullptr;

namespace {

constexpr double NoFocus = -999999.0;
// Enough for a 100-megapixel photo in 32 bits per pixel, with room to spare.
constexpr int ImageAllocationLimitMegabytes = 2048;
constexpr double GlidePixelsPerSecond = 1500.0;
constexpr double GlideShortestSeconds = 0.1;
constexpr double GlideLongestSeconds = 0.7;
const QColor CornerFill(0xF8, 0xF8, 0xF8);

// Switches a widget's repaints off for a scope, so a layout change is painted once.
class TUpdatesOffGuard {
public:
    explicit TUpdatesOffGuard(QWidget *widget)
        : m_widget(widget), m_wasEnabled(widget->updatesEnabled())
    {
        m_widget->setUpdatesEnabled(false);
    }
    ~TUpdatesOffGuard() { m_widget->setUpdatesEnabled(m_wasEnabled); }
    TUpdatesOffGuard(const TUpdatesOffGuard &) = delete;
    TUpdatesOffGuard &operator=(const TUpdatesOffGuard &) = delete;

private:
    QWidget *m_widget;
    bool m_wasEnabled;
};

void ApplyHint(QWidget *widget, const QString &hint)
{
    widget->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    widget->setStatusTip(hint.section(QLatin1Char('|'), 1));
}

void RaiseImageAllocationLimit()
{
    if (QImageReader::allocationLimit() < ImageAllocationLimitMegabytes)
        QImageReader::setAllocationLimit(ImageAllocationLimitMegabytes);
}

} // namespace

TFrameKuVectorBox::TFrameKuVectorBox(QWidget *parent) : QFrame(parent)
{
    RaiseImageAllocationLimit();
    CreateComponents();
    SetUnitText(QStringLiteral("px"));
    UpdateContentSize();
}

TFrameKuVectorBox::~TFrameKuVectorBox()
{
    if (FrameKuVectorBox == this)
        FrameKuVectorBox = nullptr;
    if (&DrawingCalibration() == this)
        SetDrawingCalibration(nullptr);
}

void TFrameKuVectorBox::CreateComponents()
{
    setFrameShape(QFrame::NoFrame);
    ApplyHint(this, _("Drawing area|Drawing area: the mouse wheel zooms, the scroll bars move "
                      "the picture"));

    m_scrollBoxBackground = new QScrollArea(this);
    m_scrollBoxBackground->setFrameShape(QFrame::NoFrame);
    m_scrollBoxBackground->setWidgetResizable(false);
    m_scrollBoxBackground->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBoxBackground->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollBoxBackground);

    m_rectangleDrawMain = new PaintBox;
    m_rectangleDrawMain->OnPaint = [this](QPainter &painter, const QRect &exposed) {
        PaintBands(painter, exposed);
    };
    m_rectangleDrawMain->resize(0, 0);
    m_scrollBoxBackground->setWidget(m_rectangleDrawMain);

    for (QLabel *&label : m_labelUnitShort) {
        label = new QLabel(m_rectangleDrawMain);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, CornerFill);
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }

    m_rectangleCenter = new QWidget(m_rectangleDrawMain);
    m_scrollBoxDraw = new DrawingScene(this);
    m_view = new PictureView(m_scrollBoxDraw, m_rectangleCenter);
    m_view->move(0, 0);
    m_view->resize(0, 0);
    m_view->setFocusPolicy(Qt::StrongFocus);
    ApplyHint(m_view, _("Picture|Picture: draw and edit measurements with the chosen tool"));
    // The wheel scrolls the whole drawing, rulers included.
    m_view->OnWheel = [this](QWheelEvent *event) {
        QCoreApplication::sendEvent(m_scrollBoxBackground->viewport(), event);
    };

    m_floatAnimationX =
        new QPropertyAnimation(m_scrollBoxBackground->horizontalScrollBar(), "value", this);
    m_floatAnimationY =
        new QPropertyAnimation(m_scrollBoxBackground->verticalScrollBar(), "value", this);
}

void TFrameKuVectorBox::MakeMainFrame()
{
    FrameKuVectorBox = this;
    SetDrawingCalibration(this);
}

QGraphicsView *TFrameKuVectorBox::View() const
{
    return m_view;
}

QWidget *TFrameKuVectorBox::RectangleDrawMain() const
{
    return m_rectangleDrawMain;
}

void TFrameKuVectorBox::SetUnitText(const QString &unitText)
{
    m_unitText = unitText;
    for (QLabel *label : m_labelUnitShort)
        label->setText(unitText);
}

void TFrameKuVectorBox::SetPixelsPerUnit(double value)
{
    m_pixelsPerUnit = value;
    m_rectangleDrawMain->update(); // the rulers follow the new calibration
}

void TFrameKuVectorBox::SetFocusPoint(QPointF point)
{
    m_focusPoint = point;
}

bool TFrameKuVectorBox::HasFocusPoint(QPointF point)
{
    return point.x() > NoFocus && point.y() > NoFocus;
}

QSize TFrameKuVectorBox::ZoomedPictureSize() const
{
    return QSize(static_cast<int>(std::ceil(m_zoom * m_backgroundBitmap.width())),
                 static_cast<int>(std::ceil(m_zoom * m_backgroundBitmap.height())));
}

void TFrameKuVectorBox::SetZoom(double zoom)
{
    const double oldZoom = m_zoom;
    if (!std::isfinite(zoom) || zoom <= 0)
        zoom = 1.0;
    m_zoom = zoom;
    const double zoomedWidth = m_zoom * m_backgroundBitmap.width();
    const double zoomedHeight = m_zoom * m_backgroundBitmap.height();

    QScrollBar *horizontal = m_scrollBoxBackground->horizontalScrollBar();
    QScrollBar *vertical = m_scrollBoxBackground->verticalScrollBar();
    QPointF target;
    {
        TUpdatesOffGuard updatesOff(m_scrollBoxBackground);
        const QSizeF oldArea = VisibleDrawingArea();
        const QPointF oldPosition(horizontal->value(), vertical->value());
        m_view->setTransform(QTransform::fromScale(m_zoom, m_zoom));
        m_view->resize(ZoomedPictureSize());
        // Laid out first, so the target fits the visible area with the scroll bars it now has.
        UpdateContentSize();
        const QSizeF area = VisibleDrawingArea();
        if (HasFocusPoint(m_focusPoint)) {
            target = QPointF(float(m_focusPoint.x() * m_zoom - area.width() / 2),
                             float(m_focusPoint.y() * m_zoom - area.height() / 2));
        } else {
            const double ratio = m_zoom / oldZoom;
            target = QPointF(
                float((oldPosition.x() + oldArea.width() / 2) * ratio - area.width() / 2),
                float((oldPosition.y() + oldArea.height() / 2) * ratio - area.height() / 2));
        }
    }
    m_rectangleDrawMain->update();

    if (zoomedWidth * zoomedHeight == 0)
        return;
    if (oldZoom != m_zoom) {
        m_floatAnimationX->stop();
        m_floatAnimationY->stop();
        horizontal->setValue(static_cast<int>(std::lround(target.x())));
        vertical->setValue(static_cast<int>(std::lround(target.y())));
    } else {
        GlideTo(target);
    }
}

QSizeF TFrameKuVectorBox::VisibleDrawingArea() const
{
    const QSize viewport = m_scrollBoxBackground->viewport()->size();
    return QSizeF(viewport.width() - 2 * ScaleBandSide,
                  viewport.height() - ScaleBandTop - ScaleBandBottom);
}

void TFrameKuVectorBox::GlideTo(QPointF target)
{
    QScrollBar *horizontal = m_scrollBoxBackground->horizontalScrollBar();
    QScrollBar *vertical = m_scrollBoxBackground->verticalScrollBar();
    const double distance =
        std::hypot(target.x() - horizontal->value(), target.y() - vertical->value());
    const double seconds =
        std::clamp(distance / GlidePixelsPerSecond, GlideShortestSeconds, GlideLongestSeconds);
    const int milliseconds = static_cast<int>(std::lround(seconds * 1000));
    const auto glide = [milliseconds](QPropertyAnimation *animation, int from, double to) {
        animation->stop();
        animation->setDuration(milliseconds);
        animation->setStartValue(from);
        animation->setEndValue(static_cast<int>(std::lround(to)));
        animation->start();
    };
    glide(m_floatAnimationX, horizontal->value(), target.x());
    glide(m_floatAnimationY, vertical->value(), target.y());
}

void TFrameKuVectorBox::UpdateContentSize()
{
    const float boxWidth = m_scrollBoxBackground->width();
    const float boxHeight = m_scrollBoxBackground->height();
    const float neededWidth = m_view->width() + 2 * ScaleBandSide;
    const float neededHeight = m_view->height() + ScaleBandTop + ScaleBandBottom;
    const float layout[4] = {boxWidth, boxHeight, neededWidth, neededHeight};
    if (std::equal(std::begin(layout), std::end(layout), std::begin(m_layoutMemo)))
        return;

    const int contentWidth = static_cast<int>(std::max(neededWidth, boxWidth));
    const int contentHeight = static_cast<int>(std::max(neededHeight, boxHeight));
    const bool scrollBars = neededWidth > boxWidth || neededHeight > boxHeight;
    {
        TUpdatesOffGuard updatesOff(m_scrollBoxBackground);
        const Qt::ScrollBarPolicy policy =
            scrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (m_scrollBoxBackground->horizontalScrollBarPolicy() != policy)
            m_scrollBoxBackground->setHorizontalScrollBarPolicy(policy);
        if (m_scrollBoxBackground->verticalScrollBarPolicy() != policy)
            m_scrollBoxBackground->setVerticalScrollBarPolicy(policy);
        m_rectangleDrawMain->resize(contentWidth, contentHeight);
        LayoutBands();
    }
    // The scroll area learns a new content size only when the content is shown; set the
    // ranges now so that a scroll position set right after the layout is kept.
    const QSize viewport = m_scrollBoxBackground->viewport()->size();
    QScrollBar *horizontal = m_scrollBoxBackground->horizontalScrollBar();
    QScrollBar *vertical = m_scrollBoxBackground->verticalScrollBar();
    horizontal->setRange(0, std::max(0, contentWidth - viewport.width()));
    horizontal->setPageStep(viewport.width());
    vertical->setRange(0, std::max(0, contentHeight - viewport.height()));
    vertical->setPageStep(viewport.height());

    std::copy(std::begin(layout), std::end(layout), std::begin(m_layoutMemo));
}

void TFrameKuVectorBox::LayoutBands()
{
    const int width = m_rectangleDrawMain->width();
    const int height = m_rectangleDrawMain->height();
    const int corner = ScaleRulerWidth;
    const int topCornerY = ScaleBandTop - corner;
    const int bottomBandY = height - ScaleBandBottom;
    m_labelUnitShort[0]->setGeometry(ScaleBandSide - corner, topCornerY, corner, corner);
    m_labelUnitShort[1]->setGeometry(width - ScaleBandSide, topCornerY, corner, corner);
    m_labelUnitShort[2]->setGeometry(ScaleBandSide - corner, bottomBandY, corner, corner);
    m_labelUnitShort[3]->setGeometry(width - ScaleBandSide, bottomBandY, corner, corner);
    m_rectangleCenter->setGeometry(ScaleBandSide, ScaleBandTop,
                                   std::max(0, width - 2 * ScaleBandSide),
                                   std::max(0, height - ScaleBandTop - ScaleBandBottom));
}

QRect TFrameKuVectorBox::ScaleRect(TScaleSide side) const
{
    const int width = m_rectangleDrawMain->width();
    const int height = m_rectangleDrawMain->height();
    const int rulerLength = std::max(0, width - 2 * ScaleBandSide);
    const int rulerHeight = std::max(0, height - ScaleBandTop - ScaleBandBottom);
    switch (side) {
    case ssTop:
        return QRect(ScaleBandSide, ScaleBandTop - ScaleRulerWidth, rulerLength, ScaleRulerWidth);
    case ssBottom:
        return QRect(ScaleBandSide, height - ScaleBandBottom, rulerLength, ScaleRulerWidth);
    case ssLeft:
        return QRect(ScaleBandSide - ScaleRulerWidth, ScaleBandTop, ScaleRulerWidth, rulerHeight);
    case ssRight:
        return QRect(width - ScaleBandSide, ScaleBandTop, ScaleRulerWidth, rulerHeight);
    }
    return {};
}

bool TFrameKuVectorBox::LoadImage(const QString &fileName)
{
    std::optional<QImage> picture = ReadImage(fileName);
    return picture && SetBackgroundBitmap(*picture);
}

std::optional<QImage> TFrameKuVectorBox::ReadImage(const QString &fileName)
{
    try {
        RaiseImageAllocationLimit();
        QImageReader reader(fileName);
        reader.setAutoTransform(false);
        QImage picture = reader.read();
        if (picture.isNull())
            return std::nullopt;
        const double angle = GetExifRotationAngle(fileName);
        if (angle != 0)
            picture = picture.transformed(QTransform().rotate(angle));
        if (picture.format() != QImage::Format_ARGB32)
            picture.convertTo(QImage::Format_ARGB32);
        if (picture.isNull())
            return std::nullopt;
        return picture;
    } catch (...) {
        return std::nullopt;
    }
}

bool TFrameKuVectorBox::SetBackgroundBitmap(const QImage &bitmap)
{
    try {
        return ApplyBackground(bitmap);
    } catch (...) {
        return false;
    }
}

bool TFrameKuVectorBox::ApplyBackground(QImage picture)
{
    if (picture.isNull())
        return false;
    if (picture.format() != QImage::Format_ARGB32)
        picture.convertTo(QImage::Format_ARGB32);
    if (picture.isNull())
        return false;
    m_view->SetPicture(nullptr);
    m_backgroundBitmap = std::move(picture);
    m_view->SetPicture(&m_backgroundBitmap);
    m_scrollBoxDraw->setSceneRect(0, 0, m_backgroundBitmap.width(), m_backgroundBitmap.height());
    m_view->resize(ZoomedPictureSize());
    UpdateContentSize();
    m_rectangleDrawMain->update();
    return true;
}

double TFrameKuVectorBox::GetExifRotationAngle(const QString &fileName)
{
    try {
        if (!JpegFileNames::HasJpegSuffix(fileName))
            return 0;
        TExifReader reader(fileName);
        if (reader.HasError)
            return 0;
        const QString orientation = reader.GetTag(ExifTagOrientation);
        if (reader.HasError)
            return 0;
        if (orientation == QLatin1String("3"))
            return 180;
        if (orientation == QLatin1String("6"))
            return 90;
        if (orientation == QLatin1String("8"))
            return 270;
        return 0;
    } catch (...) {
        return 0;
    }
}
