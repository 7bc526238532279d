#include "app/ComboColorBox.h"

#include "platform/Translation.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int SwatchWidth = 40;
constexpr int SwatchHeight = 22;

} // namespace

TComboColorBox::TComboColorBox(QWidget *parent) : QToolButton(parent)
{
    setIconSize(QSize(SwatchWidth, SwatchHeight));
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, &TComboColorBox::ChooseColor);
    PaintSwatch();
}

void TComboColorBox::SetColor(std::uint32_t argb)
{
    if (argb == m_color)
        return;
    m_color = argb;
    PaintSwatch();
    if (OnChange)
        OnChange();
}

void TComboColorBox::ChooseColor()
{
    const QColor chosen = QColorDialog::getColor(QColor::fromRgba(m_color), this, _("Colour"),
                                                 QColorDialog::ShowAlphaChannel);
    if (chosen.isValid())
        SetColor(chosen.rgba());
}

void TComboColorBox::PaintSwatch()
{
    QPixmap swatch(SwatchWidth, SwatchHeight);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    // A checker board behind the colour shows its transparency.
    const int cell = SwatchHeight / 2;
    for (int y = 0; y < SwatchHeight; y += cell)
        for (int x = 0; x < SwatchWidth; x += cell)
            if (((x + y) / cell) % 2 == 1)
                painter.fillRect(x, y, cell, cell, QColor(0xC8, 0xC8, 0xC8));
    painter.fillRect(swatch.rect(), QColor::fromRgba(m_color));
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
}
