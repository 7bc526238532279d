#pragma once

#include <QToolButton>

#include <cstdint>
#include <functional>

// A button that shows a colour and lets the user choose another; OnChange fires after the
// colour changed, whether the user or the program changed it.
class TComboColorBox : public QToolButton {
    Q_OBJECT
public:
    explicit TComboColorBox(QWidget *parent = nullptr);

    std::uint32_t Color() const { return m_color; }
    void SetColor(std::uint32_t argb);

    std::function<void()> OnChange;

private:
    void ChooseColor();
    void PaintSwatch();

    std::uint32_t m_color = 0xFF000000u;
};
