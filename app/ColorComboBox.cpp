#include "app/ColorComboBox.h"

#include <QColor>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>

namespace {
constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;

const std::uint32_t SwatchColors[] = {
    0xFF000000u, 0xFF808080u, 0xFFC0C0C0u, 0xFFFFFFFFu, 0xFFFF0000u, 0xFF800000u,
    0xFFFFFF00u, 0xFFFFD700u, 0xFF00FF00u, 0xFF008000u, 0xFF00FFFFu, 0xFF4894FAu,
    0xFF0000FFu, 0xFF000080u, 0xFFFF00FFu, 0xFF800080u, 0x00FFFFFFu, 0x80808080u,
};
} // namespace

ColorComboBox::ColorComboBox(QWidget *parent, bool withAlpha)
    : QComboBox(parent), m_withAlpha(withAlpha)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    for (std::uint32_t argb : SwatchColors)
        if (m_withAlpha || (argb & OpaqueAlpha) == OpaqueAlpha)
            AddSwatch(argb);
    SetColor(m_color);
    connect(this, &QComboBox::activated, this,
            [this](int index) { TakeColor(itemData(index).toUInt()); });
    connect(lineEdit(), &QLineEdit::editingFinished, this, &ColorComboBox::TakeTypedText);
}

void ColorComboBox::SetColor(std::uint32_t argb)
{
    m_color = m_withAlpha ? argb : (argb | OpaqueAlpha);
    const QSignalBlocker blocker(this);
    setCurrentIndex(findData(m_color));
    setEditText(ColorText(m_color));
}

void ColorComboBox::AddSwatch(std::uint32_t argb)
{
    QPixmap swatch(16, 16);
    swatch.fill(QColor::fromRgba(argb));
    addItem(QIcon(swatch), ColorText(argb), argb);
}

void ColorComboBox::TakeColor(std::uint32_t argb)
{
    const std::uint32_t previous = m_color;
    SetColor(argb);
    if (m_color != previous)
        emit ColorChanged(m_color);
}

void ColorComboBox::TakeTypedText()
{
    const QColor typed = QColor::fromString(currentText().trimmed());
    if (typed.isValid())
        TakeColor(typed.rgba());
    else
        SetColor(m_color);
}

QString ColorComboBox::ColorText(std::uint32_t argb) const
{
    return QColor::fromRgba(argb).name(m_withAlpha ? QColor::HexArgb : QColor::HexRgb).toUpper();
}
