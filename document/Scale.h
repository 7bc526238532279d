#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Set Scale" dialog, in which the user says how long the ruler is in reality, and the
// program's one holder of the calibration: unit, image distance (pixels), real distance.
class TFormScale : public QDialog {
    Q_OBJECT
public:
    explicit TFormScale(QWidget *parent = nullptr);
    ~TFormScale() override;

    const QString &Unit() const { return m_unit; }
    double ImageDistance() const { return m_imageDistance; }
    double RealDistance() const { return m_realDistance; }

    void SetUnit(const QString &unit);
    void SetImageDistance(double value);
    void SetRealDistance(double value);

    // Takes unit, image distance and real distance from the controls. Stores all three only
    // when all three are sound; otherwise stores nothing and returns false. A real distance
    // typed into the box is taken at its four decimals.
    bool ReadInput();
    // Tells the user in an error box why the last ReadInput stored nothing.
    void ReportRefusedInput() const;

    QComboBox *ComboEditUnit() const { return m_comboEditUnit; }
    QLineEdit *EditImageDistance() const { return m_editImageDistance; }
    QLineEdit *NumberBoxRealDistance() const { return m_numberBoxRealDistance; }
    QPushButton *ButtonOk() const { return m_buttonOk; }
    QPushButton *ButtonCancel() const { return m_buttonCancel; }

    void ButtonOkClick();
    void ButtonCancelClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Why ReadInput stored nothing.
    enum class TRefusal {
        None,
        NoRulerLength,
        RealDistanceRoundedToZero,
        RealDistanceNoNumber,
        TooManyPixelsPerUnit,
        TooFewPixelsPerUnit
    };

    void CreateComponents();
    static QString NumberText(double value);
    bool Refuse(TRefusal refusal);
    // The real distance the box holds, the image distance when it is empty; std::nullopt, with
    // the refusal noted, for a text that is no number or a number that rounds to 0.
    std::optional<double> RealDistanceInBox(double imageDistance);

    QComboBox *m_comboEditUnit = nullptr;
    QLineEdit *m_editImageDistance = nullptr;
    QLineEdit *m_numberBoxRealDistance = nullptr;
    QPushButton *m_buttonOk = nullptr;
    QPushButton *m_buttonCancel = nullptr;

    QString m_unit;
    double m_imageDistance = 0;
    double m_realDistance = 0;
    // The box shows the stored real distance as SetRealDistance put it there and is untouched
    // since: the stored value is meant, not its display rounded to four decimals. Any edit of
    // the box ends this, so that what the box holds is what counts.
    bool m_realDistanceShown = false;
    TRefusal m_refusal = TRefusal::None;
};

// The calibration dialog and holder of the program; null until the program creates it.
extern TFormScale *FormScale;
