#pragma once

#include <QDialog>
#include <QSize>

#include <cstdint>
#include <optional>

class ColorComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

// The size and background colour of a new blank picture. Made once and kept, so it shows what
// the user chose last time.
class TFormCreateImage : public QDialog {
    Q_OBJECT
public:
    static constexpr int MinSide = 10;
    static constexpr int MaxSide = 8192;

    explicit TFormCreateImage(QWidget *owner = nullptr);

    struct TNewImage {
        QSize Size;
        std::uint32_t Color = 0;
    };
    // Shows the dialog modally; the chosen size and colour after OK, else nothing.
    std::optional<TNewImage> Execute();
    // What the controls hold now.
    TNewImage Chosen() const;

    QFrame *Panel1 = nullptr;
    QLabel *LabelWidth = nullptr;
    QSpinBox *NumberBoxWidth = nullptr;
    QLabel *LabelHeight = nullptr;
    QSpinBox *NumberBoxHeight = nullptr;
    ColorComboBox *ColorPanelBG = nullptr;
    QPushButton *ButtonOk = nullptr;
    QPushButton *ButtonCancel = nullptr;

    void ButtonOkClick() { accept(); }
    void ButtonCancelClick() { reject(); }
};
