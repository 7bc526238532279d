#pragma once

#include <QComboBox>

#include <cstdint>

// A drop-down of colour swatches whose editable text is the colour as "#AARRGGBB" (or
// "#RRGGBB" without an alpha choice). ColorChanged fires when the user picks or types a
// different colour, never for SetColor.
class ColorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorComboBox(QWidget *parent = nullptr, bool withAlpha = true);

    std::uint32_t Color() const { return m_color; }
    void SetColor(std::uint32_t argb);

signals:
    void ColorChanged(std::uint32_t argb);

private:
    void AddSwatch(std::uint32_t argb);
    void TakeColor(std::uint32_t argb);
    void TakeTypedText();
    QString ColorText(std::uint32_t argb) const;

    bool m_withAlpha;
    std::uint32_t m_color = 0xFF000000u;
};
