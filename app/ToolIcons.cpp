#include "app/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

constexpr int IconSize = 32;
constexpr double PixelRatio = 2.0; // drawn at twice the size, sharp on fine screens

const QColor Ink(0x30, 0x3A, 0x48);
const QColor Accent(0x1E, 0x78, 0xC8);
const QColor Fill(0x1E, 0x78, 0xC8, 0x40);
const QColor Warning(0xC8, 0x3C, 0x28);

using TDrawIcon = std::function<void(QPainter &)>;

QPen InkPen(double width = 2.0, QColor colour = Ink)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Handle(QPainter &painter, QPointF at)
{
    painter.save();
    painter.setPen(InkPen(1.2, Accent));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 2.6, 2.6);
    painter.restore();
}

void Sign(QPainter &painter, bool plus)
{
    painter.save();
    painter.setPen(InkPen(2.4, plus ? Accent : Warning));
    painter.drawLine(QPointF(21, 26), QPointF(29, 26));
    if (plus)
        painter.drawLine(QPointF(25, 22), QPointF(25, 30));
    painter.restore();
}

void DrawPolygon(QPainter &painter, const QPolygonF &points, bool closed)
{
    painter.setPen(InkPen());
    painter.setBrush(closed ? QBrush(Fill) : QBrush(Qt::NoBrush));
    if (closed)
        painter.drawPolygon(points);
    else
        painter.drawPolyline(points);
    for (const QPointF &point : points)
        Handle(painter, point);
}

const std::map<std::string, TDrawIcon> &Painters()
{
    static const std::map<std::string, TDrawIcon> painters = {
        {"Image",
         [](QPainter &p) {
             p.setPen(InkPen(1.6));
             p.setBrush(QColor(0xE8, 0xF1, 0xFA));
             p.drawRoundedRect(QRectF(3, 6, 26, 20), 2, 2);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0xF0, 0xB4, 0x28));
             p.drawEllipse(QPointF(10, 12), 2.8, 2.8);
             p.setBrush(QColor(0x3C, 0x96, 0x50));
             p.drawPolygon(QPolygonF({{4, 25}, {13, 15}, {19, 21}, {23, 17}, {28, 25}}));
         }},
        {"Ruler",
         [](QPainter &p) {
             p.translate(16, 16);
             p.rotate(-35);
             p.setPen(InkPen(1.4));
             p.setBrush(QColor(0xF5, 0xD2, 0x6E));
             p.drawRect(QRectF(-14, -5, 28, 10));
             for (int i = -11; i <= 11; i += 4)
                 p.drawLine(QPointF(i, -5), QPointF(i, i % 8 == 1 || i % 8 == -7 ? 1 : -1));
         }},
        {"Arrow",
         [](QPainter &p) {
             p.setPen(InkPen(1.4));
             p.setBrush(Qt::white);
             p.drawPolygon(QPolygonF(
                 {{9, 4}, {9, 26}, {14, 21}, {18, 29}, {21, 27.5}, {17.5, 19.5}, {24, 19.5}}));
         }},
        {"Line",
         [](QPainter &p) {
             p.setPen(InkPen());
             p.drawLine(QPointF(5, 26), QPointF(27, 6));
             Handle(p, {5, 26});
             Handle(p, {27, 6});
         }},
        {"Rectangle",
         [](QPainter &p) {
             p.setPen(InkPen());
             p.setBrush(Fill);
             p.drawRect(QRectF(5, 8, 22, 16));
         }},
        {"Ellipse",
         [](QPainter &p) {
             p.setPen(InkPen());
             p.setBrush(Fill);
             p.drawEllipse(QRectF(3, 8, 26, 16));
         }},
        {"Circle",
         [](QPainter &p) {
             p.setPen(InkPen());
             p.setBrush(Fill);
             p.drawEllipse(QPointF(16, 16), 11, 11);
             p.setPen(InkPen(1.2, Accent));
             p.drawLine(QPointF(16, 16), QPointF(27, 16));
         }},
        {"Polygon",
         [](QPainter &p) {
             DrawPolygon(p, QPolygonF({{5, 24}, {9, 7}, {22, 5}, {27, 19}, {16, 27}}), true);
         }},
        {"Polyline",
         [](QPainter &p) {
             DrawPolygon(p, QPolygonF({{4, 24}, {11, 9}, {19, 21}, {28, 7}}), false);
         }},
        {"Angle",
         [](QPainter &p) {
             p.setPen(InkPen());
             p.drawPolyline(QPolygonF({{27, 8}, {6, 25}, {28, 25}}));
             p.setPen(InkPen(1.4, Accent));
             p.drawArc(QRectF(-4, 15, 20, 20), 0, 39 * 16);
         }},
        {"Bezier",
         [](QPainter &p) {
             QPainterPath path(QPointF(4, 24));
             path.cubicTo(QPointF(10, 2), QPointF(20, 30), QPointF(28, 8));
             p.setPen(InkPen());
             p.drawPath(path);
             Handle(p, {4, 24});
             Handle(p, {28, 8});
         }},
        {"BezierClosed",
         [](QPainter &p) {
             QPainterPath path(QPointF(6, 18));
             path.cubicTo(QPointF(4, 4), QPointF(22, 2), QPointF(26, 12));
             path.cubicTo(QPointF(30, 24), QPointF(10, 32), QPointF(6, 18));
             p.setPen(InkPen());
             p.setBrush(Fill);
             p.drawPath(path);
         }},
        {"Dxf",
         [](QPainter &p) {
             p.setPen(InkPen(1.4));
             p.setBrush(Qt::white);
             p.drawPolygon(QPolygonF({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}}));
             QFont font = p.font();
             font.setPixelSize(8);
             font.setBold(true);
             p.setFont(font);
             p.setPen(Accent);
             p.drawText(QRectF(6, 13, 21, 12), Qt::AlignCenter, QStringLiteral("DXF"));
         }},
        {"Text",
         [](QPainter &p) {
             QFont font = p.font();
             font.setPixelSize(24);
             font.setBold(true);
             p.setFont(font);
             p.setPen(Ink);
             p.drawText(QRectF(0, 0, IconSize, IconSize), Qt::AlignCenter, QStringLiteral("T"));
         }},
        {"MagicWand",
         [](QPainter &p) {
             p.setPen(InkPen(3.0));
             p.drawLine(QPointF(6, 27), QPointF(19, 14));
             p.setPen(InkPen(1.6, QColor(0xF0, 0xB4, 0x28)));
             const QPointF star(23, 9);
             for (int i = 0; i < 4; ++i) {
                 p.drawLine(star + QPointF(0, -6), star + QPointF(0, -2.5));
                 p.translate(star);
                 p.rotate(90);
                 p.translate(-star);
             }
         }},
        {"InsertNode",
         [](QPainter &p) {
             DrawPolygon(p, QPolygonF({{4, 22}, {11, 6}, {24, 9}}), false);
             Sign(p, true);
         }},
        {"DeleteNode",
         [](QPainter &p) {
             DrawPolygon(p, QPolygonF({{4, 22}, {11, 6}, {24, 9}}), false);
             Sign(p, false);
         }},
        {"Hide",
         [](QPainter &p) {
             QPainterPath eye(QPointF(3, 16));
             eye.quadTo(QPointF(16, 4), QPointF(29, 16));
             eye.quadTo(QPointF(16, 28), QPointF(3, 16));
             p.setPen(InkPen(1.8));
             p.setBrush(Qt::white);
             p.drawPath(eye);
             p.setBrush(Ink);
             p.drawEllipse(QPointF(16, 16), 4, 4);
             p.setPen(InkPen(2.2, Warning));
             p.drawLine(QPointF(6, 27), QPointF(26, 5));
         }},
    };
    return painters;
}

} // namespace

QIcon ToolIcon(const char *name)
{
    const auto found = Painters().find(name);
    if (found == Painters().end())
        return QIcon();
    QPixmap pixmap(static_cast<int>(IconSize * PixelRatio),
                   static_cast<int>(IconSize * PixelRatio));
    pixmap.setDevicePixelRatio(PixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
    painter.end();
    return QIcon(pixmap);
}
