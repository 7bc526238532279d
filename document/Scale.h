#pragma once

#include <QDialog>
#include <QString>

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
    // when all three are sound; otherwise stores nothing and returns false. The real distance
    // is taken at the box's four decimals.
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
        ZeroRealDistance,
        RealDistanceNoNumber,
        CalibrationOutOfRange
    };

    void CreateComponents();
    static QString NumberText(double value);
    bool Refuse(TRefusal refusal);

    QComboBox *m_comboEditUnit = nullptr;
    QLineEdit *m_editImageDistance = nullptr;
    QLineEdit *m_numberBoxRealDistance = nullptr;
    QPushButton *m_buttonOk = nullptr;
    QPushButton *m_buttonCancel = nullptr;

    QString m_unit;
    double m_imageDistance = 0;
    double m_realDistance = 0;
    // The text SetRealDistance put in the box: while the box still shows it, the stored value
    // is meant, not its display rounded to four decimals.
    QString m_shownRealDistanceText;
    TRefusal m_refusal = TRefusal::None;
};

// The calibration dialog and holder of the program; null until the program creates it.
extern TFormScale *FormScale;
